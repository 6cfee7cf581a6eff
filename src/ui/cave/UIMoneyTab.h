#pragma once

#include "platform/engine/Event.h"
#include "platform/tween/Tweener.h"
#include "ui/widgets/UIElement.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok::UI {

// The money counter of the top bar: the red gem flying money lands on, and the amount.
class UIMoneyTab : public UIElement {
public:
    // Builds the tab (it fills the half of the top bar the UI manager gives it).
    UIMoneyTab();

    // Listens to money changes from now on and shows the amount.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Refreshes the amount.
    void OnShown() override;
    // Shows an amount through the number formatter.
    void Set(int money);
    // Plays the icon's "Shake" trigger (flying money arrived).
    void ShakeIcon();

    // Where flying money lands.
    Engine::Image& IconRectTransform() const { return *_icon; }
    // The amount text.
    Engine::Text& CountText() const { return *_countText; }

private:
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::Image* _icon = nullptr;
    Tween::TweenHandle _iconShake;
    Engine::Text* _countText = nullptr;
    Engine::Subscription _moneyChanged;
};

} // namespace Brannok::UI
