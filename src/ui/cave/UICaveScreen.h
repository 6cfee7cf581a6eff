#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/tween/Tweener.h"
#include "progression/CaveScreenTimers.h"
#include "ui/screens/UIScreenBase.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Localization {
class Localization;
}

namespace Brannok {
class CaveController;
}

namespace Brannok::UI {

class CaveActions;
class UIBlockHealthBar;
class UIBlockTapArea;
class UIBonusBox;
class UIBoosterNotification;
class UICaveDepthBar;
class UIEye;
class UIKeysPanel;
class UINextLevelAnimation;
class UIQuickSlotsTab;
class UITutorialTab;

// The screen of the navigation button Cave: the block being mined with its tap area, the pickaxe, and
// the heads-up display around them (booster notifications, the cave list button, the button that levels
// the player up, the key counter strip with the chests and key exchange buttons, the eye that hides the
// HUD, the gift button and the bonus box), plus the block health
// and depth bars it puts above the navigation buttons. It counts down the gift and the bonus box while
// shown and starts the cave-screen tutorials.
class UICaveScreen : public UIScreenBase {
public:
    // Name of the screen node.
    static constexpr const char* NAME = "CaveScreen";
    // Seconds of cave screen time before the gift button appears.
    float _timeToShowGift = 300;
    // Shortest wait before the bonus box shows, seconds.
    float _timeToShowBonusBoxMin = 120;
    // Longest wait before the bonus box shows, seconds.
    float _timeToShowBonusBoxMax = 300;

    // Builds the screen's nodes; the actions must outlive it.
    explicit UICaveScreen(CaveActions& actions);
    ~UICaveScreen() override;

    // Wires the tap area to the cave controller, the buttons, the bars and the tutorials.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Counts down the bonus box and the gift.
    void Update(float dt) override;
    // Subscribes, shows the bars, the pickaxe and the boosters, and schedules the tutorial check.
    void OnShown() override;
    // Unsubscribes and hides the bars, the up-cave button and the boosters.
    void OnHidden() override;

    // Opens the gift panel and hides the gift button.
    void OnTakeGift();
    // Places the bonus box at a random spot clear of the block and the buttons, and shows it.
    void ShowBonusBox();
    // A random spot for the bonus box that covers neither the block's tap area nor the buttons.
    Engine::Vec2 BonusBoxPosition();
    // One notification per running booster (two for a combo booster).
    void UpdateBoostersNotifications();
    // The pickaxe picture of the damage level.
    void UpdatePickaxeIcon();
    // Shows the up-cave button when the experience reaches the next level's requirement.
    void OnExperienceChanged(int count);
    // Shrinks the tap hint away once the top panel tutorial is done.
    void OnTutorialCompleted(const std::string& id);
    // Shows the pulsing tap hint.
    void ShowTapHint();
    // Another save took the game's place: the gift and the tap hint start over as they would at start.
    void OnGameStateReplaced();
    // Starts the first cave-screen tutorial whose rule applies.
    void TryShowTutorial();

