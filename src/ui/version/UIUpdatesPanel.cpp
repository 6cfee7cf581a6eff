/*
 * Fills a list panel with the change notes up to the installed version and marks that version as
 * viewed when the panel hides.
 */
#include "ui/version/UIUpdatesPanel.h"

#include "content/VersionUpdatesData.h"
#include "core/GameManager.h"
#include "platform/localization/Localization.h"

namespace Brannok::UI {

UIUpdatesPanel::UIUpdatesPanel(const VersionUpdatesData& updates, std::string installedVersion)
    : UIListPanel("UpdatesPanel", {640, 1000}, "Updates/title", "Updates/empty"), _updates(updates),
      _installedVersion(std::move(installedVersion)) {}

void UIUpdatesPanel::RefreshTexts() {
    UIListPanel::RefreshTexts();
    // Texts can be refreshed more than once, so the old rows go first or every version would be
    // listed twice.
    ClearRows();
    for (const VersionUpdatesData::Entry& entry : _updates.UpTo(_installedVersion)) {
        std::string changes;
        for (const std::string& term : entry.Changes) {
            // Only the first change lacks a leading line break: two changes A and B become "- A",
            // a new line, then "- B".
            changes += (changes.empty() ? "- " : "\n- ") + Translate(term);
        }
        AddRow(Localization::Localization::Format(Translate("Updates/version"), entry.Version), changes,
               entry.Version == _installedVersion);
    }
}

void UIUpdatesPanel::Hide() {
    if (_gameManager != nullptr && _gameManager->HasGameState()) {
        _gameManager->GameState().ViewedVersionUpdate = _installedVersion;
    }
    UIListPanel::Hide();
}

} // namespace Brannok::UI
