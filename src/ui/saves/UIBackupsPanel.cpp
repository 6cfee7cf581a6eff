/*
 * Lists the save's backups and offers to restore the readable ones. Each Open rebuilds the rows
 * from the game manager's backups. A restore click passes through UISaveReplacement::Ask, which is
 * given the preview to show and a callback that calls RestoreBackup.
 */
#include "ui/saves/UIBackupsPanel.h"

#include "core/AntiCheatManager.h"
#include "core/GameManager.h"
#include "platform/localization/Localization.h"
#include "services/ServerTimeManager.h"
#include "ui/UIManager.h"
#include "ui/saves/SaveTexts.h"
#include "ui/saves/UISaveReplacement.h"

namespace Brannok::UI {

namespace {

// Maps the layer to a localisation key; a backup that no layer holds gets the pruned text.
const char* LayerTerm(const std::optional<BackupPolicy::Layer>& layer) {
    if (!layer) {
        return "Backups/layer_pruned";
    }
    switch (*layer) {
    case BackupPolicy::Layer::Recent:
        return "Backups/layer_recent";
    case BackupPolicy::Layer::Daily:
        return "Backups/layer_daily";
    case BackupPolicy::Layer::Weekly:
        return "Backups/layer_weekly";
    }
    return "Backups/layer_recent";
}

} // namespace

UIBackupsPanel::UIBackupsPanel() : UIActionListPanel(NAME, {640, 1000}, "Backups/title", "Backups/empty") {}

void UIBackupsPanel::Open() {
    UIActionListPanel::Open();
    ListBackups();
}

void UIBackupsPanel::ListBackups() {
    // Clearing comes before the early return, so without a game state the list is empty rather
    // than showing old rows.
    ClearActionRows();
    if (_gameManager == nullptr || !_gameManager->HasGameState()) {
        return;
    }
    const Localization::Localization& localization = _uiManager->GetLocalization();
    const auto backups = _gameManager->Backups().List(Secure::AntiCheatManager::Hash(),
                                                      _gameManager->Services().serverTime.ServerTime());
    for (const SaveBackups::Listed& listed : backups) {
        const std::string title = SaveTexts::DateTime(listed.Backup.Time);
        // Without a preview there is nothing to show in the question, so the row gets no button
        // but still tells when the backup was made.
        if (!listed.Preview) {
            AddRow(title, Translate("Backups/unreadable"), false);
            continue;
        }
        const std::string detail =
            SaveTexts::PreviewLine(localization, *listed.Preview) + "\n" + Translate(LayerTerm(listed.Layer));
        // Copies for the click, which comes after this function has returned and the list of
        // backups is gone.
        const SaveBackups::Backup backup = listed.Backup;
        const SavePreview preview = *listed.Preview;
        AddActionRow(title, detail, Translate("Backups/restore"), [this, backup, preview] {
            UISaveReplacement::Ask(
                *_uiManager, *_gameManager, "restore_backup_question", preview,
                [this, backup](std::string& error) { return _gameManager->RestoreBackup(backup, error); });
        });
    }
}

} // namespace Brannok::UI
