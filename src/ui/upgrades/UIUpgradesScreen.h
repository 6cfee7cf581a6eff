#pragma once

#include <vector>

#include "platform/engine/Event.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Tweener.h"
#include "ui/screens/UIScreenBase.h"

namespace Device {
class DeviceServices;
}
namespace Engine {
class Button;
class Image;
class ParticleEmitter;
class ScrollView;
} // namespace Engine

namespace Brannok::UI {

class UIPickaxeRunesPanel;
class UIPickaxeUpgradeTabBase;
class UIRotatingObject;

// The upgrades screen: the pickaxe on its turning slot with its three rune sockets beside it and the
// combine button, and the four upgrade cards (speed, wealth, experience, auto-click) in a row that scrolls
// sideways, with previous and next buttons. The sockets and the combine button show once the rune panel's
// tutorial has been played. Every purchase
// makes the pickaxe shake, the slot spin fast for a moment and sparks fly. Register it with
// UIManager::SetScreen(NavigationButtonType::Upgrades, ...) before UIManager::Init.
class UIUpgradesScreen : public UIScreenBase {
public:
    // Seconds of the scroll to the first card when the screen is shown.
    static constexpr float SHOW_SCROLL_TIME = 1.0f;
    // Seconds of a scroll by the previous or next button.
    static constexpr float BUTTON_SCROLL_TIME = 0.3f;
    // Turning speed of the slot at rest, in degrees per second.
    static constexpr float SLOT_REST_SPEED = 7.5f;
    // Turning speed of the slot at the height of a purchase.
    static constexpr float SLOT_UPGRADE_SPEED = 75.0f;
    // Milliseconds of vibration of a purchase.
    static constexpr int UPGRADE_VIBRATION_MS = 70;

    // Builds the screen; vibration goes to the device services when given (they must outlive it).
    explicit UIUpgradesScreen(Device::DeviceServices* device = nullptr);
    ~UIUpgradesScreen() override;

    // Registers a new upgrades screen with the UI manager (before UIManager::Init) and returns it.
    static UIUpgradesScreen& Register(UIManager& uiManager, Device::DeviceServices* device = nullptr);
    // Initialises the cards with the screen's feedback, wires the scroll buttons and follows the damage
    // level for the pickaxe picture.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Puts the view at the start, scrolls to the first card and refreshes the pickaxe picture.
    void OnShown() override;
    // Stops and clears the purchase sparks.
    void OnHidden() override;

    // The purchase feedback: spin, sparks, shake, vibration and sound.
    void OnUpgrade();
    // Shows the pickaxe picture of the damage level.
    void UpdatePickaxeIcon();
    // Scrolls the row of cards to a horizontal position (0 first card, 1 last) over seconds.
    void ScrollTo(float horizontalPosition, float seconds);

    // The four cards in screen order.
    const std::vector<UIPickaxeUpgradeTabBase*>& UpgradeTabs() const { return _upgradeTabs; }
    // The row of cards.
    Engine::ScrollView& ScrollRect() const { return *_scrollRect; }
    // The pickaxe picture.
    Engine::Image& PickaxeImage() const { return *_pickaxeImg; }
    // The turning slot under the pickaxe.
    UIRotatingObject& PickaxeSlot() const { return *_pickaxeSlotRotateObject; }
    // The purchase sparks.
    Engine::ParticleEmitter& UpgradeParticles() const { return *_upgradeParticles; }
    // The previous-cards button.
    Engine::Button& PrevButton() const { return *_prevButton; }
    // The next-cards button.
    Engine::Button& NextButton() const { return *_nextButton; }
    // The pickaxe's rune sockets.
    UIPickaxeRunesPanel& RunesPanel() const { return *_runesPanel; }
    // The button that opens the combine panel.
    Engine::Button& CombineRuneButton() const { return *_combineRuneButton; }

private:
    // Builds the pickaxe, its slot and the sparks.
    void BuildPickaxe();
    // Builds the scrolling row of cards and its buttons.
    void BuildTabs();
    // Animates the slot's turning speed up and back down.
    void SpinSlot();
    // Builds the rune sockets and the combine button, each revealed by the rune panel's tutorial.
    void BuildRunes();
    // The combine button opens the combine panel; without that panel the button is not shown.
    void WireCombineRuneButton();

    Device::DeviceServices* _device;
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::Image* _pickaxeImg = nullptr;
    Engine::Image* _pickaxeOutlineImg = nullptr;
    Engine::Node* _pickaxeIcon = nullptr;
    UIRotatingObject* _pickaxeSlotRotateObject = nullptr;
    Engine::ParticleEmitter* _upgradeParticles = nullptr;
    Engine::ScrollView* _scrollRect = nullptr;
    Tween::AnimationCurve _scrollRectShowCurve;
    Engine::Button* _prevButton = nullptr;
    Engine::Button* _nextButton = nullptr;
    UIPickaxeRunesPanel* _runesPanel = nullptr;
    Engine::Button* _combineRuneButton = nullptr;
    std::vector<UIPickaxeUpgradeTabBase*> _upgradeTabs;
    Tween::TweenHandle _rotateAnimation;
    Tween::TweenHandle _scrollAnimation;
    Engine::SubscriptionBag _subscriptions;
};

} // namespace Brannok::UI
