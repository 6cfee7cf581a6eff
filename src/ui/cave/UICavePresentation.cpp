#include "ui/cave/UICavePresentation.h"

#include "content/BlockData.h"
#include "content/GameData.h"
#include "content/SoundData.h"
#include "content/TextColorData.h"
#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Image.h"
#include "platform/engine/Random.h"
#include "platform/localization/Localization.h"
#include "platform/tween/Tween.h"
#include "ui/MotionSettings.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/cave/UIBlockHealthBar.h"
#include "ui/cave/UICaveDepthBar.h"
#include "ui/cave/UICaveScreen.h"
#include "ui/cave/UIMoneyTab.h"
#include "ui/navigation/UINavigationPanel.h"
#include "ui/tutorials/TutorialController.h"
#include "ui/widgets/FlyingIcons.h"
#include "ui/widgets/FlyingTextController.h"

namespace Brannok::UI {

UICavePresentation::UICavePresentation(UIManager& uiManager, UICaveScreen& screen)
    : _uiManager(uiManager), _screen(screen) {}

bool UICavePresentation::IsCaveScreenShown() const {
    return _uiManager.NavigationPanel().CurrentSelectedNavigationButton == NavigationButtonType::Cave;
}

bool UICavePresentation::HaveOverlayPanel() const {
    return _uiManager.HaveOverlayPanel();
}

bool UICavePresentation::IsTutorialPlaying() const {
    const TutorialController* tutorials = TutorialController::Instance();
    return tutorials != nullptr && tutorials->TutorialPlaying;
}

bool UICavePresentation::StartTutorial(const std::string& id) {
    TutorialController* tutorials = TutorialController::Instance();
    return tutorials != nullptr && tutorials->StartTutorial(id);
}

Engine::Node& UICavePresentation::BlocksParent() {
    return _screen.BlocksParent();
}

void UICavePresentation::SetBlockHealthBar(float fraction) {
    _screen.HealthBar().Set(fraction);
}

void UICavePresentation::PlayPickaxeHit() {
    _screen.PickaxeAnimator().SetTrigger("Hit");
}

void UICavePresentation::PlaySound(const std::string& clip) {
    if (!clip.empty()) {
        _uiManager.GetAudio().Play(clip);
    }
}

void UICavePresentation::PlayEffect(PoolName) {
    // Effects are a flash of the block area: a short shake of the block objects.
    Shake(_blocksShake, _screen.BlocksParent(), 0.2f, 12, 20);
}

void UICavePresentation::Vibrate(int milliseconds) {
    if (GameManager* game = _uiManager.GetGameManager(); game != nullptr && game->GameState().VibrationIsOn) {
        Shake(_screenShake, _screen, static_cast<float>(milliseconds) / 1000.0f, 6, 30);
    }
}

void UICavePresentation::Shake(Tween::TweenHandle& running, Engine::Node& node, float seconds, float strength,
                               int vibrato) {
    // A shake swings around where the node is when it starts: the one still running is first finished,
    // which puts the node back at its rest, so shakes in a row never leave it shifted.
    if (running) {
        running->Complete();
    }
    running = Tween::ShakePosition(node, seconds, MotionSettings::ShakeStrength(strength), vibrato);
}

void UICavePresentation::Fly(Engine::SpritePtr sprite, Engine::Vec2 size, Engine::Vec2 target,
                             std::function<void()> landed) {
    ++_flying;
    FlyingIcons::Fly(_uiManager.GetFlyingItemsParent(3), std::move(sprite), size,
                     _screen.BlockParticleSpawnAnchor().WorldPivot(), target, _uiManager.GetRandom(),
                     [this, landed] {
                         --_flying;
                         if (landed) {
                             landed();
                         }
                     });
}

void UICavePresentation::PlayBreakBlockCube(const BlockData& block) {
    const Engine::Color color = block.BreakBlockParticleColor;
    Fly(UIArt::RoundedRect(24, 24, 4, color, {color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1}), {26, 26},
        _uiManager.NavigationPanel().InventoryIcon().WorldPivot(),
        [this] { _uiManager.NavigationPanel().InventoryButtonShake(); });
}

void UICavePresentation::FlyItemToInventory(const ItemData& item) {
    Fly(UIArt::ItemIcon(item), {70, 70}, _uiManager.NavigationPanel().InventoryIcon().WorldPivot(),
        [this] { _uiManager.NavigationPanel().InventoryButtonShake(); });
}

void UICavePresentation::FlyMoney(int amount) {
    auto* tab = dynamic_cast<UIMoneyTab*>(_uiManager.MoneyTab());
    const Engine::Vec2 target =
        tab != nullptr ? tab->IconRectTransform().WorldPivot() : Engine::Vec2{-200, 600};
    Fly(UIArt::MoneyIcon(), {54, 54}, target, [this, tab, amount] {
        GameManager* game = _uiManager.GetGameManager();
        if (game != nullptr && game->GameState().SoundsIsOn) {
            const std::string color = game->GameData().TextColorData.MoneyTextColor();
            if (_uiManager.MoneyTabFlyingTexts().Show("<color=#" + color + ">+" +
                                                      Helpers::NumberToString::Convert(amount))) {
                _uiManager.GetAudio().Play(game->SoundData().GetCollectMinerals(_uiManager.GetRandom()));
            }
        }
        if (tab != nullptr) {
            tab->ShakeIcon();
        }
    });
}

std::string UICavePresentation::Translate(const std::string& term) const {
    return _uiManager.GetLocalization().Translate(term);
}

void UICavePresentation::ShowCaveDropText(const std::string& richText) {
    _uiManager.CaveDropFlyingTexts().Show(richText);
}

void UICavePresentation::PlayDepthPrize() {
    _screen.DepthBar().CollectPrizeAnimation();
}

} // namespace Brannok::UI
