/*
 * Builds the game's whole interface tree in the constructor and then serves as the point other
 * code goes through to reach it. The raw pointers kept here refer to nodes owned by the tree, and
 * only the feedback object is owned directly. Screens, tabs and panels are registered first, Init
 * then fills the gaps and initialises everything, and ShowGame clears the cover. After that,
 * Update turns key presses into actions each frame, judging them by the current screen, the open
 * overlays and whether a tutorial holds the input.
 */
#include "ui/UIManager.h"

#include <stdexcept>

#include "content/SoundData.h"
#include "core/GameManager.h"
#include "mining/pools/ObjectPoolManager.h"
#include "platform/engine/Image.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/tween/Tween.h"
#include "ui/art/UIArt.h"
#include "ui/cave/UIEye.h"
#include "ui/effects/UIFeedback.h"
#include "ui/navigation/UINavigationPanel.h"
#include "ui/panels/UIInfoPanel.h"
#include "ui/panels/UIQuitPanel.h"
#include "ui/panels/UISelectCountPanel.h"
#include "ui/screens/UIScreenFrame.h"
#include "ui/screens/UIShopScreen.h"
#include "ui/tutorials/TutorialController.h"
#include "ui/tutorials/TutorialScene.h"
#include "ui/tutorials/UITutorialTab.h"
#include "ui/widgets/FlyingTextController.h"

