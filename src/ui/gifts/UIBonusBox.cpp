/*
 * Shows a timed box and turns a tap into a payout with a stream of flying cubes. Show starts the
 * animations and the HideLater task; from there either the delay runs out or Collect stops it,
 * pays and starts SendCubes, and both ways end in Hide. Starting over, tapping and hiding each go
 * through StopAnimations first, so an old delay or tween cannot disturb the next phase. Init must
 * run before a tap can be handled.
 */
#include "ui/gifts/UIBonusBox.h"

#include "content/BlockData.h"
#include "content/GameContent.h"
#include "core/GameManager.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "platform/tween/Tween.h"
#include "progression/BonusBox.h"
#include "progression/GameManagerProgressionGame.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/effects/UIFeedback.h"
#include "ui/navigation/UINavigationPanel.h"

namespace Brannok::UI {

namespace {

constexpr float TILT = 17.5f;
constexpr float POP_TIME = 0.3f;
constexpr float SHRINK_TIME = 0.5f;

} // namespace

UIBonusBox::UIBonusBox() : Engine::Button("BonusBox") {
    Size = {SIZE, SIZE};
    // The button's own face is transparent; the child images draw the box and its shines.
    SetColor({1, 1, 1, 0});
    for (int i = 0; i < 2; ++i) {
        _shines[i] = &Add<Engine::Image>(i == 0 ? "Shine1" : "Shine2");
        _shines[i]->SetSprite(UIArt::Glow(256));
        _shines[i]->Size = {SIZE * (i == 0 ? 2.2f : 1.7f), SIZE * (i == 0 ? 2.2f : 1.7f)};
    }
    _box = &Add<Engine::Image>("Box");
    _box->SetSprite(UIArt::ItemIcon(ItemType::Gift, "bonus_box", RarityType::Epic));
    _box->Size = {SIZE, SIZE};
    _label = &UIBuilder::AddText(*this, "Label", "", {0, -SIZE / 2 - 18}, {200, 40}, 28, UIArt::GOLD, true);
    SetActive(false);
}

// Defined here because the header only forward-declares ProgressionGame, and unique_ptr needs the
// full type to delete it.
UIBonusBox::~UIBonusBox() = default;

void UIBonusBox::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    _game = std::make_unique<GameManagerProgressionGame>(gameManager);
    _minResourceCount = gameManager.Content().Scene().BonusBoxMinResourceCount;
    _maxResourceCount = gameManager.Content().Scene().BonusBoxMaxResourceCount;
    _label->SetText(uiManager.GetLocalization().Translate("Gift/bonus_box"));
    _click = onClick.Subscribe([this] { Collect(); });
}

void UIBonusBox::StopAnimations() {
    for (Tween::TweenHandle& animation : _animations) {
        if (animation) {
            animation->Kill();
        }
    }
    _animations.clear();
    // Ends HideLater and SendCubes too, not just the tweens.
    StopAllTasks();
}

void UIBonusBox::Show() {
    StopAnimations();
    SetActive(true);
    SetInteractable(true);
    for (Engine::Image* shine : _shines) {
        shine->SetActive(true);
        shine->SetColor({1, 1, 1, 0});
        _animations.push_back(Tween::Fade(*shine, 1, POP_TIME));
    }
    _box->SetActive(true);
    _label->SetActive(true);
    _box->Scale = {0, 0};
    _box->Rotation = -TILT;
    _animations.push_back(Tween::Scale(*_box, 1.0f, POP_TIME)->SetEase(Tween::Ease::OutBounce));
    // Starting from -17.5 degrees, the box swings to 17.5 in one second and back in the next, so
    // each loop ends where it began and repeats without a jump.
    auto rock = Tween::NewSequence();
    rock->Append(Tween::Rotate(*_box, TILT, 1.0f)->SetEase(Tween::Ease::InOutSine));
    rock->Append(Tween::Rotate(*_box, -TILT, 1.0f)->SetEase(Tween::Ease::InOutSine));
    rock->SetLoops(-1);
    _animations.push_back(rock);
    // An earlier show may have left the shine part way round; from 0 each loop is one full turn in
    // 5 s.
    _shines[0]->Rotation = 0;
    _animations.push_back(Tween::Rotate(*_shines[0], -360, 5.0f)->SetEase(Tween::Ease::Linear)->SetLoops(-1));
    StartTask(HideLater());
}

Engine::Task UIBonusBox::HideLater() {
    co_await Engine::Wait(SHOW_TIME);
    // Taps stop counting before the box shrinks, so the last half second of the 6.5 s cannot pay.
    SetInteractable(false);
    _animations.push_back(Tween::Scale(*_box, 0.0f, SHRINK_TIME)->SetEase(Tween::Ease::InBounce));
    co_await Engine::Wait(SHRINK_TIME);
    // Hide stops the node's tasks, this one included, so nothing may follow it.
    Hide();
}

void UIBonusBox::Hide() {
    StopAnimations();
    SetActive(false);
}

void UIBonusBox::Collect() {
    // A box pays once: taken, it stays non-interactable until it shows again.
    if (!Interactable()) {
        return;
    }
    // Cancels the pending HideLater, which would otherwise hide the box while the cubes are still
    // leaving.
    StopAnimations();
    SetInteractable(false);
    for (Engine::Image* shine : _shines) {
        shine->SetActive(false);
    }
    _box->SetActive(false);
    _label->SetActive(false);
    // The payout is made here, before the first cube, so cutting the flight short costs only the
    // show.
    std::vector<const BlockData*> blocks = BonusBox::Collect(*_game, _minResourceCount, _maxResourceCount);
    if (blocks.empty()) {
        Hide();
        return;
    }
    StartTask(SendCubes(std::move(blocks)));
}

// Takes the list by value: the task outlives the call in Collect, and a reference would dangle
// after the first wait.
Engine::Task UIBonusBox::SendCubes(std::vector<const BlockData*> blocks) {
    for (const BlockData* block : blocks) {
        _uiManager->Feedback().FlyCube(block->BreakBlockParticleColor, WorldPivot(),
                                       _uiManager->NavigationPanel().InventoryIcon().WorldPivot(),
                                       _uiManager->GetFlyingItemsParent(3),
                                       [this] { PlayInventoryButtonAnimation(); });
        co_await Engine::FixedStep();
    }
    Hide();
}

void UIBonusBox::PlayInventoryButtonAnimation() {
    if (_uiManager != nullptr) {
        _uiManager->NavigationPanel().InventoryButtonShake();
    }
}

} // namespace Brannok::UI
