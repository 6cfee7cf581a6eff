/*
 * Builds the cave view with its block, pickaxe, buttons and bars, and keeps it in step with the
 * game. The constructor only creates nodes; Init then takes the managers, connects clicks and
 * block taps to the panels and the cave controller, starts the timers and moves the two bars into
 * the navigation panel. After that, control comes in through clicks, through the timers advanced
 * in Update, and through game events that are heard only while the screen is shown. Because those
 * events are missed while it is hidden, OnShown reads the pickaxe, boosters and experience afresh.
 * Until Init has set the game manager, Update and OnShown do no more than their base class part.
 */
#include "ui/cave/UICaveScreen.h"

#include <algorithm>

#include "content/BoosterItemData.h"
#include "content/GameContent.h"
#include "content/GameData.h"
#include "content/SoundData.h"
#include "core/GameManager.h"
#include "mining/CaveController.h"
#include "mining/Pickaxe.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Log.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Random.h"
#include "platform/engine/Task.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "platform/tween/Tween.h"
#include "services/BackendManager.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/cave/UIBlockHealthBar.h"
#include "ui/cave/UIBlockTapArea.h"
#include "ui/cave/UIBoosterNotification.h"
#include "ui/cave/UICaveDepthBar.h"
#include "ui/cave/UIEye.h"
#include "ui/cave/UINextLevelAnimation.h"
#include "ui/cave/UIQuickSlotsTab.h"
#include "ui/caves/CaveActions.h"
#include "ui/caves/UICaveSelectionPanel.h"
#include "ui/chests/UIChestsPanel.h"
#include "ui/effects/UIFeedback.h"
#include "ui/gifts/UIBonusBox.h"
#include "ui/gifts/UIGiftPanel.h"
#include "ui/keys/UIChangeKeyPanel.h"
#include "ui/keys/UIKeysPanel.h"
#include "ui/navigation/UINavigationPanel.h"
#include "ui/tasks/UITasksPanel.h"
#include "ui/tutorials/TutorialController.h"
#include "ui/tutorials/UITutorialTab.h"

