/*
 * Builds the upgrades screen and plays the feedback of a purchase. The constructor creates the
 * whole node tree and keeps raw pointers into it; Init then supplies the managers, wires the
 * buttons and hands each card a callback to OnUpgrade. A purchase on a card thus comes back here
 * and starts the shake, sparks, slot spin, vibration and sound. Scrolling and spinning each keep
 * one tween handle, so a new animation first ends the one before it. Init must run before a
 * purchase is reported, because OnUpgrade uses both managers unchecked.
 */
#include "ui/upgrades/UIUpgradesScreen.h"

#include <algorithm>

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "mining/Pickaxe.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Button.h"
#include "platform/engine/LayoutGroup.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "ui/MotionSettings.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/effects/UIFeedback.h"
#include "ui/runes/UICombineRunePanel.h"
#include "ui/runes/UIPickaxeRunesPanel.h"
#include "ui/tutorials/UITutorialTab.h"
#include "ui/upgrades/UIPickaxeAutoClickUpgradeTab.h"
#include "ui/upgrades/UIPickaxeExperienceUpgradeTab.h"
#include "ui/upgrades/UIPickaxeSpeedUpgradeTab.h"
#include "ui/upgrades/UIPickaxeWealthUpgradeTab.h"
#include "ui/upgrades/UIRotatingObject.h"
#include "ui/upgrades/UIUpgradeArt.h"

