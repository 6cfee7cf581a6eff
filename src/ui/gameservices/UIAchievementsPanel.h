#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/panels/UIListPanel.h"

namespace Sdk {
class LocalGameServices;
}

namespace Brannok::UI {

// Every achievement, unlocked or not: the achievement definitions in their order, then any other
// achievement the game-services profile has progress on. An unlocked one shows the day it was unlocked in
// a gold frame; a locked one shows its progress. Names are the terms "Achievements/<id>".
class UIAchievementsPanel : public UIListPanel {
public:
    // The service ids of the defined achievements, in the order to show.
    using Definitions = std::function<std::vector<std::string>()>;

    // Reads progress from the profile (which must outlive the panel) and the ids from definitions.
    UIAchievementsPanel(const Sdk::LocalGameServices& profile, Definitions definitions);

protected:
    // Lists the achievements in the current language.
    void RefreshTexts() override;

private:
    void AddAchievement(const std::string& id, double percent, long long unlockedAt);

    const Sdk::LocalGameServices& _profile;
    Definitions _definitions;
};

} // namespace Brannok::UI
