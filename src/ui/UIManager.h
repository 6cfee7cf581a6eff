#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/tween/Tweener.h"
#include "ui/navigation/NavigationButtonType.h"
#include "ui/panels/UIPanelBase.h"
#include "ui/screens/UIScreenBase.h"

namespace Engine {
class Audio;
class Image;
class Random;
} // namespace Engine

namespace Localization {
class Localization;
}

namespace Brannok {

class CaveController;
class GameManager;
class ObjectPoolManager;

namespace UI {
class FlyingTextController;
class UIFeedback;
class UIEye;
class UIInfoPanel;
class UINavigationPanel;
class UIQuitPanel;
class UISelectCountPanel;
} // namespace UI

// The root of the game scene's interface, a full-canvas node named "UIManager". Its layers, bottom to
// top: "Screens" (the five main screens, one shown at a time, between the top bar and the bar),
// "TopBar" (money and experience tabs), "NavigationPanel", "ObjectPools" (the named pools, where effects
// play), "FlyingItems1".."FlyingItems3",
// the three flying-text controllers, "Panels" (pop-ups, the most recently opened on top), "Tutorials",
// "QuitLayer" (the quit question) and the launch cover.
//
// How other features join it (all before Init, which initialises them):
// - screens: SetScreen(NavigationButtonType::Cave, std::make_unique<UICaveScreen>(...)); a type without
//   a registered screen gets a plain framed screen with its title, so the bar always works;
// - the money and experience tabs: SetMoneyTab / SetExperienceTab (placed in "TopBar", left and right
//   halves; the tab lays out its own content);
// - pop-up panels: AddPanel(std::make_unique<UIChestsPanel>(...)), found again with Panel<T>();
//   panels count for HaveOverlayPanel unless added with overlay = false; other pop-ups that are not
//   panels (animations) join HaveOverlayPanel through AddOverlayCheck;
// - tutorials: add TutorialBase objects under Tutorials() (the tutorial controller finds them there).
// Hooks the cave screen sets: SetBlockTapHook (Space taps the block), SetEye (tutorials open the hidden
// HUD); the task notification controller sets SetTaskCompletedHandler.
class UIManager : public Engine::Node {
public:
    // Name of the manager's node under the canvas.
    static constexpr const char* NAME = "UIManager";
    // Height of the top bar holding the money and experience tabs.
    static constexpr float TOP_BAR_HEIGHT = 110;
    // Number of flying-item layers.
    static constexpr int FLYING_ITEM_LAYERS = 3;
    // Drawing order of the first overlay layer (flying items, flying texts, panels, tutorials, the
    // launch cover): above every order the cave controller gives block objects (at most 32766).
    static constexpr int OVERLAY_ORDER = 40000;
    // Seconds the launch cover takes to clear in ShowGame.
    static constexpr float LAUNCH_FADE_TIME = 1.5f;

    // The services the interface works with; all must outlive the manager.
    struct Services {
        Engine::Audio& audio;                     // button and feedback sounds
        Localization::Localization& localization; // every text shown
        Engine::Random& random;                   // random click sounds
    };

    // Builds the layers, the navigation bar, its own panels (info, select count) and the flying-text
    // controllers, with the launch cover shown.
    explicit UIManager(Services services);
    ~UIManager() override;

    // Initialises, in a fixed order, the screens (cave, rebirth, upgrades), the tabs, the inventory
    // and shop screens, the info panel, every added panel in the order added, the select-count panel,
    // then the navigation bar (which shows the cave screen) and binds the tutorial controller.
    void Init(GameManager& gameManager, CaveController* caveController);
    // Fades the launch cover out over 1.5 s, then hides it.
    void ShowGame();
    // Hides the current screen and shows this one.
    void ShowPanel(UI::UIScreenBase& screen);
    // Handles the desktop keys: Esc closes the topmost panel (with none open it asks whether to quit),
    // 1-5 pick a screen, Space taps the block.
    void Update(float dt) override;