namespace Brannok::UI {

namespace {

constexpr float SPIN_STEP_TIME = 0.15f;
// The sockets stand left of the pickaxe and the combine button right of it; before the rune panel's
// tutorial both wait off screen.
constexpr Engine::Vec2 RUNES_POSITION{-285, -215};
constexpr Engine::Vec2 COMBINE_POSITION{268, -215};
// Shared by the combine tab and the button inside it, so the button fills its tab exactly.
constexpr Engine::Vec2 COMBINE_BUTTON_SIZE{150, 100};
// Distance of the waiting tabs from the centre: the sockets use it negated to wait on the left,
// the combine button as it is to wait on the right.
constexpr float OFF_SCREEN_X = 560;
constexpr int UPGRADE_SPARKS = 40;

// A quick start that settles gently on the target.
Tween::AnimationCurve ScrollShowCurve() {
    return Tween::AnimationCurve({{0, 0, 0, 2.2f}, {1, 1, 0, 0}});
}

} // namespace

UIUpgradesScreen::UIUpgradesScreen(Device::DeviceServices* device)
    : UIScreenBase("UpgradesScreen"), _device(device), _scrollRectShowCurve(ScrollShowCurve()) {
    // The builders need no manager, so the accessors that dereference the node pointers are valid
    // as soon as construction ends. Texts and pictures that depend on game data wait for Init.
    BuildPickaxe();
    BuildRunes();
    BuildTabs();
}

UIUpgradesScreen::~UIUpgradesScreen() = default;

// The UI manager takes ownership of the screen; the caller only gets a reference. The device may
// be null, in which case purchases do not vibrate.
UIUpgradesScreen& UIUpgradesScreen::Register(UIManager& uiManager, Device::DeviceServices* device) {
    return uiManager.SetScreen(NavigationButtonType::Upgrades, std::make_unique<UIUpgradesScreen>(device));
}

void UIUpgradesScreen::BuildPickaxe() {
    auto& stage = Add<Engine::Node>("PickaxeStage");
    stage.AnchorMin = stage.AnchorMax = {0.5f, 1.0f};
    stage.AnchoredPosition = {0, -210};
    stage.Size = {360, 360};
    _pickaxeSlotRotateObject = &stage.Add<UIRotatingObject>("PickaxeSlot", SLOT_REST_SPEED);
    _pickaxeSlotRotateObject->Size = {340, 340};
    _pickaxeSlotRotateObject->SetSprite(UIUpgradeArt::PickaxeSlot());
    _pickaxeIcon = &stage.Add<Engine::Node>("PickaxeIcon");
    _pickaxeIcon->Size = {240, 240};
    // OnUpgrade fires this trigger by name, so both strings must match. The tween is built on each
    // firing and so uses the motion setting of that moment. It scales the icon node, which moves
    // picture and outline together and leaves the slot alone.
    Tween::RegisterTrigger(*_pickaxeIcon, "Shake", [this] {
        return Tween::ShakeScale(*_pickaxeIcon, 0.35f, MotionSettings::ShakeStrength(0.25f));
    });
    _pickaxeImg = &_pickaxeIcon->Add<Engine::Image>("PickaxeImage");
    _pickaxeImg->Size = {240, 240};
    _pickaxeOutlineImg = &_pickaxeImg->Add<Engine::Image>("PickaxeOutline");
    _pickaxeOutlineImg->StretchToParent();
    // At 1.06 times the 240-unit picture the outline is 254.4 units wide, leaving a faint rim of
    // about 7 units on each side.
    _pickaxeOutlineImg->Scale = {1.06f, 1.06f};
    _pickaxeOutlineImg->SetColor({1, 1, 1, 0.22f});
    _upgradeParticles = &stage.Add<Engine::ParticleEmitter>("UpgradeParticles");
    Engine::ParticleEmitter::Settings sparks;
    sparks.lifetime = 0.8f;
    sparks.minSpeed = 250;
    sparks.maxSpeed = 650;
    sparks.size = 22;
    sparks.endSize = 6;
    sparks.color = UIArt::GOLD;
    sparks.endColor = {1, 1, 1, 0};
    _upgradeParticles->SetSettings(sparks);
    _upgradeParticles->SetSprite(UIUpgradeArt::Spark());
}

void UIUpgradesScreen::BuildRunes() {
    // Both tabs use the same tutorial key, so the sockets and the combine button are revealed by
    // the same tutorial. Only x differs between the two positions: the sockets go from -560 to
    // -285 at a constant height of -215.
    auto& runesTab = Add<UITutorialTab>("RunesTab", "rune_panel_tutorial", RUNES_POSITION,
                                        Engine::Vec2{-OFF_SCREEN_X, RUNES_POSITION.y});
    runesTab.AnchorMin = runesTab.AnchorMax = {0.5f, 1.0f};
    _runesPanel = &runesTab.Add<UIPickaxeRunesPanel>();
    // The tab takes the size of the panel, so the panel has to be added first.
    runesTab.Size = _runesPanel->Size;
    auto& combineTab = Add<UITutorialTab>("CombineRuneTab", "rune_panel_tutorial", COMBINE_POSITION,
                                          Engine::Vec2{OFF_SCREEN_X, COMBINE_POSITION.y});
    combineTab.AnchorMin = combineTab.AnchorMax = {0.5f, 1.0f};
    combineTab.Size = COMBINE_BUTTON_SIZE;
    _combineRuneButton = &UIBuilder::AddButton(combineTab, "CombineRuneButton", "", {0, 0},
                                               COMBINE_BUTTON_SIZE, UIArt::BUTTON_BLUE);
    static_cast<Engine::Text*>(_combineRuneButton->Find("Text"))->SetFontSize(26);
}

// Looks the combine panel up once, during Init, so that panel must already be registered by then.
// The click handler keeps the pointer found here, which therefore has to stay valid as long as the
// subscription.
void UIUpgradesScreen::WireCombineRuneButton() {
    auto* panel = _uiManager->Panel<UICombineRunePanel>();
    _combineRuneButton->SetActive(panel != nullptr);
    if (panel == nullptr) {
        return;
    }
    static_cast<Engine::Text*>(_combineRuneButton->Find("Text"))
        ->SetText(_uiManager->GetLocalization().Translate("Runes/combine_button"));
    _subscriptions.Add(_combineRuneButton->onClick.Subscribe([this, panel] {
        _uiManager->ButtonClickSound();
        panel->Open();
    }));
}

void UIUpgradesScreen::BuildTabs() {
    _scrollRect = &Add<Engine::ScrollView>("ScrollRect");
    _scrollRect->AnchorMin = _scrollRect->AnchorMax = {0.5f, 0.0f};
    _scrollRect->AnchoredPosition = {0, 330};
    // The extra 20 units of height are the row's padding of 10 above and 10 below the cards.
    _scrollRect->Size = {700, UIPickaxeUpgradeTabBase::TAB_SIZE.y + 20};
    _scrollRect->SetVertical(false);
    _scrollRect->SetHorizontal(true);
    auto& row =
        _scrollRect->Content().Add<Engine::LayoutGroup>("Tabs", Engine::LayoutGroup::Axis::Horizontal);
    row.SetSpacing(20);
    row.SetPadding({20, 20, 10, 10});
    row.SetFitContent(true);
    row.Size = {0, UIPickaxeUpgradeTabBase::TAB_SIZE.y + 20};
    _upgradeTabs = {&row.Add<UIPickaxeSpeedUpgradeTab>(), &row.Add<UIPickaxeWealthUpgradeTab>(),
                    &row.Add<UIPickaxeExperienceUpgradeTab>(), &row.Add<UIPickaxeAutoClickUpgradeTab>()};
    const float count = static_cast<float>(_upgradeTabs.size());
    // Width of the cards, the gaps between them and 20 units of padding at either end. Four cards
    // give 4 card widths + 3 * 20 + 40, which is 4 card widths + 100. Change the 40 together with
    // the padding set above.
    row.Size.x = count * UIPickaxeUpgradeTabBase::TAB_SIZE.x + (count - 1) * row.Spacing() + 40;
    // The row is wider than the view, so the content keeps its own width instead of the view's.
    Engine::Node& content = _scrollRect->Content();
    content.AnchorMax = content.AnchorMin;
    content.Size = row.Size;
    // Pins the row to the top left corner of the content, so that horizontal position 0 shows the
    // first card.
    row.AnchorMin = row.AnchorMax = row.Pivot = {0, 1};
    _prevButton = &UIBuilder::AddButton(*this, "PrevButton", "<", {-250, 0}, {110, 84}, UIArt::BUTTON_BLUE);
    _nextButton = &UIBuilder::AddButton(*this, "NextButton", ">", {250, 0}, {110, 84}, UIArt::BUTTON_BLUE);
    for (Engine::Button* button : {_prevButton, _nextButton}) {
        button->AnchorMin = button->AnchorMax = {0.5f, 0.0f};
        // Only y is replaced here; the x of -250 and 250 given at creation keeps the buttons on
        // either side of the centre.
        button->AnchoredPosition.y = 70;
    }
}

void UIUpgradesScreen::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    // The managers are stored before this point because WireCombineRuneButton reads _uiManager.
    _runesPanel->Init(gameManager, uiManager);
    WireCombineRuneButton();
    for (UIPickaxeUpgradeTabBase* tab : _upgradeTabs) {
        tab->Init(gameManager, uiManager, [this] { OnUpgrade(); });
    }
    // The buttons go to the two ends of the row rather than one card along: position 0 is the
    // first card and 1 the last.
    _subscriptions.Add(_prevButton->onClick.Subscribe([this] { ScrollTo(0, BUTTON_SCROLL_TIME); }));
    _subscriptions.Add(_nextButton->onClick.Subscribe([this] { ScrollTo(1, BUTTON_SCROLL_TIME); }));
    if (gameManager.Pickaxe != nullptr) {
        _subscriptions.Add(gameManager.Pickaxe->onSpeedChanged.Subscribe([this] { UpdatePickaxeIcon(); }));
    }
    UpdatePickaxeIcon();
}

