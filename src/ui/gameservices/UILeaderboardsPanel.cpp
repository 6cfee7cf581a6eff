/*
 * Fills a list panel with one row per leaderboard, from one of two sources chosen by whether the
 * manager has shared boards. Opening the panel requests fresh pages, and the answer runs the same
 * RefreshTexts that draws the list, so rows are always rebuilt whole from what the manager holds
 * then. A shared row is a single text put together from the rank line, the top entries and the
 * status line.
 */
#include "ui/gameservices/UILeaderboardsPanel.h"

#include "platform/localization/Localization.h"
#include "platform/sdk/LeaderboardPage.h"
#include "platform/sdk/LocalGameServices.h"
#include "services/LeaderboardsManager.h"

namespace Brannok::UI {

namespace {

// Characters of another player's id shown: enough to tell players apart in a list of fifty.
constexpr std::size_t SHORT_ID = 6;

} // namespace

UILeaderboardsPanel::UILeaderboardsPanel(const Sdk::LocalGameServices& profile, LeaderboardsManager& shared,
                                         Boards boards)
    : UIListPanel("LeaderboardsPanel", {640, 900}, "Leaderboards/title", "Leaderboards/empty"),
      _profile(profile), _shared(shared), _boards(std::move(boards)) {}

UILeaderboardsPanel::~UILeaderboardsPanel() {
    *_alive = false;
}

void UILeaderboardsPanel::Open() {
    UIListPanel::Open();
    if (!_shared.IsShared()) {
        return;
    }
    // An unset board source counts as an empty list, since calling an empty std::function would
    // throw.
    _shared.Refresh(_boards ? _boards() : std::vector<std::string>{},
                    [this, alive = std::weak_ptr<bool>(_alive)] {
                        // The answer may come after the panel is destroyed, so the weak pointer is
                        // tested first; only then may IsOpened touch this.
                        if (!alive.expired() && IsOpened()) {
                            RefreshTexts();
                        }
                    });
}

std::string UILeaderboardsPanel::PlayerName(const std::string& playerId, bool own) const {
    // An id shorter than SHORT_ID is shown whole; "ab12cd34" becomes "ab12cd".
    return own ? Translate("Leaderboards/you")
               : Localization::Localization::Format(Translate("Leaderboards/player"),
                                                    playerId.substr(0, SHORT_ID));
}

void UILeaderboardsPanel::RefreshTexts() {
    UIListPanel::RefreshTexts();
    // Without clearing, each language change or server answer would add the boards again below the
    // old rows.
    ClearRows();
    if (!_shared.IsShared()) {
        AddLocalBests();
        return;
    }
    for (const std::string& board : _boards ? _boards() : std::vector<std::string>{}) {
        AddSharedBoard(board);
    }
}

void UILeaderboardsPanel::AddLocalBests() {
    for (const Sdk::LocalGameServices::Score& score : _profile.Scores()) {
        const std::string detail = Localization::Localization::Format(
            Translate("Leaderboards/best"), std::to_string(score.best), DateText(score.reportedAt));
        AddRow(Translate("Leaderboards/" + score.leaderboardId), detail, false);
    }
}

void UILeaderboardsPanel::AddSharedBoard(const std::string& board) {
    const std::string title = Translate("Leaderboards/" + board);
    const Sdk::LeaderboardPage* page = _shared.Page(board);
    // A board with no page yet still gets a row, which tells a running request from a failed or
    // absent one.
    if (page == nullptr) {
        AddRow(title,
               Translate(_shared.IsRefreshing() ? "Leaderboards/loading" : "Leaderboards/offline_empty"),
               false);
        return;
    }
    std::string detail = RankLine(*page);
    for (const Sdk::LeaderboardPage::Entry& entry : page->top) {
        detail += "\n" + Localization::Localization::Format(
                             Translate("Leaderboards/entry"), std::to_string(entry.rank),
                             PlayerName(entry.player, entry.own), std::to_string(entry.score));
    }
    detail += "\n" + StatusLine(*page);
    // The last argument is true only when the player's own rank is 1.
    AddRow(title, detail, page->ownRank == 1);
}

std::string UILeaderboardsPanel::RankLine(const Sdk::LeaderboardPage& page) const {
    // Must come before the dereference below: ownScore is empty for a player without a score.
    if (!page.ownScore) {
        return Translate("Leaderboards/unranked");
    }
    const std::string best = std::to_string(*page.ownScore);
    // Beyond the counted ranks the text names the last rank passed: an ownRank of 51 is shown as
    // 50.
    if (page.ownRankBeyond) {
        return Localization::Localization::Format(Translate("Leaderboards/rank_beyond"),
                                                  std::to_string(page.ownRank - 1), best);
    }
    return Localization::Localization::Format(Translate("Leaderboards/rank"), std::to_string(page.ownRank),
                                              best);
}

std::string UILeaderboardsPanel::StatusLine(const Sdk::LeaderboardPage& page) const {
    const std::string date = DateText(page.fetchedAt);
    // While a refresh runs, an older page still gets the "updated" wording with its own read date;
    // "offline" appears once no refresh is running and the pages are not current.
    return Localization::Localization::Format(Translate(_shared.IsCurrent() || _shared.IsRefreshing()
                                                            ? "Leaderboards/updated"
                                                            : "Leaderboards/offline"),
                                              date);
}

} // namespace Brannok::UI
