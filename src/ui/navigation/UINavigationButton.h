#pragma once

#include <functional>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Event.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Tweener.h"
#include "ui/navigation/NavigationButtonType.h"

namespace Engine {
class Text;
}
namespace Localization {
class Localization;
}

namespace Brannok {
class GameManager;
}

namespace Brannok::UI {

// One button of the bottom bar. Every button but Cave stays locked (padlock overlay, clicks ignored)
// until its screen's tutorial is completed; selecting it lights its face and lifts and grows its icon.
class UINavigationButton : public Engine::Button {
public:
    // Seconds of the select and deselect animations.
    static constexpr float _transitionTime = 0.2f;

    // Builds the button of a type (face, icon, label and the locked overlay).
    explicit UINavigationButton(NavigationButtonType type);

    // Shows the screen's translated name under the icon.
    void SetLabel(const Localization::Localization& localization);
    // A click calls onClick(this, false); re-checks the lock whenever any tutorial completes.
    void Init(GameManager& gameManager, std::function<void(UINavigationButton&, bool)> onClick);
    // Shows the locked overlay and disables clicks while the button's tutorial is not completed.
    void UpdateButton();
    // Active face; the icon grows and lifts over the transition time along the curve.
    void Select();
    // Active face, icon grown and lifted at once.
    void SelectInstante();
    // Normal face; the icon shrinks and drops back over the transition time along the curve.
    void Deselect();

    // The screen this button opens.
    NavigationButtonType Type() const { return _type; }
    // True while the button's tutorial is not completed.
    bool IsLocked() const;
    // The tutorial that unlocks the button; empty for the Cave button.
    static const char* UnlockTutorialId(NavigationButtonType type);
    // The icon image (the inventory icon is where flying items land).
    Engine::Image& Icon() const { return *_icon; }
    // The padlock overlay (faded out by the unlocking tutorial).
    Engine::Image& LockedOverlay() const { return *_locked; }

private:
    // Moves the icon to a state's scale and height, animated or at once.
    void ShowIcon(bool active, bool animated);

    NavigationButtonType _type;
    GameManager* _gameManager = nullptr;
    Engine::Image* _background = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Image* _locked = nullptr;
    Engine::Text* _label = nullptr;
    Engine::SpritePtr _normalSprite, _activeSprite;
    float _normalScale = 1.0f, _activeScale = 1.25f;
    Engine::Vec2 _normalPosition{0, 12}, _activePosition{0, 26};
    Tween::AnimationCurve _curve = Tween::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Tween::TweenHandle _iconScale;
    Tween::TweenHandle _iconMove;
    Engine::Subscription _click;
    Engine::Subscription _tutorialCompleted;
};

} // namespace Brannok::UI