    // Registers the screen of a navigation type (replacing the previous one); call before Init.
    template <class T> T& SetScreen(UI::NavigationButtonType type, std::unique_ptr<T> screen) {
        T& ref = *screen;
        PlaceScreen(type, std::move(screen));
        return ref;
    }
    // The screen of a navigation type (after Init there is always one).
    UI::UIScreenBase* Screen(UI::NavigationButtonType type) const;
    // The screen of a type as its own class, null when it is another class.
    template <class T> T* ScreenAs(UI::NavigationButtonType type) const {
        return dynamic_cast<T*>(Screen(type));
    }
    // The shop screen.
    UI::UIScreenBase* ShopScreen() const { return Screen(UI::NavigationButtonType::Shop); }
    // The inventory screen.
    UI::UIScreenBase* InventoryScreen() const { return Screen(UI::NavigationButtonType::Inventory); }
    // The cave screen.
    UI::UIScreenBase* CaveScreen() const { return Screen(UI::NavigationButtonType::Cave); }
    // The upgrades screen.
    UI::UIScreenBase* UpgradesScreen() const { return Screen(UI::NavigationButtonType::Upgrades); }
    // The rebirth screen.
    UI::UIScreenBase* RebirthScreen() const { return Screen(UI::NavigationButtonType::Rebirth); }
    // The screen shown now, null before Init.
    UI::UIScreenBase* CurrentPanel() const { return _currentPanel; }

    // Registers the money tab (left half of the top bar); call before Init.
    template <class T> T& SetMoneyTab(std::unique_ptr<T> tab) {
        T& ref = *tab;
        _moneyTab = &PlaceTab(std::move(tab), true);
        return ref;
    }
    // Registers the experience tab (right half of the top bar); call before Init.
    template <class T> T& SetExperienceTab(std::unique_ptr<T> tab) {
        T& ref = *tab;
        _experienceTab = &PlaceTab(std::move(tab), false);
        return ref;
    }
    // The money tab, null when none is registered.
    UI::UIElement* MoneyTab() const { return _moneyTab; }
    // The experience tab, null when none is registered.
    UI::UIElement* ExperienceTab() const { return _experienceTab; }

    // Adds a pop-up panel under "Panels" (hidden); overlay = false keeps it out of HaveOverlayPanel.
    template <class T> T& AddPanel(std::unique_ptr<T> panel, bool overlay = true) {
        T& ref = *panel;
        PlacePanel(std::move(panel), overlay);
        return ref;
    }
    // The first added panel of class T, null when none.
    template <class T> T* Panel() const {
        for (UI::UIPanelBase* panel : _panels) {
            if (T* found = dynamic_cast<T*>(panel)) {
                return found;
            }
        }
        return nullptr;
    }
    // Adds a check that reports an open pop-up that is not a panel (chest or rune animations).
    void AddOverlayCheck(std::function<bool()> isOpen);
    // True when any overlay panel or checked pop-up is open.
    bool HaveOverlayPanel() const;
    // The topmost open panel, null when none.
    UI::UIPanelBase* TopmostOpenPanel() const;

    // The message box.
    UI::UIInfoPanel& InfoPanel() const { return *_infoPanel; }
    // The count picker.
    UI::UISelectCountPanel& SelectCountPanel() const { return *_selectCountPanel; }
    // The quit question Esc opens.
    UI::UIQuitPanel& QuitPanel() const { return *_quitPanel; }
    // Opens the count picker with a range and what to do with the chosen count.
    void OpenSelectCountPanel(int minCount, int maxCount, std::function<void(int)> onSelected);
    // The bottom navigation bar.
    UI::UINavigationPanel& NavigationPanel() const { return *_navigationPanel; }
    // Flying texts of cave drops (over the block).
    UI::FlyingTextController& CaveDropFlyingTexts() const { return *_caveDropFlyingTexts; }
    // Flying texts of chest drops (over the chest).
    UI::FlyingTextController& ChestDropFlyingTexts() const { return *_chestDropFlyingTexts; }
    // Flying texts over the money tab ("+15").
    UI::FlyingTextController& MoneyTabFlyingTexts() const { return *_moneyTabFlyingTexts; }
    // The container of flying items of a layer, counted from 1 (layer 3 for geodes, 2 for gift items).
    Engine::Node& GetFlyingItemsParent(int layer) const;
    // The top bar the tabs sit in.
    Engine::Node& TopBar() const { return *_topBar; }
    // The layer tutorials are added to.
    Engine::Node& Tutorials() const { return *_tutorials; }
    // The launch cover.
    Engine::Image& LaunchGameFade() const { return *_launchGameFade; }