namespace Brannok {

using UI::NavigationButtonType;

namespace {

constexpr float NAVIGATION_HEIGHT = UI::UINavigationPanel::BAR_HEIGHT;

// The new node belongs to the parent, so the returned reference is good only as long as the parent
// keeps it. The sorting order places the layer against its siblings.
Engine::Node& AddLayer(Engine::Node& parent, const char* name, int order) {
    auto& layer = parent.Add<Engine::Node>(name);
    layer.StretchToParent();
    layer.SortingOrder = order;
    return layer;
}

UI::FlyingTextController::Settings FlyingTexts(Engine::Vec2 start, Engine::Vec2 end, float fontSize) {
    UI::FlyingTextController::Settings settings;
    settings.startPos = start;
    settings.endPos = end;
    settings.fontSize = fontSize;
    return settings;
}

} // namespace

UIManager::UIManager(Services services) : Engine::Node(NAME), _services(services) {
    StretchToParent();
    BuildLayers();
}

// Defined here because the header only forward-declares UIFeedback, and destroying the unique_ptr
// to it needs the complete type.
UIManager::~UIManager() = default;

// Runs once, from the constructor, before anything can be registered. Orders climb from
// OVERLAY_ORDER: effects 39999, flying items 40000 to 40002, texts 40003, panels 40004, tutorials
// 40005, quit question 40006, launch cover 40007. A layer put in between must shift the ones above
// it.
void UIManager::BuildLayers() {
    auto& background = Add<Engine::Image>("Background");
    background.StretchToParent();
    background.SetColor(UI::UIArt::SCREEN_BACKGROUND);

    _screens = &Add<Engine::Node>("Screens");
    _screens->StretchToParent();
    // On a stretched node the size is a difference from the parent's, so this leaves out both
    // bars. The offset on the next line makes up for their unequal heights: with a navigation bar
    // of 150 the area shrinks by 260 and moves up by 20, leaving 110 free at the top and 150 at
    // the bottom.
    _screens->Size = {0, -(TOP_BAR_HEIGHT + NAVIGATION_HEIGHT)};
    _screens->AnchoredPosition = {0, (NAVIGATION_HEIGHT - TOP_BAR_HEIGHT) / 2};

    auto& topBar = Add<UI::UITutorialTab>("TopBar", "top_panel_tutorial", Engine::Vec2{0, 0},
                                          Engine::Vec2{0, TOP_BAR_HEIGHT + 20});
    topBar.AnchorMin = {0, 1};
    topBar.AnchorMax = {1, 1};
    topBar.Pivot = {0.5f, 1};
    topBar.Size = {0, TOP_BAR_HEIGHT};
    auto& topBackground = topBar.Add<Engine::Image>("Background");
    topBackground.StretchToParent();
    topBackground.SetSprite(UI::UIArt::RoundedRect(720, 110, 20, {0.13f, 0.14f, 0.19f, 1},
                                                   {0.09f, 0.1f, 0.13f, 1}, {0.28f, 0.31f, 0.4f, 1}, 3));
    _topBar = &topBar;

    // Far enough down to take the bar, the area of BARS_AREA_HEIGHT and a margin of 20 off the
    // bottom edge. HandleKeys compares the tab's position with its default one to tell whether the
    // bar is in place.
    const float hiddenBar = NAVIGATION_HEIGHT + UI::UINavigationPanel::BARS_AREA_HEIGHT + 20;
    auto& navigationTab = Add<UI::UITutorialTab>("NavigationTab", "navigation_panel_tutorial",
                                                 Engine::Vec2{0, 0}, Engine::Vec2{0, -hiddenBar});
    navigationTab.AnchorMin = {0, 0};
    navigationTab.AnchorMax = {1, 0};
    navigationTab.Pivot = {0.5f, 0};
    navigationTab.Size = {0, NAVIGATION_HEIGHT};
    _navigationPanel = &navigationTab.Add<UI::UINavigationPanel>();

    // Effects play just under the flying items, over the blocks and the screens.
    _pools = &Add<ObjectPoolManager>();
    _pools->SortingOrder = OVERLAY_ORDER - 1;
    // Comes after the pools because the feedback object is given a reference to them.
    _feedback = std::make_unique<UI::UIFeedback>(*this, *_pools);
    for (int i = 0; i < FLYING_ITEM_LAYERS; ++i) {
        // Array index 0 holds the layer named FlyingItems1, and GetFlyingItemsParent undoes this
        // shift by one.
        _flyingItemsParents[static_cast<size_t>(i)] =
            &AddLayer(*this, ("FlyingItems" + std::to_string(i + 1)).c_str(), OVERLAY_ORDER + i);
    }
    _caveDropFlyingTexts =
        &Add<UI::FlyingTextController>("CaveDropFlyingTexts", FlyingTexts({0, 0}, {0, 170}, 36));
    _caveDropFlyingTexts->AnchoredPosition = {0, 120};
    _chestDropFlyingTexts =
        &Add<UI::FlyingTextController>("ChestDropFlyingTexts", FlyingTexts({0, -60}, {0, 140}, 36));
    _moneyTabFlyingTexts =
        &Add<UI::FlyingTextController>("MoneyTabFlyingTexts", FlyingTexts({0, -70}, {0, 0}, 30));
    // A quarter of the width is the middle of the left half, where PlaceTab puts the money tab.
    // The vertical offset of -140 is the bar's 110 plus 30 below it.
    _moneyTabFlyingTexts->AnchorMin = _moneyTabFlyingTexts->AnchorMax = {0.25f, 1};
    _moneyTabFlyingTexts->AnchoredPosition = {0, -TOP_BAR_HEIGHT - 30};
    for (UI::FlyingTextController* texts :
         {_caveDropFlyingTexts, _chestDropFlyingTexts, _moneyTabFlyingTexts}) {
        texts->SortingOrder = OVERLAY_ORDER + FLYING_ITEM_LAYERS;
    }

    _panelsLayer = &AddLayer(*this, "Panels", OVERLAY_ORDER + FLYING_ITEM_LAYERS + 1);
    // A chest's result lines are read over the chests panel they come from.
    _chestDropFlyingTexts->SortingOrder = _panelsLayer->SortingOrder;
    // The texts now share their order with the panels layer, which was added after them, so they
    // must also come last among the siblings to be drawn over it.
    _chestDropFlyingTexts->SetAsLastSibling();
    _infoPanel = &AddPanel(std::make_unique<UI::UIInfoPanel>());
    _selectCountPanel = &AddPanel(std::make_unique<UI::UISelectCountPanel>());
    _tutorials = &AddLayer(*this, "Tutorials", OVERLAY_ORDER + FLYING_ITEM_LAYERS + 2);
    // The quit question sits above tutorials too: Esc may ask it at any time.
    Engine::Node& quitLayer = AddLayer(*this, "QuitLayer", OVERLAY_ORDER + FLYING_ITEM_LAYERS + 3);
    _quitPanel = &quitLayer.Add<UI::UIQuitPanel>();
    // The quit panel lives in its own layer and not under Panels, so it bypasses AddPanel and is
    // entered by hand in both lists, for Init and for HaveOverlayPanel.
    _panels.push_back(_quitPanel);
    _overlayPanels.push_back(_quitPanel);

    _launchGameFade = &Add<Engine::Image>("LaunchGameFade");
    _launchGameFade->StretchToParent();
    _launchGameFade->SortingOrder = OVERLAY_ORDER + FLYING_ITEM_LAYERS + 4;
    _launchGameFade->SetColor({0.03f, 0.03f, 0.05f, 1});
    // The cover takes pointer input while active, so nothing beneath it can be clicked before the
    // game is shown.
    _launchGameFade->SetRaycastTarget(true);
    _launchGameFade->SetActive(true);
}

void UIManager::PlaceScreen(NavigationButtonType type, std::unique_ptr<UI::UIScreenBase> screen) {
    UI::UIScreenBase*& slot = _screenByType[static_cast<size_t>(type)];
    if (slot != nullptr) {
        // Forgetting the old screen before it is destroyed keeps ShowPanel from later hiding a
        // dead node.
        if (_currentPanel == slot) {
            _currentPanel = nullptr;
        }
        slot->Destroy();
    }
    // Screens start hidden, and ShowPanel is what makes one visible. The slot keeps a plain
    // pointer, taken before ownership moves to the screens node.
    screen->SetActive(false);
    slot = screen.get();
    _screens->AddChild(std::move(screen));
}

// The caller stores the returned reference in _moneyTab or _experienceTab, which replaces the
// pointer to the destroyed tab.
UI::UIElement& UIManager::PlaceTab(std::unique_ptr<UI::UIElement> tab, bool left) {
    UI::UIElement* previous = left ? _moneyTab : _experienceTab;
    if (previous != nullptr) {
        previous->Destroy();
    }
    auto& half = *tab;
    // With a size of zero the anchors alone define the area: 0 to 0.5 of the width for the left
    // tab, 0.5 to 1 for the right, both over the full height.
    half.AnchorMin = {left ? 0.0f : 0.5f, 0};
    half.AnchorMax = {left ? 0.5f : 1.0f, 1};
    half.Size = {0, 0};
    half.AnchoredPosition = {0, 0};
    _topBar->AddChild(std::move(tab));
    return half;
}

void UIManager::PlacePanel(std::unique_ptr<UI::UIPanelBase> panel, bool overlay) {
    UI::UIPanelBase* raw = panel.get();
    _panelsLayer->AddChild(std::move(panel));
    // The order of this list is the order of initialisation, and also decides which panel
    // Panel<T>() finds first.
    _panels.push_back(raw);
    if (overlay) {
        _overlayPanels.push_back(raw);
    }
}

void UIManager::EnsureScreens() {
    // Indexed by the numeric value of NavigationButtonType, so the names must stay in the enum's
    // order. Each name also forms the node name and the text key, for example "CaveScreen" and
    // "Navigation/Cave".
    static constexpr const char* names[] = {"Shop", "Inventory", "Cave", "Upgrades", "Rebirth"};
    for (int i = 0; i < UI::NAVIGATION_BUTTON_COUNT; ++i) {
        const auto type = static_cast<NavigationButtonType>(i);
        if (Screen(type) != nullptr) {
            continue;
        }
        if (type == NavigationButtonType::Shop) {
            SetScreen(type, std::make_unique<UI::UIShopScreen>());
        } else {
            SetScreen(type, std::make_unique<UI::UIScreenFrame>(std::string(names[i]) + "Screen",
                                                                std::string("Navigation/") + names[i]));
        }
    }
}

void UIManager::Init(GameManager& gameManager, CaveController* caveController) {
    _gameManager = &gameManager;
    _caveController = caveController;
    gameManager._uiManager = this;
    _feedback->Init(gameManager);
    // Must precede the Init calls below, which use the screens without a null check.
    EnsureScreens();
    UI::TutorialScene::Build(*this);
    TutorialController::Ensure().Bind(gameManager, *this);
    UI::UITutorialTab::PlaceAll(*this, gameManager);

    for (NavigationButtonType type :
         {NavigationButtonType::Cave, NavigationButtonType::Rebirth, NavigationButtonType::Upgrades}) {
        Screen(type)->Init(gameManager, *this);
    }
    for (UI::UIElement* tab : {_experienceTab, _moneyTab}) {
        if (tab != nullptr) {
            tab->Init(gameManager, *this);
        }
    }
    InventoryScreen()->Init(gameManager, *this);
    ShopScreen()->Init(gameManager, *this);
    _infoPanel->Init(gameManager, *this);
    for (UI::UIPanelBase* panel : _panels) {
        // These two are skipped because they have their own places in the order, one before this
        // loop and one after it. An Init called here must not add a panel, since growing the list
        // would invalidate the loop.
        if (panel != _infoPanel && panel != _selectCountPanel) {
            panel->Init(gameManager, *this);
        }
    }
    _selectCountPanel->Init(gameManager, *this);
    _navigationPanel->Init(gameManager, *this);
}

void UIManager::ShowGame() {
    // Stops a fade still running from an earlier call, so that two tweens never work on the cover
    // together.
    if (_launchFade) {
        _launchFade->Kill();
    }
    _launchGameFade->SetActive(true);
    _launchFade = Tween::Fade(*_launchGameFade, 0, LAUNCH_FADE_TIME)->OnComplete([this] {
        // A fully transparent image would still catch clicks, so the cover has to be switched off
        // once the fade ends.
        _launchGameFade->SetActive(false);
    });
}

void UIManager::ShowPanel(UI::UIScreenBase& screen) {
    if (_currentPanel != nullptr) {
        _currentPanel->SetActive(false);
    }
    _currentPanel = &screen;
    screen.SetActive(true);
}

UI::UIScreenBase* UIManager::Screen(NavigationButtonType type) const {
    const auto index = static_cast<size_t>(type);
    // A value outside the enum's range gives null, as does a type with no screen yet.
    return index < _screenByType.size() ? _screenByType[index] : nullptr;
}

void UIManager::AddOverlayCheck(std::function<bool()> isOpen) {
    _overlayChecks.push_back(std::move(isOpen));
}

bool UIManager::HaveOverlayPanel() const {
    for (const UI::UIPanelBase* panel : _overlayPanels) {
        if (panel->IsOpened()) {
            return true;
        }
    }
    for (const auto& check : _overlayChecks) {
        if (check()) {
            return true;
        }
    }
    return false;
}

UI::UIPanelBase* UIManager::TopmostOpenPanel() const {
    if (_quitPanel->IsOpened()) {
        return _quitPanel;
    }
    // Walks the children from last to first, as later siblings are drawn on top. It looks at the
    // layer and not at _overlayPanels, so Esc also reaches panels added with overlay = false.
    const auto& children = _panelsLayer->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (auto* panel = dynamic_cast<UI::UIPanelBase*>(it->get()); panel != nullptr && panel->IsOpened()) {
            return panel;
        }
    }
    return nullptr;
}