namespace Brannok::UI {

namespace {

// The block, its tap area, the particle anchor and the zone kept free of bonus boxes are all
// placed from this point, so they move together.
constexpr Engine::Vec2 BLOCK_CENTRE{0, 60};
// The key strip sits on the left below the booster notifications, its buttons on the right below the caves
// button; before their tutorials they wait off screen.
constexpr Engine::Vec2 KEYS_STRIP_POSITION{-290, 70};
constexpr Engine::Vec2 CHESTS_BUTTON_POSITION{245, 260};
constexpr Engine::Vec2 CHANGE_KEY_BUTTON_POSITION{245, 172};
// Tabs on the right wait at this x and those on the left at its negative. The wider quick slots
// and depth bar go further out, to -720 and -1240.
constexpr float OFF_SCREEN_X = 620;
constexpr Engine::Vec2 KEYS_BUTTON_SIZE{190, 76};
// The cave list button, the quick slots and the eye stay off screen until their tutorials too, and so does
// the depth bar above the navigation buttons.
constexpr Engine::Vec2 CAVES_BUTTON_POSITION{255, 440};
constexpr Engine::Vec2 QUICK_SLOTS_POSITION{-110, -370};
constexpr Engine::Vec2 QUICK_SLOTS_TAB_POSITION{-142, -346};
constexpr Engine::Vec2 QUICK_SLOTS_TAB_SIZE{430, 116};
constexpr Engine::Vec2 EYE_POSITION{300, -380};
constexpr Engine::Vec2 DEPTH_BAR_POSITION{0, -12};

// Searches the player state afresh on each call, so the answer follows a replaced game state.
bool Completed(const GameManager& gameManager, const std::string& id) {
    const auto& done = gameManager.GameState().PlayerState.CompletedTutorialsIds;
    return std::find(done.begin(), done.end(), id) != done.end();
}

// Swings the scale between two absolute values, spending half seconds on each leg, and repeats
// forever. The caller has to keep the handle and kill it, and should set the scale to 1 first,
// since the first leg starts from whatever scale the node has.
Tween::TweenHandle Pulse(Engine::Node& node, float up, float down, float half, Tween::Ease ease) {
    auto sequence = Tween::NewSequence();
    sequence->Append(Tween::Scale(node, up, half)->SetEase(ease));
    sequence->Append(Tween::Scale(node, down, half)->SetEase(ease));
    sequence->SetLoops(-1);
    return sequence;
}

} // namespace

UICaveScreen::UICaveScreen(CaveActions& actions) : UIScreenBase(NAME), _actions(actions) {
    BuildHud();
}

UICaveScreen::~UICaveScreen() = default;

// Labels are created empty here because the localization comes with the UI manager; Init fills
// them in.
void UICaveScreen::BuildHud() {
    auto& background = Add<Engine::Image>("Background");
    background.StretchToParent();
    background.Size = {-16, -16};
    background.SetColor({0.14f, 0.12f, 0.11f, 1});

    _blocksParent = &Add<Engine::Node>("Blocks");
    _blocksParent->AnchoredPosition = BLOCK_CENTRE;
    _blocksParent->Size = {300, 300};
    _blockImage = &Add<UIBlockTapArea>();
    _blockImage->AnchoredPosition = BLOCK_CENTRE;
    // Larger than the 300 by 300 block node, so a tap just beside the block still counts.
    // BonusBoxPosition repeats this size as 190 on either side of the centre, and the two must
    // change together.
    _blockImage->Size = {380, 380};
    _blockParticleSpawnAnchor = &Add<Engine::Node>("BlockParticleSpawnAnchor");
    _blockParticleSpawnAnchor->AnchoredPosition = BLOCK_CENTRE;

    _pickaxeImg = &Add<Engine::Image>("Pickaxe");
    _pickaxeImg->Size = {190, 190};
    // Rotation turns about this off-centre point, which makes the hit look like a swing rather
    // than a spin.
    _pickaxeImg->Pivot = {0.8f, 0.2f};
    _pickaxeImg->AnchoredPosition = {250, -80};
    _pickaxeImg->Rotation = 10;
    Tween::RegisterTrigger(*_pickaxeImg, "Hit", [this] {
        auto swing = Tween::NewSequence();
        // A hit can arrive while the last swing is still running, so the angle goes back to rest
        // first. The swing then takes 0.18 seconds in all and ends on the same 10 degrees.
        _pickaxeImg->Rotation = 10;
        swing->Append(Tween::Rotate(*_pickaxeImg, 45, 0.06f)->SetEase(Tween::Ease::OutQuad));
        swing->Append(Tween::Rotate(*_pickaxeImg, 10, 0.12f)->SetEase(Tween::Ease::OutQuad));
        return Tween::TweenHandle(swing);
    });

    _tapTutorialText = &UIBuilder::AddText(*this, "TapHint", "", {0, -170}, {420, 60}, 40, UIArt::GOLD, true);
    _tapTutorialText->SetActive(false);

    _upCaveBtn = &UIBuilder::AddButton(*this, "UpCaveButton", "", {0, -250}, {300, 90}, UIArt::BUTTON_GREEN);
    Tween::RegisterTrigger(*_upCaveBtn, "Show", [this] {
        _upCaveBtn->Scale = {0.2f, 0.2f};
        return Tween::Scale(*_upCaveBtn, 1.0f, 0.35f)->SetEase(Tween::Ease::OutQuad);
    });
    _upCaveBtn->SetActive(false);

    auto& hud = Add<Engine::Node>("Hud");
    hud.StretchToParent();
    // The tab is given its tutorial's id, its normal place and its waiting place. Both places
    // share the same y, so they differ only sideways.
    auto& cavesTab = hud.Add<UITutorialTab>("CavesTab", "cave_upgrade_tutorial", CAVES_BUTTON_POSITION,
                                            Engine::Vec2{OFF_SCREEN_X, CAVES_BUTTON_POSITION.y});
    cavesTab.Size = {170, 76};
    _cavesBtn = &UIBuilder::AddButton(cavesTab, "CavesButton", "", {0, 0}, {170, 76}, UIArt::BUTTON_BLUE);
    BuildTasksButton(hud);
    // This button has no tutorial tab: it stays inactive until the gift timer in Update falls due.
    _giftBtn = &UIBuilder::AddButton(hud, "GiftButton", "", {255, 84}, {150, 70}, UIArt::BUTTON_RED);
    _giftBtn->SetActive(false);
    BuildKeysHud(hud);
    // The tab holds the slots, their toggle and its caption above it (what the tutorial frames).
    auto& quickSlots =
        hud.Add<UITutorialTab>("QuickSlots", "quick_slots_tab_tutorial", QUICK_SLOTS_TAB_POSITION,
                               Engine::Vec2{-OFF_SCREEN_X - 100, QUICK_SLOTS_TAB_POSITION.y});
    _quickSlotsTab = &quickSlots.Add<UIQuickSlotsTab>();
    // Both constants are positions in the hud, but the slots are a child of the tab, so they need
    // the difference: (-110, -370) minus (-142, -346) gives (32, -24).
    _quickSlotsTab->AnchoredPosition = QUICK_SLOTS_POSITION - QUICK_SLOTS_TAB_POSITION;
    quickSlots.Size = QUICK_SLOTS_TAB_SIZE;
    _boosterNotificationParent = &hud.Add<Engine::Node>("BoosterNotifications");
    _boosterNotificationParent->AnchoredPosition = {-255, 440};

    _bonusBox = &Add<UIBonusBox>();

    auto& eyeTab = Add<UITutorialTab>("EyeTab", "eye_button_tutorial", EYE_POSITION,
                                      Engine::Vec2{OFF_SCREEN_X, EYE_POSITION.y});
    _eye = &eyeTab.Add<UIEye>();
    eyeTab.Size = _eye->Size;
    // Only the hud node is handed to the eye. The block, the pickaxe, the level-up button, the
    // bonus box and the eye itself hang directly on the screen and are not part of it.
    _eye->AddHideElement(hud);

    _nextLevelAnimation = &Add<UINextLevelAnimation>();

    // The health bar and the depth bar tab are children of this screen only until Init moves them.
    _healthBar = &Add<UIBlockHealthBar>(Engine::Vec2{600, 20});
    // Depth counts only from the first rebirth on; until its tutorial the bar waits off screen.
    _depthBarTab = &Add<UITutorialTab>("DepthBarTab", "depth_bar_tutorial", DEPTH_BAR_POSITION,
                                       Engine::Vec2{-2 * OFF_SCREEN_X, DEPTH_BAR_POSITION.y});
    _depthBar = &_depthBarTab->Add<UICaveDepthBar>(Engine::Vec2{680, 62});
    _depthBarTab->Size = _depthBar->Size;
}

// The key strip and the chests button carry the same tutorial id, so they depend on one tutorial,
// while the change-key button has its own.
void UICaveScreen::BuildKeysHud(Engine::Node& hud) {
    auto& keysTab = hud.Add<UITutorialTab>("KeysTab", "key_panel_tutorial", KEYS_STRIP_POSITION,
                                           Engine::Vec2{-OFF_SCREEN_X, KEYS_STRIP_POSITION.y});
    _keysPanel = &keysTab.Add<UIKeysPanel>();
    keysTab.Size = _keysPanel->Size;
    auto& chestsTab = hud.Add<UITutorialTab>("ChestsTab", "key_panel_tutorial", CHESTS_BUTTON_POSITION,
                                             Engine::Vec2{OFF_SCREEN_X, CHESTS_BUTTON_POSITION.y});
    chestsTab.Size = KEYS_BUTTON_SIZE;
    _chestsBtn =
        &UIBuilder::AddButton(chestsTab, "ChestsButton", "", {0, 0}, KEYS_BUTTON_SIZE, UIArt::BUTTON_GREEN);
    auto& changeKeyTab =
        hud.Add<UITutorialTab>("ChangeKeyTab", "change_key_tutorial", CHANGE_KEY_BUTTON_POSITION,
                               Engine::Vec2{OFF_SCREEN_X, CHANGE_KEY_BUTTON_POSITION.y});
    changeKeyTab.Size = KEYS_BUTTON_SIZE;
    _changeKeyBtn = &UIBuilder::AddButton(changeKeyTab, "ChangeKeyButton", "", {0, 0}, KEYS_BUTTON_SIZE,
                                          UIArt::BUTTON_BLUE);
}

// Looks the panel up once and keeps the pointer in the click handler, so the panel must be
// registered before Init runs and must outlive the button. Without a panel the button is switched
// off and gets neither text nor handler.
void UICaveScreen::WireChestsButton() {
    auto* panel = _uiManager->Panel<UIChestsPanel>();
    _chestsBtn->SetActive(panel != nullptr);
    if (panel == nullptr) {
        return;
    }
    // The cast is unchecked: the button's label has to be a child named "Text" of type
    // Engine::Text.
    static_cast<Engine::Text*>(_chestsBtn->Find("Text"))
        ->SetText(_uiManager->GetLocalization().Translate("Keys/chests_button"));
    _buttonSubscriptions.Add(_chestsBtn->onClick.Subscribe([this, panel] {
        PlayClick();
        panel->Open();
    }));
}

// Follows the same rule as the chests button: with no panel registered by the time of Init, the
// button stays off.
void UICaveScreen::WireChangeKeyButton() {
    auto* panel = _uiManager->Panel<UIChangeKeyPanel>();
    _changeKeyBtn->SetActive(panel != nullptr);
    if (panel == nullptr) {
        return;
    }
    auto* label = static_cast<Engine::Text*>(_changeKeyBtn->Find("Text"));
    label->SetText(_uiManager->GetLocalization().Translate("Keys/change_key_button"));
    label->SetFontSize(26);
    _buttonSubscriptions.Add(_changeKeyBtn->onClick.Subscribe([this, panel] {
        PlayClick();
        panel->Open();
    }));
}

void UICaveScreen::BuildTasksButton(Engine::Node& hud) {
    // The waiting x is written out here as 560, so changing OFF_SCREEN_X does not move this tab.
    auto& tab =
        hud.Add<UITutorialTab>("TasksTab", "tasks_tutorial", Engine::Vec2{255, 355}, Engine::Vec2{560, 355});
    tab.Size = {170, 76};
    _tasksBtn = &UIBuilder::AddButton(tab, "TasksButton", "", {0, 0}, {170, 76}, UIArt::BUTTON_BLUE);
}

// Unlike the chests button, this one looks for its panel at each click. It stays visible without a
// panel, and a click then only plays the sound.
void UICaveScreen::WireTasksButton() {
    static_cast<Engine::Text*>(_tasksBtn->Find("Text"))
        ->SetText(_uiManager->GetLocalization().Translate("Tasks/button"));
    _buttonSubscriptions.Add(_tasksBtn->onClick.Subscribe([this] {
        PlayClick();
        if (auto* panel = _uiManager->Panel<UITasksPanel>()) {
            panel->Open();
        }
    }));
}

// The order matters: the manager pointers are set first because the helpers called below read
// them. It is meant to run once, as it takes the bars away from this node and adds subscriptions.
void UICaveScreen::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    _caveController = uiManager.GetCaveController();
    _keysPanel->Init(gameManager);
    // The waits have to be loaded before the timers start, since Start is given them. The timers
    // are created here, not in the constructor, because they draw on the UI manager's random
    // source.
    ApplyGiftTimers();
    _timers.emplace(uiManager.GetRandom());
    _timers->Start(Waits());
    _bonusBox->Init(gameManager, uiManager);
    _quickSlotsTab->Initialize(gameManager, uiManager);
    TranslateTexts(uiManager.GetLocalization());

