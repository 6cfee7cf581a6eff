/*
 * Connects four script commands to the save functions of the running GameManager. The export,
 * import and restore handlers pass through Loaded before using the live state and finish with a
 * Preview of it, while listing needs no loaded state. Every refusal leaves a handler as a
 * ScriptDriver::Failure carrying the text in its error string.
 */
#include "app/BackupCommands.h"

#include "app/ScriptDriver.h"
#include "core/AntiCheatManager.h"
#include "core/GameManager.h"
#include "platform/secure/AtomicFile.h"
#include "services/ServerTimeManager.h"

namespace Brannok {

namespace {

// Returns the manager it was given, so the check can sit inside the call that needs a state, as in
// Loaded(manager).ExportSave(error).
GameManager& Loaded(GameManager& manager) {
    if (!manager.HasGameState()) {
        throw ScriptDriver::Failure("the game has not loaded its state yet");
    }
    return manager;
}

// Describes the state held at the moment of the call, so handlers call it last, once Loaded has
// confirmed that a state exists.
std::string Preview(const GameManager& manager) {
    return SavePreview::Of(manager.GameState()).Describe();
}

} // namespace

void BackupCommands::Register(ScriptDriver& driver, GameManager& manager) {
    driver.RegisterCommand("export-save", [&manager](const ScriptDriver::Command& command) {
        ScriptDriver::Need(command, 1, "export-save FILE");
        std::string error;
        const std::optional<std::string> text = Loaded(manager).ExportSave(error);
        // The || stops at a failed export, so no file is written and error keeps the export's
        // reason; otherwise Write receives the same string for its own.
        if (!text || !Toolkit::AtomicFile::Write(command.args[0], *text + "\n", error)) {
            throw ScriptDriver::Failure(error);
        }
        return Preview(manager);
    });
    driver.RegisterCommand("import-save", [&manager](const ScriptDriver::Command& command) {
        ScriptDriver::Need(command, 1, "import-save FILE");
        // The result is not examined here: it goes to ImportSave as it is, and that call's answer
        // decides whether the command fails.
        const SaveTransfer::Result checked =
            SaveTransfer::ReadFile(command.args[0], Secure::AntiCheatManager::Hash());
        std::string error;
        if (!Loaded(manager).ImportSave(checked, error)) {
            throw ScriptDriver::Failure(error);
        }
        return Preview(manager);
    });
    driver.RegisterCommand("backups", [&manager](const ScriptDriver::Command&) {
        std::string lines;
        const auto now = manager.Services().serverTime.ServerTime();
        for (const SaveBackups::Listed& listed :
             manager.Backups().List(Secure::AntiCheatManager::Hash(), now)) {
            // The line break goes before each entry, so two backups give "\nA\nB" and none give an
            // empty text.
            lines += "\n" + SaveBackups::Describe(listed);
        }
        return lines;
    });
    driver.RegisterCommand("restore-backup", [&manager](const ScriptDriver::Command& command) {
        ScriptDriver::Need(command, 1, "restore-backup NAME");
        const std::optional<SaveBackups::Backup> backup = manager.Backups().Find(command.args[0]);
        // Filled in beforehand because Find returns no reason of its own. When the backup exists,
        // RestoreBackup gets the same string for its error.
        std::string error = "there is no backup named " + command.args[0];
        if (!backup || !Loaded(manager).RestoreBackup(*backup, error)) {
            throw ScriptDriver::Failure(error);
        }
        return Preview(manager);
    });
}

} // namespace Brannok