void UIManager::OpenSelectCountPanel(int minCount, int maxCount, std::function<void(int)> onSelected) {
    _selectCountPanel->Open(minCount, maxCount, std::move(onSelected));
}

Engine::Node& UIManager::GetFlyingItemsParent(int layer) const {
    // Layers count from 1: 1 maps to index 0 and 3 to index 2, while 0 and 4 throw.
    if (layer < 1 || layer > FLYING_ITEM_LAYERS) {
        throw std::out_of_range("flying items layer " + std::to_string(layer) + " is not in 1.." +
                                std::to_string(FLYING_ITEM_LAYERS));
    }
    return *_flyingItemsParents[static_cast<size_t>(layer - 1)];
}

void UIManager::ButtonClickSound() {
    // Stays silent before Init and while no game state exists. The order of the tests matters,
    // because GameState() is read only after HasGameState() has confirmed there is one.
    if (_gameManager == nullptr || !_gameManager->HasGameState() || !_gameManager->GameState().SoundsIsOn) {
        return;
    }
    _feedback->PlaySound(_gameManager->SoundData().GetButtonClick(_feedback->EffectRandom()));
}

void UIManager::TaskCompleted(const std::string& taskName) {
    if (_taskCompleted) {
        _taskCompleted(taskName);
    }
}