    // The bars live above the navigation buttons.
    Engine::Node& bars = uiManager.NavigationPanel().BarsArea();
    // Ownership passes from this screen to the bars area, while the raw member pointers keep
    // pointing at the same nodes. Hiding the screen no longer reaches the bars, which is why
    // OnShown and OnHidden show and hide them explicitly.
    auto movedHealth = RemoveChild(*_healthBar);
    auto movedDepth = RemoveChild(*_depthBarTab);
    bars.AddChild(std::move(movedHealth));
    bars.AddChild(std::move(movedDepth));
    _healthBar->AnchoredPosition = {0, 32};
    _depthBar->Init(gameManager, uiManager);

    // With no controller the tap area's callbacks stay empty and no tap hook is set. The lambdas
    // hold the bare pointer, so the controller must outlive them.
    if (_caveController != nullptr) {
        CaveController* controller = _caveController;
        _blockImage->onPress = [controller](const Engine::PointerEvent& e) { controller->OnPointerDown(e); };
        _blockImage->onRelease = [controller](const Engine::PointerEvent& e) { controller->OnPointerUp(e); };
        _blockImage->onClick = [controller](const Engine::PointerEvent& e, int touches) {
            controller->OnBlockClick(e, touches);
        };
        // Lets other code mine the block without a real touch: it makes up a click with one
        // finger, pressed and released at the same point on the tap area.
        uiManager.SetBlockTapHook([this, controller] {
            Engine::PointerEvent tap;
            tap.position = tap.pressPosition = _blockImage->WorldPivot();
            controller->OnBlockClick(tap, 1);
        });
    }
    uiManager.SetEye(*_eye);

