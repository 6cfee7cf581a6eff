#pragma once

#include <functional>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Event.h"

namespace Localization {
class Localization;
}

namespace Brannok::UI {

// A small labelled button of the cave screen's heads-up display that opens a services panel (settings,
// leaderboards); its label follows the language while shown.
class UICaveServiceButton : public Engine::Button {
public:
    // Size of the button.
    static constexpr Engine::Vec2 SIZE{170, 64};

    // Builds the button with the node name and the label term; a click runs open.
    UICaveServiceButton(std::string name, std::string labelTerm, Localization::Localization& localization,
                        std::function<void()> open);

    // Shows the label and follows language changes.
    void OnShown() override;
    // Stops following them.
    void OnHidden() override;

private:
    void ShowLabel();

    std::string _labelTerm;
    Localization::Localization& _localization;
    Engine::Subscription _languageChanged;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
