/*
 * Rebuilds one row per score in the profile on every text refresh, so language and scores are both
 * read afresh.
 */
#include "ui/gameservices/UILeaderboardsPanel.h"

#include "platform/localization/Localization.h"
#include "platform/sdk/LocalGameServices.h"

namespace Brannok::UI {

UILeaderboardsPanel::UILeaderboardsPanel(const Sdk::LocalGameServices& profile)
    : UIListPanel("LeaderboardsPanel", {640, 900}, "Leaderboards/title", "Leaderboards/empty"),
      _profile(profile) {}

void UILeaderboardsPanel::RefreshTexts() {
    UIListPanel::RefreshTexts();
    // Clearing first keeps repeated refreshes from stacking duplicate rows.
    ClearRows();
    for (const Sdk::LocalGameServices::Score& score : _profile.Scores()) {
        const std::string detail = Localization::Localization::Format(
            Translate("Leaderboards/best"), std::to_string(score.best), DateText(score.reportedAt));
        // The board's name is looked up from its id, with no fallback here for a missing term.
        AddRow(Translate("Leaderboards/" + score.leaderboardId), detail, false);
    }
}

} // namespace Brannok::UI
