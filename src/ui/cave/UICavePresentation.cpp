/*
 * Turns what the mining code asks for into calls on the cave screen, the UI manager and its
 * feedback object, and answers questions about what is on display. It keeps no state beyond the
 * two references, so answers are read at the moment of the call. Drops share one path: they start
 * at the screen's particle anchor, end at the icon of a counter and shake that counter through a
 * callback.
 */
#include "ui/cave/UICavePresentation.h"

#include "content/BlockData.h"
#include "core/GameManager.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/cave/UIBlockHealthBar.h"
#include "ui/cave/UICaveDepthBar.h"
#include "ui/cave/UICaveScreen.h"
#include "ui/cave/UIMoneyTab.h"
#include "ui/effects/UIFeedback.h"
#include "ui/navigation/UINavigationPanel.h"
#include "ui/tutorials/TutorialController.h"
#include "ui/widgets/FlyingTextController.h"

namespace Brannok::UI {

namespace {

// Drops of the cave fly on the third flying-items layer.
constexpr int DROP_LAYER = 3;

} // namespace

UICavePresentation::UICavePresentation(UIManager& uiManager, UICaveScreen& screen)
    : _uiManager(uiManager), _screen(screen) {}

// Goes by the button selected in the navigation panel, not by whether the screen node is active.
bool UICavePresentation::IsCaveScreenShown() const {
    return _uiManager.NavigationPanel().CurrentSelectedNavigationButton == NavigationButtonType::Cave;
}

bool UICavePresentation::HaveOverlayPanel() const {
    return _uiManager.HaveOverlayPanel();
}

// With no tutorial controller nothing counts as playing, and StartTutorial likewise reports false.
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
    // The name must match the trigger that UICaveScreen registers on its pickaxe image.
    _screen.PickaxeAnimator().SetTrigger("Hit");
}

void UICavePresentation::PlaySound(const std::string& clip) {
    _uiManager.Feedback().PlaySound(clip);
}

void UICavePresentation::PlayEffect(PoolName pool) {
    _uiManager.Feedback().PlayEffect(pool);
}

void UICavePresentation::Vibrate(int milliseconds) {
    _uiManager.Feedback().Vibrate(milliseconds);
}

// The callback holds this object, which must still exist when the cube lands.
void UICavePresentation::PlayBreakBlockCube(const BlockData& block) {
    _uiManager.Feedback().FlyCube(block.BreakBlockParticleColor,
                                  _screen.BlockParticleSpawnAnchor().WorldPivot(),
                                  _uiManager.NavigationPanel().InventoryIcon().WorldPivot(),
                                  _uiManager.GetFlyingItemsParent(DROP_LAYER),
                                  [this] { _uiManager.NavigationPanel().InventoryButtonShake(); });
}

void UICavePresentation::FlyItemToInventory(const ItemData& item) {
    _uiManager.Feedback().FlyItem(UIArt::ItemIcon(item), _screen.BlockParticleSpawnAnchor().WorldPivot(),
                                  _uiManager.NavigationPanel().InventoryIcon().WorldPivot(), DROP_LAYER,
                                  [this] { _uiManager.NavigationPanel().InventoryButtonShake(); });
}

void UICavePresentation::FlyMoney(int amount) {
    // Gems need a money tab to aim at: if the tab is absent or of another type, the cast gives
    // null and nothing flies.
    auto* tab = dynamic_cast<UIMoneyTab*>(_uiManager.MoneyTab());
    if (tab == nullptr) {
        return;
    }
    // The callback keeps the tab's pointer, so the tab has to outlive the flight.
    _uiManager.Feedback().FlyGem(_screen.BlockParticleSpawnAnchor().WorldPivot(),
                                 tab->IconRectTransform().WorldPivot(), amount, DROP_LAYER,
                                 [tab] { tab->ShakeIcon(); });
}

std::string UICavePresentation::Translate(const std::string& term) const {
    return _uiManager.GetLocalization().Translate(term);
}

void UICavePresentation::ShowCaveDropText(const std::string& richText) {
    _uiManager.CaveDropFlyingTexts().Show(richText);
}

void UICavePresentation::PlayDepthPrize() {
    // A flight still under way is stopped and started again from the bar, so two prizes in quick
    // succession show as one icon.
    _screen.DepthBar().CollectPrizeAnimation();
}

} // namespace Brannok::UI
