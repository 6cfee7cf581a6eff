#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/panels/UIListPanel.h"

namespace Sdk {
class LocalGameServices;
struct LeaderboardPage;
} // namespace Sdk

namespace Brannok {
class LeaderboardsManager;
}

namespace Brannok::UI {

// The leaderboards. With boards shared by every player (a database server) each board is one row: the
// player's own rank and best, then the top scores with each player's rank ("You" for this player), and
// when the list was read. The pages are read again each time the panel opens; until the answer arrives,
// and while the server cannot be reached, the last pages read are shown and marked as such. Without
// shared boards it shows the player's best score on each board of the game-services profile, with the day
// it was reached. "Leaderboards/<id>" names a board.
class UILeaderboardsPanel : public UIListPanel {
public:
    // The ids of the boards to show, in order.
    using Boards = std::function<std::vector<std::string>()>;

    // Reads the profile's own bests, and the shared boards from the manager; both must outlive the panel.
    UILeaderboardsPanel(const Sdk::LocalGameServices& profile, LeaderboardsManager& shared, Boards boards);
    ~UILeaderboardsPanel() override;

    // Shows what is known and asks the server for the current pages.
    void Open() override;
    // The name a player has in the list: "You" for this player, else a short form of their id.
    std::string PlayerName(const std::string& playerId, bool own) const;

protected:
    // Lists the boards in the current language.
    void RefreshTexts() override;

private:
    void AddLocalBests();
    void AddSharedBoard(const std::string& board);
    std::string RankLine(const Sdk::LeaderboardPage& page) const;
    std::string StatusLine(const Sdk::LeaderboardPage& page) const;

    const Sdk::LocalGameServices& _profile;
    LeaderboardsManager& _shared;
    Boards _boards;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true); // a late answer checks it first
};

} // namespace Brannok::UI
