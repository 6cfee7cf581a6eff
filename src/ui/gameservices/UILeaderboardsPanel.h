#pragma once

#include "ui/panels/UIListPanel.h"

namespace Sdk {
class LocalGameServices;
}

namespace Brannok::UI {

// The player's best score on each leaderboard of the game-services profile ("Leaderboards/<id>" names
// the board), with the day it was reached.
class UILeaderboardsPanel : public UIListPanel {
public:
    // Reads the scores from the profile, which must outlive the panel.
    explicit UILeaderboardsPanel(const Sdk::LocalGameServices& profile);

protected:
    // Lists the boards in the current language.
    void RefreshTexts() override;

private:
    const Sdk::LocalGameServices& _profile;
};

} // namespace Brannok::UI
