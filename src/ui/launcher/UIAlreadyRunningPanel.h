#pragma once

#include "ui/launcher/UIExitOnlyPanel.h"

namespace Brannok::UI {

// Shown instead of the game when another Brannok already plays on the same data folder: it says so and
// offers only the exit, so the second start never touches the first one's saves.
class UIAlreadyRunningPanel : public UIExitOnlyPanel {
public:
    // The term of the description, under "Info/".
    static constexpr const char* DESCRIPTION_KEY = "already_running";
    // Builds the panel with the translated texts.
    UIAlreadyRunningPanel(const std::string& description, const std::string& exitLabel)
        : UIExitOnlyPanel("AlreadyRunningPanel", description, exitLabel) {}
};

} // namespace Brannok::UI
