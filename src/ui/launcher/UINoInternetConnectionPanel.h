#pragma once

#include "ui/launcher/UIExitOnlyPanel.h"

namespace Brannok::UI {

// Shown when the time service has not answered within 15 seconds.
class UINoInternetConnectionPanel : public UIExitOnlyPanel {
public:
    // The term of the description, under "Info/".
    static constexpr const char* DESCRIPTION_KEY = "no_internet_connection";
    // Builds the panel with the translated texts.
    UINoInternetConnectionPanel(const std::string& description, const std::string& exitLabel)
        : UIExitOnlyPanel("NoInternetConnectionPanel", description, exitLabel) {}
};

} // namespace Brannok::UI
