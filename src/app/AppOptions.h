#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/RendererChoice.h"

namespace Brannok {

// The command line of the brannok executable, parsed and checked.
struct AppOptions {
    bool help = false;                         // --help: print the usage and exit
    bool version = false;                      // --version: print the program's version and exit
    bool headless = false;                     // --headless: no window, manual clock
    std::optional<int> frames;                 // --frames N: stop after N frames
    std::optional<double> seconds;             // --seconds S: stop after S seconds of game time
    std::string screenshot;                    // --screenshot FILE.png: written when the run ends
    std::optional<std::uint64_t> seed;         // --seed N: seeds the shared random source
    std::filesystem::path dataDir;             // --data-dir DIR: saves and preferences
    std::filesystem::path contentDir;          // --content DIR: the designer content (empty: searched)
    bool checkContent = false;                 // --check-content: validate the content and exit
    std::string script;                        // --script FILE, "-" for standard input
    std::string timeSource;                    // --time-source local|fixed:UNIXTIME|URL (trusted clock)
    std::filesystem::path configFile;          // --config FILE (default <data-dir>/config.json)
    Engine::RendererChoice renderer = Engine::RendererChoice::Auto; // --renderer auto|accelerated|software
    int fps = 60;                                                   // --fps N: the window's frame cap
    std::string exportSave;         // --export-save FILE ("-": standard output), no window
    std::string importSave;         // --import-save FILE ("-": standard input), no window
    bool listBackups = false;       // --list-backups: print the save's backups and exit
    std::string restoreBackup;      // --restore-backup NAME: a backup file name from the list
    std::optional<double> simulate; // --simulate HOURS: run the balance simulator for HOURS of game time
    std::string strategy;           // --strategy NAME: the simulated player's strategy (empty: casual)
    std::string report;             // --report FILE.csv: the simulation's minute-by-minute report
    std::string plot;               // --plot FILE.png: the simulation's chart

    // True when one of the save tools (export, import, backups) runs instead of the game.
    bool RunsSaveTool() const;
    std::filesystem::path record; // --record FILE: the session written down as a replayable script

    // Parses the arguments after the program name; on bad input returns nothing and sets error to a
    // sentence naming the option and what was expected.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    // The usage text printed by --help and after a bad option.
    static std::string Usage();
    // $XDG_DATA_HOME/brannok, else $HOME/.local/share/brannok, else ./brannok-data.
    static std::filesystem::path DefaultDataDir();
};

} // namespace Brannok