    _buttonSubscriptions.Add(_cavesBtn->onClick.Subscribe([this] {
        PlayClick();
        if (auto* panel = _uiManager->Panel<UICaveSelectionPanel>()) {
            panel->Open();
        }
    }));
    // Unlocks the cave through the selection panel without opening it, and plays no click sound
    // here.
    _buttonSubscriptions.Add(_upCaveBtn->onClick.Subscribe([this] {
        if (auto* panel = _uiManager->Panel<UICaveSelectionPanel>()) {
            panel->UnlockCave();
        }
    }));
    _buttonSubscriptions.Add(_giftBtn->onClick.Subscribe([this] { OnTakeGift(); }));
    WireChestsButton();
    WireChangeKeyButton();
    WireTasksButton();

    // The tutorial controller is created only when there is a runtime. Without one, the tap hint
    // can still be taken away by a replaced game state.
    if (GetRuntime() != nullptr) {
        _tutorialCompleted = TutorialController::Ensure().onTutorialCompleted.Subscribe(
            [this](std::string id) { OnTutorialCompleted(id); });
    }
    // The player level-up allows the gift once a second cave is open.
    gameManager.CaveProgression.AllowCaveGift = [this] { CanShowGift = true; };
    UpdateBoostersNotifications();
    if (!Completed(gameManager, "top_panel_tutorial")) {
        ShowTapHint();
    }
    // The hook above reports only caves opened from now on, so a loaded state that already has two
    // or more caves is allowed its gift here.
    CanShowGift = gameManager.GameState().PlayerState.CaveStates.size() > 1;
    // Kept with the button subscriptions rather than the shown ones, so a replaced state is
    // handled even while the screen is hidden.
    _buttonSubscriptions.Add(gameManager.onGameStateReplaced.Subscribe([this] { OnGameStateReplaced(); }));
}