void UIManager::SetTaskCompletedHandler(std::function<void(const std::string&)> handler) {
    _taskCompleted = std::move(handler);
}

void UIManager::SetBlockTapHook(std::function<void()> tap) {
    _blockTap = std::move(tap);
}

void UIManager::OpenEye() {
    if (_eye != nullptr) {
        _eye->SetState(true);
    }
}

bool UIManager::ShownOnceEyeOpens(const Engine::Node& node) const {
    for (const Engine::Node* at = &node; at != nullptr; at = at->Parent()) {
        // Each hidden node on the way up to the root must be one that the closed eye hides. A
        // single node hidden for another reason, or a missing or already open eye, makes the
        // answer false.
        if (!at->ActiveSelf() && (_eye == nullptr || _eye->IsOpened() || !_eye->Hides(*at))) {
            return false;
        }
    }
    // Being active is not enough: a node that is not attached to a runtime does not count as
    // shown.
    return node.GetRuntime() != nullptr;
}

void UIManager::Update(float dt) {
    Engine::Node::Update(dt);
    if (_gameManager != nullptr) {
        HandleKeys();
    }
}

void UIManager::OnEscape() {
    if (UI::UIPanelBase* panel = TopmostOpenPanel()) {
        // A panel that cannot be interacted with at the moment stays open but still uses up the
        // key, so Esc neither closes a panel beneath it nor asks the quit question.
        if (panel->EffectiveInteractable()) {
            panel->Close();
        }
        return;
    }
    // An open pop-up that is not a panel (a chest opening) finishes by itself first.
    if (!HaveOverlayPanel()) {
        _quitPanel->Open();
    }
}

