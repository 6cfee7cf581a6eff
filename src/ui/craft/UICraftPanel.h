#pragma once

#include <vector>

#include "platform/engine/Event.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Brannok {
class Crafting;
}

namespace Brannok::UI {

class UICraftItemTab;

// The crafting pop-up, opened from the resources page: one row per recipe and a close button; the
// experience the crafted objects pay is shown at the top.
class UICraftPanel : public UIPanelBase {
public:
    // Builds the hidden panel over the crafting rules (which must outlive it).
    explicit UICraftPanel(Crafting& crafting);

    // Makes one row per recipe and wires the close button.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Refreshes every row and the crafted total, and again whenever a resource count changes while shown
    // (the automatic hits keep mining behind the panel).
    void OnShown() override;
    // Stops following the resource counts.
    void OnHidden() override;
    // Refreshes after a craft or a change of the resources.
    void Refresh();

    // The recipe rows, in recipe order.
    const std::vector<UICraftItemTab*>& Tabs() const { return _tabs; }
    // The close button.
    Engine::Button& CloseButton() const { return *_closeButton; }
    // The crafted total text.
    Engine::Text& CraftedText() const { return *_craftedText; }

private:
    Crafting& _crafting;
    UIManager* _uiManager = nullptr;
    Engine::Button* _closeButton = nullptr;
    Engine::Text* _craftedText = nullptr;
    std::vector<UICraftItemTab*> _tabs;
    Engine::SubscriptionBag _wires;
    GameManager* _gameManager = nullptr;
    Engine::Subscription _resourcesChanged;
};

} // namespace Brannok::UI
