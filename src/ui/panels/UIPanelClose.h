#pragma once

#include "platform/engine/Event.h"

namespace Engine {
class Button;
}

namespace Brannok {
class UIManager;
}

namespace Brannok::UI {

class UIPanelBase;

// The button that closes a panel: a press plays the button sound and closes it.
class UIPanelClose {
public:
    // Makes the button close the panel with the click sound; the subscription keeps it wired.
    static Engine::Subscription OnClick(Engine::Button& button, UIPanelBase& panel, UIManager& uiManager);
};

} // namespace Brannok::UI