bool UIManager::InputLockedByTutorial() const {
    const TutorialController* controller = TutorialController::Instance();
    return controller != nullptr && controller->TutorialPlaying;
}

// The order of the checks sets the priority. Esc works even under overlays and tutorials, an open
// overlay blocks all other keys, and a tutorial blocks the digits and the gamepad trigger.
void UIManager::HandleKeys() {
    Engine::Runtime* runtime = GetRuntime();
    if (runtime == nullptr) {
        return;
    }
    Engine::Input& input = runtime->GetInput();
    if (input.IsKeyPressedThisFrame(Engine::Key::Escape)) {
        OnEscape();
        return;
    }
    if (HaveOverlayPanel()) {
        return;
    }
    // On the cave screen Space belongs to the block, also while a tutorial holds the input: mining with
    // Space never presses the focused button instead.
    const bool onCave = _currentPanel == CaveScreen();
    if (onCave && input.IsKeyPressedThisFrame(Engine::Key::Space)) {
        // The key is used up even when no tap follows, which is what keeps it from the focused
        // button during a tutorial.
        input.UseKey(Engine::Key::Space);
        if (_blockTap && !InputLockedByTutorial()) {
            _blockTap();
        }
    }
    if (InputLockedByTutorial()) {
        return;
    }
    static constexpr Engine::Key digits[] = {Engine::Key::Digit1, Engine::Key::Digit2, Engine::Key::Digit3,
                                             Engine::Key::Digit4, Engine::Key::Digit5};
    // When the bar's parent is not a tutorial tab it cannot have been slid away, so it counts as
    // shown.
    const auto* navigationTab = dynamic_cast<const UI::UITutorialTab*>(_navigationPanel->Parent());
    const bool barShown =
        navigationTab == nullptr || navigationTab->AnchoredPosition == navigationTab->DefaultPos();
    for (int i = 0; i < UI::NAVIGATION_BUTTON_COUNT; ++i) {
        if (!input.IsKeyPressedThisFrame(digits[i])) {
            continue;
        }
        // The digit's index is the enum value, so Digit1 picks the button with value 0. The lowest
        // digit pressed in a frame wins, and it ends the handling even if its button cannot be
        // used now.
        UI::UINavigationButton& button = _navigationPanel->Button(static_cast<NavigationButtonType>(i));
        if (barShown && button.IsInteractableNow()) {
            _navigationPanel->OnSelectButton(button, false);
        }
        return;
    }
    if (onCave && input.IsKeyPressedThisFrame(Engine::Key::GamepadTrigger) && _blockTap) {
        _blockTap();
    }
}

} // namespace Brannok
