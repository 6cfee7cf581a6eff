/*
 * Stacks the rune sockets under a caption and shares one workshop among them. Init has to come
 * before the first showing, as OnShown does nothing without a game manager. Each later showing
 * refreshes the sockets and starts a short task that then decides whether the tutorial begins.
 */
#include "ui/runes/UIPickaxeRunesPanel.h"

#include "core/GameManager.h"
#include "economy/RuneWorkshop.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/runes/PlaceRuneAnimation.h"
#include "ui/runes/UIPickaxeRuneSlot.h"
#include "ui/tutorials/TutorialController.h"

namespace Brannok::UI {

namespace {

constexpr float CAPTION_HEIGHT = 44;

} // namespace

UIPickaxeRunesPanel::UIPickaxeRunesPanel() : Engine::Node(NAME) {
    Size = {140, CAPTION_HEIGHT + SLOT_STEP * PickaxeState::RUNE_SOCKETS};
    const float top = Size.y / 2;
    _caption = &UIBuilder::AddText(*this, "Caption", "", {0, top - CAPTION_HEIGHT / 2}, {160, CAPTION_HEIGHT},
                                   28, UIArt::GOLD, true);
    for (int i = 0; i < PickaxeState::RUNE_SOCKETS; ++i) {
        auto& slot = Add<UIPickaxeRuneSlot>(i);
        // The half step centres each socket in its own band below the caption. With three sockets
        // the panel is 44 + 3 * 124 = 416 high and top is 208, so the centres lie at 102, -22 and
        // -146.
        slot.AnchoredPosition = {0, top - CAPTION_HEIGHT - SLOT_STEP * (static_cast<float>(i) + 0.5f)};
        _slots.push_back(&slot);
    }
}

UIPickaxeRunesPanel::~UIPickaxeRunesPanel() = default;

void UIPickaxeRunesPanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    // The panel owns the workshop and the sockets only point to it, so it has to exist before they
    // are initialised.
    _workshop = std::make_unique<RuneWorkshop>(gameManager);
    _caption->SetText(uiManager.GetLocalization().Translate("Runes/caption"));
    auto* animation = uiManager.Panel<PlaceRuneAnimation>();
    std::vector<Engine::Node*> places;
    for (UIPickaxeRuneSlot* slot : _slots) {
        slot->Init(gameManager, uiManager, *_workshop, animation);
        places.push_back(slot);
    }
    if (animation != nullptr) {
        // The places are in socket order, matching the index each socket passes to the animation's
        // Show.
        animation->SetRuneSlots(std::move(places));
    }
}

void UIPickaxeRunesPanel::OnShown() {
    if (_gameManager == nullptr) {
        return;
    }
    UpdateSlots();
    StartTask(TryShowRunePanelTutorialLater());
}

void UIPickaxeRunesPanel::UpdateSlots() {
    for (UIPickaxeRuneSlot* slot : _slots) {
        slot->UpdateSlot();
    }
}

Engine::Task UIPickaxeRunesPanel::TryShowRunePanelTutorialLater() {
    // The conditions are tested after the wait, so a panel that was hidden or covered in the
    // meantime starts no tutorial.
    co_await Engine::Wait(0.02f);
    TryShowRunePanelTutorial();
}

void UIPickaxeRunesPanel::TryShowRunePanelTutorial() {
    TutorialController* tutorials = TutorialController::Instance();
    if (tutorials == nullptr || tutorials->TutorialPlaying || _uiManager->HaveOverlayPanel() ||
        !ActiveInHierarchy() || tutorials->TutorialCompleted("rune_panel_tutorial")) {
        return;
    }
    const bool needsRunes = tutorials->InventoryHolds(ItemType::Rune) ||
                            _gameManager->GameState().PlayerState.CaveLevel >= TUTORIAL_CAVE_LEVEL;
    if (needsRunes) {
        tutorials->StartTutorial("rune_panel_tutorial");
    }
}

} // namespace Brannok::UI