    // The tap area over the block.
    UIBlockTapArea& BlockImage() const { return *_blockImage; }
    // Parent of the block objects.
    Engine::Node& BlocksParent() const { return *_blocksParent; }
    // Where flying drops start.
    Engine::Node& BlockParticleSpawnAnchor() const { return *_blockParticleSpawnAnchor; }
    // The pickaxe picture (its "Hit" trigger swings it).
    Engine::Image& PickaxeAnimator() const { return *_pickaxeImg; }
    // The block health bar.
    UIBlockHealthBar& HealthBar() const { return *_healthBar; }
    // The depth bar.
    UICaveDepthBar& DepthBar() const { return *_depthBar; }
    // The player level-up button.
    Engine::Button& UpCaveButton() const { return *_upCaveBtn; }
    // The cave list button.
    Engine::Button& CavesButton() const { return *_cavesBtn; }
    // The tasks button (revealed by the tasks tutorial).
    Engine::Button& TasksButton() const { return *_tasksBtn; }
    // The gift button.
    Engine::Button& GiftButton() const { return *_giftBtn; }
    // The key counter strip.
    UIKeysPanel& KeysPanel() const { return *_keysPanel; }
    // The button that opens the chests panel.
    Engine::Button& ChestsButton() const { return *_chestsBtn; }
    // The button that opens the key exchange panel.
    Engine::Button& ChangeKeyButton() const { return *_changeKeyBtn; }
    // The bonus box.
    UIBonusBox& BonusBox() const { return *_bonusBox; }
    // The notifications made so far.
    const std::vector<UIBoosterNotification*>& BoosterNotifications() const { return _boosterNotifications; }
    // The quick-use slots.
    UIQuickSlotsTab& QuickSlotsTab() const { return *_quickSlotsTab; }
    // The sweep played when a new cave opens.
    UINextLevelAnimation& NextLevelAnimation() const { return *_nextLevelAnimation; }
    // The hide-the-HUD eye.
    UIEye& Eye() const { return *_eye; }
    // True once the player has opened a second cave (the gift may show).
    bool CanShowGift = false;
    // True while the gift button waits to be taken.
    bool HaveGift() const { return _timers && _timers->HaveGift(); }

private:
    void BuildHud();
    // Adds the key strip and the chests and key exchange buttons, each revealed by its tutorial.
    void BuildKeysHud(Engine::Node& hud);
    // The chests button opens the chests panel; without that panel the button is not shown.
    void WireChestsButton();
    // The key exchange button opens its panel; without that panel the button is not shown.
    void WireChangeKeyButton();
    // Puts the translated texts on the labels and buttons.
    void TranslateTexts(const Localization::Localization& localization);
    // Adds the tasks button, revealed by its tutorial.
    void BuildTasksButton(Engine::Node& hud);
    // The tasks button opens the tasks panel; without that panel the button is not shown.
    void WireTasksButton();
    // Takes the gift and bonus-box timers from the content.
    void ApplyGiftTimers();
    CaveScreenTimers::Waits Waits() const;
    void ShowUpCaveButton(bool show, bool animate);
    void EnsureNotification(std::size_t index);
    // One pass of UpdateBoostersNotifications over the boosters running now.
    void ShowBoosterNotifications();
    bool SoundsOn() const;
    void PlayClick();
    Engine::Task TryShowTutorialLater();
    // The shown screen's subscriptions to the experience, the pickaxe and the boosters.
    void SubscribeWhileShown();
    // Runs one step of showing the screen; a step that throws is sent as a non-fatal report naming the
    // screen, the step, the state context() describes and the error.
    void RunReported(const char* step, const std::function<std::string()>& context,
                     const std::function<void()>& work);

    CaveActions& _actions;
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    CaveController* _caveController = nullptr;
    UIBlockTapArea* _blockImage = nullptr;
    Engine::Node* _blocksParent = nullptr;
    Engine::Node* _blockParticleSpawnAnchor = nullptr;
    Engine::Image* _pickaxeImg = nullptr;
    Engine::Node* _boosterNotificationParent = nullptr;
    std::vector<UIBoosterNotification*> _boosterNotifications;
    Engine::Button* _upCaveBtn = nullptr;
    Engine::Button* _cavesBtn = nullptr;
    Engine::Button* _tasksBtn = nullptr;
    Engine::Button* _giftBtn = nullptr;
    UIKeysPanel* _keysPanel = nullptr;
    Engine::Button* _chestsBtn = nullptr;
    Engine::Button* _changeKeyBtn = nullptr;
    UIBonusBox* _bonusBox = nullptr;
    Engine::Text* _tapTutorialText = nullptr;
    UIEye* _eye = nullptr;
    UINextLevelAnimation* _nextLevelAnimation = nullptr;
    UIQuickSlotsTab* _quickSlotsTab = nullptr;
    UIBlockHealthBar* _healthBar = nullptr;
    UICaveDepthBar* _depthBar = nullptr;
    UITutorialTab* _depthBarTab = nullptr;
    std::optional<CaveScreenTimers> _timers; // made at Init, with the interface's random source
    bool _updatingBoosters = false;
    bool _boostersChangedMeanwhile = false;
    Tween::TweenHandle _tapHintPulse;
    Tween::TweenHandle _giftPulse;
    Engine::SubscriptionBag _shownSubscriptions;
    Engine::SubscriptionBag _buttonSubscriptions;
    Engine::Subscription _tutorialCompleted;
};

} // namespace Brannok::UI
