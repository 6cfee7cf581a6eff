#pragma once

#include <iosfwd>

namespace Brannok {

struct AppOptions;

// The save tools of the command line, run instead of the game and without a window:
//   --export-save FILE     writes the save the game would play as one line of text (SaveTransfer)
//   --import-save FILE     checks a text completely and makes it the save (the replaced save becomes a
//                          backup); a refused text changes nothing
//   --list-backups         prints every backup: file name, time, layer and what it holds
//   --restore-backup NAME  makes a backup the save (the replaced save becomes a backup)
// They work on the copies in the data folder (--data-dir), with the masking key of the configuration
// and, for the times of new backups, the trusted clock (--time-source or the configured service).
class SaveCommands {
public:
    // Runs the tool the options ask for; 0 when it is done, 1 with a sentence on `err` when it is
    // refused or fails. `in` is read by --import-save -.
    static int Run(const AppOptions& options, std::istream& in, std::ostream& out, std::ostream& err);
};

} // namespace Brannok
