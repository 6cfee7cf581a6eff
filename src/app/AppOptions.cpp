/*
 * Turns the program's arguments into one checked AppOptions value, and supplies the usage text and
 * the default data folder. Parse walks the arguments once, looks each name up in the table that
 * Specs builds, and lets the entry's setter convert, check and store the value. Rules that involve
 * several options wait until the loop is over, so the order of the arguments does not affect them.
 * The first problem found ends the parse with one error sentence, often completed from the table's
 * description of the expected value. Allowed strategy names come from StrategyList both there and
 * in the usage text, so the two agree.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "sim/Strategies.h"
#include "sim/Strategy.h"

namespace Brannok {
namespace {

using Setter = std::function<bool(AppOptions&, const std::string&)>;

// One row of the option table. The setter returns false to refuse a value, and each setter in
// Specs stores only after its checks pass, so a refused value leaves the options as they were.
struct OptionSpec {
    bool takesValue;
    // A bare pointer: the text must live as long as the table, which holds for literals and for
    // the static string in Specs.
    const char* expected; // what the value must be, for the error message
    Setter set;
};

// True when the text ends with the suffix.
bool EndsWith(const std::string& text, const std::string& suffix) {
    // The strict comparison refuses a text that is only the suffix, so ".csv" alone is no file
    // name, and it keeps the subtraction on the next line from wrapping below zero.
    return text.size() > suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// "casual, optimiser or idler".
std::string StrategyList() {
    const auto names = Strategies::Names();
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The first name gets no separator, the last gets " or " and those between get ", ". With
        // three names the separators are "", ", " and " or "; a single name stands alone because i
        // == 0 is tested first.
        list += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    }
    return list;
}

// Reads the whole text as one number, independent of the locale. Both tests matter: "12x" converts
// to 12 but stops before the end, while an empty text or a number too large for T reports an error
// code. Leading spaces and a plus sign are refused too.
template <class T> bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Takes the flag as a pointer to member so that one function serves every valueless option. It
// returns true in all cases, so a flag's setter cannot fail; the error message in Parse relies on
// that.
bool SetFlag(bool AppOptions::*field, AppOptions& o) {
    o.*field = true;
    return true;
}

// The table is built on the first call and the same map is returned afterwards. Parse needs this,
// because it compares the result of find from one call with end from another.
const std::map<std::string, OptionSpec>& Specs() {
    // Must be static and declared before the table, whose --strategy row keeps a pointer into this
    // string.
    static const std::string strategies = StrategyList();
    static const std::map<std::string, OptionSpec> specs = {
        {"--help",
         {false, "", [](AppOptions& o, const std::string&) { return SetFlag(&AppOptions::help, o); }}},
        {"-h", {false, "", [](AppOptions& o, const std::string&) { return SetFlag(&AppOptions::help, o); }}},
        {"--version",
         {false, "", [](AppOptions& o, const std::string&) { return SetFlag(&AppOptions::version, o); }}},
        {"--headless",
         {false, "", [](AppOptions& o, const std::string&) { return SetFlag(&AppOptions::headless, o); }}},
        {"--check-content",
         {false, "",
          [](AppOptions& o, const std::string&) { return SetFlag(&AppOptions::checkContent, o); }}},
        {"--frames",
         {true, "a whole number of frames above 0",
          [](AppOptions& o, const std::string& v) {
              int n = 0;
              // The && chain assigns only once every check has passed, and the comma then yields
              // true as the setter's result. For "0" the parse succeeds but n > 0 fails, so frames
              // stays unset. The other setters use the same form.
              return ParseNumber(v, n) && n > 0 && (o.frames = n, true);
          }}},
        {"--fps",
         {true, "a whole number of frames a second from 10 to 240",
          [](AppOptions& o, const std::string& v) {
              int n = 0;
              // Both limits are allowed: 10 and 240 pass, 9 and 241 are refused.
              return ParseNumber(v, n) && n >= 10 && n <= 240 && (o.fps = n, true);
          }}},
        {"--seconds",
         {true, "a number of seconds above 0",
          [](AppOptions& o, const std::string& v) {
              double s = 0;
              // The isfinite test is needed because from_chars accepts "inf" and "nan" as
              // floating-point numbers, and infinity would pass s > 0.
              return ParseNumber(v, s) && std::isfinite(s) && s > 0 && (o.seconds = s, true);
          }}},
        {"--seed",
         {true, "a whole number from 0 to 18446744073709551615",
          [](AppOptions& o, const std::string& v) {
              std::uint64_t n = 0;
              // No range test is needed: for an unsigned type from_chars refuses a minus sign, and
              // 18446744073709551616 overflows and fails. A seed of 0 is valid and differs from no
              // seed, since the field is optional.
              return ParseNumber(v, n) && (o.seed = n, true);
          }}},
        {"--screenshot",
         {true, "a file name ending in .png",
          [](AppOptions& o, const std::string& v) {
              // The size test comes first so that v.size() - 4 cannot wrap. The comparison is
              // case-sensitive, so "shot.PNG" is refused.
              const bool png = v.size() > 4 && v.compare(v.size() - 4, 4, ".png") == 0;
              return png && (o.screenshot = v, true);
          }}},
        {"--data-dir",
         {true, "a folder",
          [](AppOptions& o, const std::string& v) { return !v.empty() && (o.dataDir = v, true); }}},
        {"--content",
         {true, "a folder",
          [](AppOptions& o, const std::string& v) { return !v.empty() && (o.contentDir = v, true); }}},
        {"--script",
         {true, "a script file, or - for standard input",
          [](AppOptions& o, const std::string& v) { return !v.empty() && (o.script = v, true); }}},
        {"--time-source",
         {true, "local, fixed:UNIXTIME or an http(s) address",
          [](AppOptions& o, const std::string& v) { return !v.empty() && (o.timeSource = v, true); }}},
        {"--config",
         {true, "a configuration file",
          [](AppOptions& o, const std::string& v) { return !v.empty() && (o.configFile = v, true); }}},
        {"--export-save",
         {true, "a file to write, or - for standard output",
          [](AppOptions& o, const std::string& v) { return !v.empty() && (o.exportSave = v, true); }}},
        {"--import-save",
         {true, "a file to read, or - for standard input",
          [](AppOptions& o, const std::string& v) { return !v.empty() && (o.importSave = v, true); }}},
        {"--list-backups",
         {false, "", [](AppOptions& o, const std::string&) { return SetFlag(&AppOptions::listBackups, o); }}},
        {"--restore-backup",
         {true, "a backup file name as --list-backups prints it",
          [](AppOptions& o, const std::string& v) { return !v.empty() && (o.restoreBackup = v, true); }}},
        {"--simulate",
         {true, "a number of hours above 0 and at most 10000",
          [](AppOptions& o, const std::string& v) {
              double h = 0;
              // Fractions are accepted, such as 0.5 for half an hour, and the upper limit itself
              // is allowed.
              return ParseNumber(v, h) && std::isfinite(h) && h > 0 && h <= 10000 && (o.simulate = h, true);
          }}},
        {"--strategy",
         {true, strategies.c_str(),
          [](AppOptions& o, const std::string& v) {
              // A strategy is made only to learn whether the name is known; the object is dropped
              // and just the name is stored.
              return Strategies::Make(v) != nullptr && (o.strategy = v, true);
          }}},
        {"--report",
         {true, "a file name ending in .csv",
          [](AppOptions& o, const std::string& v) { return EndsWith(v, ".csv") && (o.report = v, true); }}},
        {"--plot",
         {true, "a file name ending in .png",
          [](AppOptions& o, const std::string& v) { return EndsWith(v, ".png") && (o.plot = v, true); }}},
        {"--renderer",
         {true, "auto, accelerated or software",
          [](AppOptions& o, const std::string& v) {
              static const std::map<std::string, Engine::RendererChoice> choices = {
                  {"auto", Engine::RendererChoice::Auto},
                  {"accelerated", Engine::RendererChoice::Accelerated},
                  {"software", Engine::RendererChoice::Software}};
              const auto choice = choices.find(v);
              // The lookup needs an exact match, so "Software" with a capital is refused and the
              // earlier choice stays.
              return choice != choices.end() && (o.renderer = choice->second, true);
          }}},
        {"--record",
         {true, "a file to write the recording to",
          [](AppOptions& o, const std::string& v) { return !v.empty() && (o.record = v, true); }}},
    };
    return specs;
}

// Splits "--name=value" into its two halves; other arguments come back whole with no value.
std::pair<std::string, std::optional<std::string>> SplitInline(const std::string& arg) {
    // Only the first equals sign splits, so "--content=a=b" gives the value "a=b". "--seed=" gives
    // an empty value, which is different from none, and "-h=1" stays whole because it lacks the
    // double dash.
    const auto eq = arg.find('=');
    if (arg.rfind("--", 0) != 0 || eq == std::string::npos) {
        return {arg, std::nullopt};
    }
    return {arg.substr(0, eq), arg.substr(eq + 1)};
}

} // namespace

// An option given twice is set twice, so "--fps 30 --fps 90" leaves 90. The error text is written
// only when the parse fails.
std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto [name, value] = SplitInline(args[i]);
        const auto option = Specs().find(name);
        if (option == Specs().end()) {
            error = "unknown option " + args[i];
            return std::nullopt;
        }
        if (option->second.takesValue && !value) {
            if (i + 1 >= args.size()) {
                error = name + " needs " + option->second.expected;
                return std::nullopt;
            }
            // The next argument becomes the value whatever it looks like, which lets "-" through
            // for the standard streams. Advancing i here keeps the loop from reading it again as
            // an option.
            value = args[++i];
        }
        // Catches forms such as "--headless=yes", and also "--headless=", whose empty value still
        // counts as given.
        if (!option->second.takesValue && value) {
            error = name + " takes no value";
            return std::nullopt;
        }
        if (!option->second.set(options, value.value_or(""))) {
            // Reading *value here needs a value to be present. It is, because only options that
            // take a value can refuse one, and those have received theirs by this point.
            error = name + " needs " + option->second.expected + ", not \"" + *value + "\"";
            return std::nullopt;
        }
    }
    if (options.frames && options.seconds) {
        error = "--frames and --seconds cannot be used together";
        return std::nullopt;
    }
    // Each true term adds 1, so --export-save with --list-backups makes 2 and is refused below.
    // The same four fields decide RunsSaveTool, so a new save tool belongs in both places.
    const int saveTools = !options.exportSave.empty() + !options.importSave.empty() + options.listBackups +
                          !options.restoreBackup.empty();
    if (saveTools > 1) {
        error = "--export-save, --import-save, --list-backups and --restore-backup cannot be used together";
        return std::nullopt;
    }
    const bool simulationOnly = !options.strategy.empty() || !options.report.empty() || !options.plot.empty();
    if (simulationOnly && !options.simulate) {
        error = "--strategy, --report and --plot need --simulate";
        return std::nullopt;
    }
    // Testing the optional asks whether --simulate was given, not how large its value is. The
    // conditions and the list in the message must be kept in step by hand.
    if (options.simulate &&
        (options.headless || options.frames || options.seconds || !options.script.empty() ||
         !options.screenshot.empty() || options.checkContent || saveTools > 0)) {
        error = "--simulate runs no game to watch: it cannot be used with --headless, --frames, --seconds, "
                "--script, --screenshot, --check-content or the save tools";
        return std::nullopt;
    }
    // An empty folder can only mean that --data-dir was absent, because its setter refuses an
    // empty value.
    if (options.dataDir.empty()) {
        options.dataDir = DefaultDataDir();
    }
    return options;
}

// The text is written by hand rather than generated from Specs, so a new option needs a line here
// as well as a table row. The default data folder is worked out at the call and therefore shows
// the path for the current user's environment.
std::string AppOptions::Usage() {
    return "usage: brannok [options]\n"
           "  --headless            run without a window on a manual clock\n"
           "  --frames N            stop after N frames\n"
           "  --seconds S           stop after S seconds of game time\n"
           "  --screenshot FILE.png write a 720 x 1280 screenshot when the run ends\n"
           "  --seed N              seed the random source (same seed, same run)\n"
           "  --data-dir DIR        where saves and preferences live (default " +
           DefaultDataDir().string() +
           ")\n"
           "  --content DIR         the game content (default: $BRANNOK_CONTENT, else data beside the\n"
           "                        program, else ../share/brannok/data from it)\n"
           "  --check-content       validate the content, print every problem, and exit\n"
           "  --script FILE         run driver commands from FILE (- for standard input)\n"
           "  --time-source SRC     trusted clock: local, fixed:UNIXTIME or a time-service address\n"
           "  --config FILE         settings file (default <data-dir>/config.json)\n"
           "  --export-save FILE    write the save as one line of text to FILE (- for standard output)\n"
           "  --import-save FILE    check the text in FILE (- for standard input) and make it the save;\n"
           "                        the replaced save is kept as a backup\n"
           "  --list-backups        print the save's automatic backups\n"
           "  --restore-backup NAME make the backup NAME (as --list-backups prints it) the save\n"
           "  --renderer R          how the window draws: auto, accelerated or software (default auto)\n"
           "  --fps N               the most frames a second the window draws (default 60; 10 to 240)\n"
           "  --record FILE         write the session to FILE as a script that replays it (--script FILE)\n"
           "  --simulate HOURS      play HOURS of game time with the real rules and no window, print the\n"
           "                        milestones and the speed; the player's own saves are not touched\n"
           "  --strategy NAME       the simulated player: " +
           StrategyList() +
           " (default casual)\n"
           "  --report FILE.csv     with --simulate: write one row per simulated minute\n"
           "  --plot FILE.png       with --simulate: draw money, experience and cave level against time\n"
           "  --version             print the version\n"
           "  --help                print this text\n";
}

// After a successful Parse at most one of these holds, since combinations have been refused there.
bool AppOptions::RunsSaveTool() const {
    return !exportSave.empty() || !importSave.empty() || listBackups || !restoreBackup.empty();
}

std::filesystem::path AppOptions::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored rather than resolved against the working directory, so
    // XDG_DATA_HOME=data falls through to HOME. An empty value is not absolute either and falls
    // through the same way.
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "brannok";
    }
    const char* home = std::getenv("HOME");
    // An empty HOME is treated as unset; otherwise the result would be the relative path
    // .local/share/brannok.
    if (home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "brannok";
    }
    return "brannok-data";
}

} // namespace Brannok
