#pragma once

namespace Brannok {

class GameManager;
class ScriptDriver;

// The script driver's commands for the save's safety net in the running game, the calls the settings
// panel makes:
//   export-save FILE          writes the live state's export text to FILE
//   import-save FILE          checks the text in FILE and makes it the game (the live save becomes a backup)
//   backups                   prints the backups, newest first, one line each
//   restore-backup NAME       makes the backup NAME the game (the live save becomes a backup)
// Each prints what the save holds; a refused text or backup fails the command with the reason.
class BackupCommands {
public:
    // Adds the commands to the driver; the manager must outlive it.
    static void Register(ScriptDriver& driver, GameManager& manager);
};

} // namespace Brannok