// The scale is reset because finishing the tutorial shrinks the hint to 0. The old pulse handle is
// overwritten, so a caller must kill a running pulse beforehand.
void UICaveScreen::ShowTapHint() {
    _tapTutorialText->SetActive(true);
    _tapTutorialText->Scale = {1, 1};
    _tapHintPulse = Pulse(*_tapTutorialText, 1.15f, 0.95f, 0.175f, Tween::Ease::Linear);
}

void UICaveScreen::OnGameStateReplaced() {
    // As at start: no gift waiting, the gift's clock from zero, allowed once a second cave is open.
    CanShowGift = _gameManager->GameState().PlayerState.CaveStates.size() > 1;
    _timers->ResetGift();
    _giftBtn->SetActive(false);
    // The handle is empty until the first gift has been offered.
    if (_giftPulse) {
        _giftPulse->Kill();
    }
    const bool hint = !Completed(*_gameManager, "top_panel_tutorial");
    // Acts only when the wanted state differs from the one on screen, so a hint that stays visible
    // keeps its running pulse and no second one is started on top.
    if (hint != _tapTutorialText->ActiveSelf()) {
        if (_tapHintPulse) {
            _tapHintPulse->Kill();
        }
        if (hint) {
            ShowTapHint();
        } else {
            _tapTutorialText->SetActive(false);
        }
    }
}

