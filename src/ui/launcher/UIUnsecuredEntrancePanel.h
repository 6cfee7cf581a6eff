#pragma once

#include "ui/launcher/UIExitOnlyPanel.h"

namespace Brannok::UI {

// The anti-cheat guard's warning at launch.
class UIUnsecuredEntrancePanel : public UIExitOnlyPanel {
public:
    // The term of the description, under "Info/".
    static constexpr const char* DESCRIPTION_KEY = "unsecured_entrance";
    // Builds the panel with the translated texts.
    UIUnsecuredEntrancePanel(const std::string& description, const std::string& exitLabel)
        : UIExitOnlyPanel("UnsecuredEntrancePanel", description, exitLabel) {}
};

} // namespace Brannok::UI
