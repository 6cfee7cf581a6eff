/*
 * Wires a button to close a panel; the handler holds references, so panel and UI manager must
 * outlive the subscription.
 */
#include "ui/panels/UIPanelClose.h"

#include "platform/engine/Button.h"
#include "ui/UIManager.h"
#include "ui/panels/UIPanelBase.h"

namespace Brannok::UI {

Engine::Subscription UIPanelClose::OnClick(Engine::Button& button, UIPanelBase& panel, UIManager& uiManager) {
    return button.onClick.Subscribe([&panel, &uiManager] {
        uiManager.ButtonClickSound();
        panel.Close();
    });
}

} // namespace Brannok::UI