// Covers the texts owned directly by this screen; the chests, change-key and tasks labels are set
// where those buttons are wired.
void UICaveScreen::TranslateTexts(const Localization::Localization& localization) {
    _tapTutorialText->SetText(localization.Translate("CaveScreen/tap_the_block"));
    UIBuilder::SetLabel(*_upCaveBtn, localization.Translate("CaveScreen/level_up"));
    UIBuilder::SetLabel(*_cavesBtn, localization.Translate("CaveScreen/caves"));
    UIBuilder::SetLabel(*_giftBtn, localization.Translate("CaveScreen/gift"));
    _nextLevelAnimation->SetText(localization.Translate("CaveScreen/new_cave_opened"));
}

void UICaveScreen::Update(float dt) {
    UIScreenBase::Update(dt);
    if (_gameManager == nullptr) {
        return;
    }
    // The waits and both conditions are passed anew each frame, so a tutorial finished or a cave
    // opened in the meantime counts from the next frame. A bonus box and a gift may fall due
    // together.
    const CaveScreenTimers::Due due =
        _timers->Advance(dt, Waits(), Completed(*_gameManager, "cave_upgrade_tutorial"), CanShowGift);
    if (due.bonusBox) {
        ShowBonusBox();
    }
    if (due.gift) {
        _giftBtn->SetActive(true);
        // An earlier pulse may have been killed at any scale between 0.95 and 1.15, so the new one
        // starts from 1.
        _giftBtn->Scale = {1, 1};
        _giftPulse = Pulse(*_giftBtn, 1.15f, 0.95f, 0.25f, Tween::Ease::OutSine);
    }
}

void UICaveScreen::OnTakeGift() {
    PlayClick();
    if (auto* panel = _uiManager->Panel<UIGiftPanel>()) {
        panel->Open();
    }
    // Runs whether or not a gift panel was found, so a click always uses up the waiting gift and
    // removes the button.
    _timers->GiftTaken();
    _giftBtn->SetActive(false);
    if (_giftPulse) {
        _giftPulse->Kill();
    }
}

CaveScreenTimers::Waits UICaveScreen::Waits() const {
    // The values are matched by position: gift wait, shortest bonus box wait, longest bonus box
    // wait. Swapping them would still compile.
    return {_timeToShowGift, _timeToShowBonusBoxMin, _timeToShowBonusBoxMax};
}

void UICaveScreen::ApplyGiftTimers() {
    const SceneData& scene = _gameManager->Content().Scene();
    _timeToShowGift = scene.TimeToShowGift;
    _timeToShowBonusBoxMin = scene.TimeToShowBonusBoxMin;
    _timeToShowBonusBoxMax = scene.TimeToShowBonusBoxMax;
}

// Draws random centres until one lies outside the blocked rectangles, giving up after 32 tries.
// Growing each rectangle by half the box lets a test of the centre alone keep the whole box clear.
Engine::Vec2 UICaveScreen::BonusBoxPosition() {
    Engine::Random& random = _uiManager->GetRandom();
    const float half = UIBonusBox::SIZE / 2;
    // The block's tap area, the right-hand buttons and the bottom row, each grown by half the box.
    const Engine::Rect blocked[] = {
        {BLOCK_CENTRE.x - 190 - half, BLOCK_CENTRE.y - 190 - half, 380 + 2 * half, 380 + 2 * half},
        {160 - half, 210 - half, 200 + 2 * half, 300 + 2 * half},
        {-360, -510, 720, 180 + half},
    };
    const auto free = [&](Engine::Vec2 p) {
        return std::none_of(std::begin(blocked), std::end(blocked),
                            [&](const Engine::Rect& r) { return r.Contains(p); });
    };
    for (int attempt = 0; attempt < 32; ++attempt) {
        const Engine::Vec2 spot{static_cast<float>(random.Range(-275, 275)),
                                static_cast<float>(random.Range(-430, 430))};
        if (free(spot)) {
            return spot;
        }
    }
    // The fixed spot, up and to the left of the block, bounds the search; it is returned without
    // being tested.
    return {-230, 330};
}

void UICaveScreen::ShowBonusBox() {
    _bonusBox->AnchoredPosition = BonusBoxPosition();
    _bonusBox->Show();
}

