/*
 * Checks how a list of command line arguments becomes an AppOptions value or a one-line reason for
 * refusing it. The tests go through a small helper that hides the error text unless a test asks
 * for it. Accepted options are compared field by field, refused ones by their whole message, so a
 * change of wording in the parser has to be repeated here. The last test changes the process
 * environment and puts it back.
 */
#include "app/AppOptions.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Brannok::AppOptions;

namespace {

// Returns an empty optional when the arguments are refused. The reason goes to the caller's string
// if one is given, and is dropped otherwise.
std::optional<AppOptions> Parse(std::vector<std::string> args, std::string* error = nullptr) {
    std::string e;
    auto options = AppOptions::Parse(args, e);
    if (error != nullptr) {
        *error = e;
    }
    return options;
}

} // namespace

TEST(AppOptions, ReadsEveryOption) {
    // Mixes the two spellings of a value, "--frames 12" and "--content=cont", and passes a lone
    // "-", which must be taken as a value and not as an unknown option.
    auto o = Parse({"--headless", "--frames", "12", "--screenshot", "out.png", "--seed", "42", "--data-dir",
                    "/tmp/d", "--content=cont", "--script", "-"});
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 12);
    // An option that was not given stays unset, which differs from being given as zero.
    EXPECT_FALSE(o->seconds);
    EXPECT_EQ(o->screenshot, "out.png");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->contentDir, "cont");
    EXPECT_EQ(o->script, "-");
    EXPECT_FALSE(o->checkContent);

    EXPECT_EQ(o->renderer, Engine::RendererChoice::Auto);

    // Needs a second parse because --seconds is refused next to the --frames used above.
    auto s = Parse({"--seconds=2.5", "--check-content", "--help", "--version", "--renderer", "software"});
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(*s->seconds, 2.5);
    EXPECT_TRUE(s->checkContent);
    EXPECT_TRUE(s->help);
    EXPECT_TRUE(s->version);
    EXPECT_EQ(s->contentDir, "") << "no folder named: the program searches for its content";
    EXPECT_EQ(s->renderer, Engine::RendererChoice::Software);
    EXPECT_EQ(Parse({"--renderer=accelerated"})->renderer, Engine::RendererChoice::Accelerated);

    // The four save tools exclude one another, so each gets its own parse.
    EXPECT_EQ(Parse({"--export-save", "-"})->exportSave, "-");
    EXPECT_EQ(Parse({"--import-save=save.txt"})->importSave, "save.txt");
    EXPECT_TRUE(Parse({"--list-backups"})->listBackups);
    EXPECT_EQ(Parse({"--restore-backup", "game_state-1.bak"})->restoreBackup, "game_state-1.bak");

    // --simulate is refused together with --headless and the other options of a watched run, but a
    // seed may go with it.
    auto sim = Parse(
        {"--simulate", "10", "--strategy", "idler", "--report=r.csv", "--plot", "p.png", "--seed", "7"});
    ASSERT_TRUE(sim);
    EXPECT_DOUBLE_EQ(*sim->simulate, 10.0);
    EXPECT_EQ(sim->strategy, "idler");
    EXPECT_EQ(sim->report, "r.csv");
    EXPECT_EQ(sim->plot, "p.png");
}

TEST(AppOptions, RejectsBadInputWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Each entry breaks one rule. A missing value ends the message early, while a bad one is
    // quoted after "not": "3x" shows that the number must fill the whole value, and "nan" that
    // being readable as a floating-point number is not enough.
    const std::vector<Case> cases = {
        {{"--fly"}, "unknown option --fly"},
        {{"--frames"}, "--frames needs a whole number of frames above 0"},
        {{"--frames", "0"}, "--frames needs a whole number of frames above 0, not \"0\""},
        {{"--frames", "3x"}, "--frames needs a whole number of frames above 0, not \"3x\""},
        {{"--seconds", "-1"}, "--seconds needs a number of seconds above 0, not \"-1\""},
        {{"--seconds", "nan"}, "--seconds needs a number of seconds above 0, not \"nan\""},
        {{"--seed", "-3"}, "--seed needs a whole number from 0 to 18446744073709551615, not \"-3\""},
        {{"--screenshot", "shot.jpg"}, "--screenshot needs a file name ending in .png, not \"shot.jpg\""},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--frames", "2", "--seconds", "1"}, "--frames and --seconds cannot be used together"},
        {{"headless"}, "unknown option headless"},
        {{"--renderer", "gpu"}, "--renderer needs auto, accelerated or software, not \"gpu\""},
        {{"--export-save", "a.txt", "--import-save", "a.txt"},
         "--export-save, --import-save, --list-backups and --restore-backup cannot be used together"},
        {{"--simulate", "0"}, "--simulate needs a number of hours above 0 and at most 10000, not \"0\""},
        {{"--simulate", "1", "--strategy", "lucky"},
         "--strategy needs tapper, casual, optimiser or idler, not \"lucky\""},
        {{"--simulate", "1", "--report", "r.txt"},
         "--report needs a file name ending in .csv, not \"r.txt\""},
        {{"--plot", "p.png"}, "--strategy, --report and --plot need --simulate"},
        {{"--simulate", "1", "--headless"},
         "--simulate runs no game to watch: it cannot be used with --headless, --frames, --seconds, "
         "--script, "
         "--screenshot, --check-content or the save tools"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, &error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST(AppOptions, DataDirDefaultsUnderXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because the text getenv points to may change with the setenv below; afterwards the
    // pointer only tells whether the variable was set.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/xdg/home", 1);
    auto o = Parse({});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->dataDir, "/xdg/home/brannok");
    // A relative folder must not become the base of the data folder, as it would move with the
    // current folder.
    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    EXPECT_NE(AppOptions::DefaultDataDir(), "relative/is/ignored/brannok");
    // Puts the variable back, set or unset, for the tests that run later in the same process.
    if (old) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    EXPECT_NE(AppOptions::Usage().find("--script FILE"), std::string::npos);
}