void UIUpgradesScreen::OnShown() {
    _scrollRect->SetVerticalNormalizedPosition(1);
    // The scroll starts from wherever the row was left, so a reopened screen glides back to the
    // first card.
    ScrollTo(0, SHOW_SCROLL_TIME);
    UpdatePickaxeIcon();
}

void UIUpgradesScreen::OnHidden() {
    // Stopping ends the emission and clearing removes the sparks already in the air, so none are
    // left over for the next showing.
    _upgradeParticles->Stop();
    _upgradeParticles->Clear();
}

// The tween reads its starting value from the view, so a scroll that interrupts another goes on
// from the current position without a jump. The time is fixed whatever the distance. The lambdas
// hold a reference to the view, which is why the tween is linked to it.
void UIUpgradesScreen::ScrollTo(float horizontalPosition, float seconds) {
    if (_scrollAnimation) {
        // Without this two tweens would write the same scroll position and pull the row both ways.
        _scrollAnimation->Kill();
    }
    Engine::ScrollView& view = *_scrollRect;
    _scrollAnimation =
        Tween::To([&view] { return view.HorizontalNormalizedPosition(); },
                  [&view](float x) { view.SetHorizontalNormalizedPosition(x); }, horizontalPosition, seconds)
            ->SetEase(_scrollRectShowCurve)
            ->SetLink(view);
}

void UIUpgradesScreen::OnUpgrade() {
    if (_rotateAnimation) {
        // Completing rather than killing brings the slot back to its rest speed at once, so in a
        // quick series of purchases each spin starts from rest.
        _rotateAnimation->Complete();
    }
    // Sparks of the previous purchase go first, so a quick series of purchases never piles up more
    // than one burst of 40.
    _upgradeParticles->Clear();
    _upgradeParticles->Emit(UPGRADE_SPARKS);
    _pickaxeIcon->SetTrigger("Shake");
    SpinSlot();
    const Brannok::GameState& state = _gameManager->GameState();
    if (state.VibrationIsOn && _device != nullptr) {
        _device->Vibrate(UPGRADE_VIBRATION_MS);
    }
    if (state.SoundsIsOn) {
        _uiManager->Feedback().PlaySound(_gameManager->SoundData().UpgradePickaxe);
    }
}

// Animates the speed and not the angle: from rest at 7.5 up to 75 in 0.15 seconds, then back to
// 7.5 in another 0.15. The slot keeps turning from the angle it has, without a jump.
void UIUpgradesScreen::SpinSlot() {
    UIRotatingObject& slot = *_pickaxeSlotRotateObject;
    auto getter = [&slot] { return slot.rotateSpeed; };
    auto setter = [&slot](float speed) { slot.rotateSpeed = speed; };
    auto sequence = Tween::NewSequence();
    sequence->Append(Tween::To(getter, setter, SLOT_UPGRADE_SPEED, SPIN_STEP_TIME));
    sequence->Append(Tween::To(getter, setter, SLOT_REST_SPEED, SPIN_STEP_TIME));
    sequence->SetLink(slot);
    _rotateAnimation = sequence;
}

void UIUpgradesScreen::UpdatePickaxeIcon() {
    // The method is public and may be called before Init, when there is no game data to choose a
    // picture from.
    if (_gameManager == nullptr) {
        return;
    }
    const Engine::SpritePtr sprite = UIArt::PickaxeSprite(_gameManager->GameData().PickaxeSprites,
                                                          _gameManager->PickaxeState().DamageLevel);
    _pickaxeImg->SetSprite(sprite);
    // The outline is the same sprite enlarged, so both images must change together or the rim
    // would show another pickaxe's shape.
    _pickaxeOutlineImg->SetSprite(sprite);
}

} // namespace Brannok::UI