void UICaveScreen::OnShown() {
    UIScreenBase::OnShown();
    if (_gameManager == nullptr) {
        return;
    }
    StartTask(TryShowTutorialLater());
    // Each of these steps runs on its own: one that fails is reported and the others still run.
    RunReported(
        "2", [this] { return std::string("GameManager null: ") + (_gameManager ? "False" : "True"); },
        [this] { SubscribeWhileShown(); });
    RunReported(
        "3",
        [this] {
            return _uiManager == nullptr ? std::string("UIManager null")
                                         : std::string("UIManager null: False : NavigationPanel null: False");
        },
        [this] {
            _healthBar->Show();
            _depthBar->Show();
        });
    UpdatePickaxeIcon();
    UpdateBoostersNotifications();
    RunReported(
        "4", [] { return std::string(); },
        [this] {
            const PlayerState& player = _gameManager->GameState().PlayerState;
            // Cave levels count from 1: with 3 caves, level 3 is the last. The check comes first
            // so that no experience goal is asked for when there is no next cave.
            const bool lastCave = player.CaveLevel >= static_cast<int>(_gameManager->Caves().size());
            // OnHidden switched the button off, so showing it again is no news and runs without
            // animation or sound.
            ShowUpCaveButton(!lastCave && player.Experience >= _actions.GetExperienceCountToNextLevel(),
                             false);
        });
}

void UICaveScreen::SubscribeWhileShown() {
    _shownSubscriptions.Add(
        _gameManager->onExperienceChanged.Subscribe([this](int count) { OnExperienceChanged(count); }));
    if (_gameManager->Pickaxe != nullptr) {
        _shownSubscriptions.Add(
            _gameManager->Pickaxe->onSpeedChanged.Subscribe([this] { UpdatePickaxeIcon(); }));
    }
    _shownSubscriptions.Add(
        _gameManager->onActiveBoostersChanged.Subscribe([this] { UpdateBoostersNotifications(); }));
}

// The context is evaluated only after a failure, so it describes the state at that moment. Only
// exceptions derived from std::exception are caught; others pass through and stop the remaining
// steps.
void UICaveScreen::RunReported(const char* step, const std::function<std::string()>& context,
                               const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        const std::string state = context();
        // An empty context also drops the separator: an error "x" in step 4 is reported as "x",
        // and in step 2 as "GameManager null: False : x".
        const std::string what = (state.empty() ? "" : state + " : ") + error.what();
        if (_gameManager != nullptr) {
            _gameManager->Services().backend.Report("UICaveScreen", step, what);
        } else {
            Engine::Log::Error("UICaveScreen : " + std::string(step) + " : " + what);
        }
    }
}

void UICaveScreen::OnHidden() {
    // Cleared first, so nothing raised by the hiding below comes back to this screen's handlers.
    _shownSubscriptions.Clear();
    _healthBar->Hide();
    _depthBar->Hide();
    _upCaveBtn->SetActive(false);
    // Deactivated notifications forget their boosters, so OnShown has to set them all again.
    for (UIBoosterNotification* notification : _boosterNotifications) {
        notification->SetActive(false);
    }
    UIScreenBase::OnHidden();
}

// The screen may be hidden again during the short wait, so TryShowTutorial checks that it is still
// active.
Engine::Task UICaveScreen::TryShowTutorialLater() {
    co_await Engine::Wait(0.02f);
    TryShowTutorial();
}

bool UICaveScreen::SoundsOn() const {
    return _gameManager != nullptr && _gameManager->GameState().SoundsIsOn;
}

void UICaveScreen::PlayClick() {
    if (_uiManager != nullptr) {
        _uiManager->ButtonClickSound();
    }
}

void UICaveScreen::ShowUpCaveButton(bool show, bool animate) {
    // Must be read before SetActive. Otherwise each experience gain above the goal would replay
    // the animation and the sound.
    const bool appeared = show && !_upCaveBtn->ActiveSelf();
    _upCaveBtn->SetActive(show);
    if (appeared && animate) {
        _upCaveBtn->SetTrigger("Show");
        if (SoundsOn() && ActiveInHierarchy()) {
            _uiManager->Feedback().PlaySound(_gameManager->SoundData().LevelUp);
        }
    }
}

// With a goal of 100, a count of 99 hides the button, 100 brings it up with its animation, and 101
// leaves it as it is.
void UICaveScreen::OnExperienceChanged(int count) {
    const PlayerState& player = _gameManager->GameState().PlayerState;
    if (player.CaveLevel >= static_cast<int>(_gameManager->Caves().size())) {
        ShowUpCaveButton(false, false);
        return;
    }
    ShowUpCaveButton(count >= _actions.GetExperienceCountToNextLevel(), true);
}