    // Plays a random button click through the sound pool when sounds are on.
    void ButtonClickSound();
    // The game feel: pooled sounds, effects, flying items, shakes and the motion switch.
    UI::UIFeedback& Feedback() const { return *_feedback; }
    // The named pools of sounds, effects and flying items.
    ObjectPoolManager& Pools() const { return *_pools; }
    // Passes a completed task's name to the task notification (nothing without one).
    void TaskCompleted(const std::string& taskName);
    // Sets who shows completed-task notifications.
    void SetTaskCompletedHandler(std::function<void(const std::string&)> handler);
    // Sets what Space does on the cave screen (one tap of the block).
    void SetBlockTapHook(std::function<void()> tap);
    // Sets the cave screen's eye, which hides and shows the HUD (tutorials call OpenEye).
    void SetEye(UI::UIEye& eye) { _eye = &eye; }
    // The cave screen's eye, null when none was set.
    UI::UIEye* Eye() const { return _eye; }
    // Opens the cave screen's hidden HUD, if there is an eye.
    void OpenEye();
    // True when the node is shown, or would be once the eye opens the HUD (its only hidden ancestors are
    // elements the closed eye hides).
    bool ShownOnceEyeOpens(const Engine::Node& node) const;

    // The game manager, null before Init.
    GameManager* GetGameManager() const { return _gameManager; }
    // The cave controller given to Init (may be null).
    CaveController* GetCaveController() const { return _caveController; }
    // The localisation toolkit.
    Localization::Localization& GetLocalization() const { return _services.localization; }
    // The audio service.
    Engine::Audio& GetAudio() const { return _services.audio; }
    // The random source.
    Engine::Random& GetRandom() const { return _services.random; }

private:
    void PlaceScreen(UI::NavigationButtonType type, std::unique_ptr<UI::UIScreenBase> screen);
    UI::UIElement& PlaceTab(std::unique_ptr<UI::UIElement> tab, bool left);
    void PlacePanel(std::unique_ptr<UI::UIPanelBase> panel, bool overlay);
    void BuildLayers();
    void EnsureScreens();
    void HandleKeys();
    void OnEscape();
    bool InputLockedByTutorial() const;

    Services _services;
    GameManager* _gameManager = nullptr;
    CaveController* _caveController = nullptr;
    Engine::Node* _screens = nullptr;
    Engine::Node* _topBar = nullptr;
    Engine::Node* _panelsLayer = nullptr;
    Engine::Node* _tutorials = nullptr;
    ObjectPoolManager* _pools = nullptr;
    std::unique_ptr<UI::UIFeedback> _feedback;
    std::array<Engine::Node*, FLYING_ITEM_LAYERS> _flyingItemsParents{};
    Engine::Image* _launchGameFade = nullptr;
    std::array<UI::UIScreenBase*, UI::NAVIGATION_BUTTON_COUNT> _screenByType{};
    UI::UIScreenBase* _currentPanel = nullptr;
    UI::UINavigationPanel* _navigationPanel = nullptr;
    UI::UIElement* _moneyTab = nullptr;
    UI::UIElement* _experienceTab = nullptr;
    UI::FlyingTextController* _caveDropFlyingTexts = nullptr;
    UI::FlyingTextController* _chestDropFlyingTexts = nullptr;
    UI::FlyingTextController* _moneyTabFlyingTexts = nullptr;
    UI::UIInfoPanel* _infoPanel = nullptr;
    UI::UISelectCountPanel* _selectCountPanel = nullptr;
    UI::UIQuitPanel* _quitPanel = nullptr;
    std::vector<UI::UIPanelBase*> _panels;
    std::vector<UI::UIPanelBase*> _overlayPanels;
    std::vector<std::function<bool()>> _overlayChecks;
    std::function<void(const std::string&)> _taskCompleted;
    std::function<void()> _blockTap;
    UI::UIEye* _eye = nullptr;
    Tween::TweenHandle _launchFade;
};

} // namespace Brannok