void UICaveScreen::UpdatePickaxeIcon() {
    _pickaxeImg->SetSprite(UIArt::PickaxeSprite(_gameManager->GameData().PickaxeSprites,
                                                _gameManager->PickaxeState().DamageLevel));
}

void UICaveScreen::OnTutorialCompleted(const std::string& id) {
    if (id != "top_panel_tutorial" || !_tapTutorialText->ActiveSelf()) {
        return;
    }
    // The pulse and the shrinking both write the scale, so the endless one has to stop first.
    if (_tapHintPulse) {
        _tapHintPulse->Kill();
    }
    Tween::Scale(*_tapTutorialText, 0.0f, 0.25f)->OnComplete([this] { _tapTutorialText->SetActive(false); });
}

void UICaveScreen::TryShowTutorial() {
    // Uses the existing controller only; unlike Init, this does not create one.
    TutorialController* tutorials = TutorialController::Instance();
    if (tutorials != nullptr && ActiveInHierarchy()) {
        tutorials->TryShowCaveScreenTutorials(_actions.GetExperienceCountToNextLevel());
    }
}

// Adds notifications until the index exists and keeps them for reuse. Asking for index 2 on an
// empty list creates three, at y 0, -80 and -160. The parent node owns them and the list only
// points to them.
void UICaveScreen::EnsureNotification(std::size_t index) {
    while (_boosterNotifications.size() <= index) {
        auto& notification = _boosterNotificationParent->Add<UIBoosterNotification>(*_gameManager, _actions);
        notification.AnchoredPosition = {0, -80.0f * static_cast<float>(_boosterNotifications.size())};
        _boosterNotifications.push_back(&notification);
    }
}

void UICaveScreen::UpdateBoostersNotifications() {
    if (_gameManager == nullptr) {
        return;
    }
    // Setting a notification may end its booster, which changes the list and asks for this again: that
    // request is answered by one more pass over the new list once this pass is done.
    if (_updatingBoosters) {
        _boostersChangedMeanwhile = true;
        return;
    }
    _updatingBoosters = true;
    do {
        // Cleared before the pass so that a request made during it is not lost. If the first of
        // two boosters has run out, pass one ends it and raises the flag, and pass two shows the
        // other in slot 0.
        _boostersChangedMeanwhile = false;
        ShowBoosterNotifications();
    } while (_boostersChangedMeanwhile);
    _updatingBoosters = false;
}

void UICaveScreen::ShowBoosterNotifications() {
    // Everything is switched off first, so slots beyond the current number of boosters stay
    // hidden.
    for (UIBoosterNotification* notification : _boosterNotifications) {
        notification->SetActive(false);
    }
    // A copy: a notification that finds its booster over removes it from the list at once.
    const std::vector<BoosterState> boosters = _gameManager->GameState().PlayerState.BoosterStates;
    std::size_t slot = 0;
    for (const BoosterState& state : boosters) {
        const auto* definition = _gameManager->Content().FindItemAs<BoosterItemData>(state.Id);
        // An id with no booster definition is skipped without using a slot, so no gap appears in
        // the column.
        if (definition == nullptr) {
            continue;
        }
        EnsureNotification(slot);
        UIBoosterNotification& first = *_boosterNotifications[slot++];
        // Activated before Set, because Set may find the time over and hide the notification
        // again; the other order would bring an ended booster back.
        first.SetActive(true);
        first.Set(state, *definition,
                  definition->MoneyMultiplier > 0 ? UIBoosterNotification::Kind::Money
                                                  : UIBoosterNotification::Kind::Experience);
        // A combo booster takes two neighbouring slots. One with a money multiplier, followed by
        // an experience booster, fills slot 0 with money, slot 1 with the combo's experience and
        // slot 2 with the other booster.
        if (definition->BoosterType == BoosterType::Combo) {
            EnsureNotification(slot);
            UIBoosterNotification& second = *_boosterNotifications[slot++];
            second.SetActive(true);
            second.Set(state, *definition, UIBoosterNotification::Kind::Experience);
        }
    }
}

} // namespace Brannok::UI
