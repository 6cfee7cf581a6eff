/*
 * Builds the bottom bar and runs the switch from one screen to another. Button clicks,
 * SelectButton and the first selection in Init all end in OnSelectButton, which updates the
 * selected button, the public current type and the panel shown by the UI manager. Init has to run
 * before a switch, since it supplies the managers used there. Apart from that, the bar animates
 * the inventory icon through one shared shake handle.
 */
#include "ui/navigation/UINavigationPanel.h"

#include "core/GameManager.h"
#include "platform/engine/Image.h"
#include "platform/tween/Tween.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/effects/UIFeedback.h"
#include "ui/tutorials/TutorialController.h"

namespace Brannok::UI {

namespace {

// Distance between button centres: five buttons at 144 span 720, the width the background sprite
// is drawn for.
constexpr float BUTTON_SPACING = 144;

} // namespace

UINavigationPanel::UINavigationPanel() : UIElement(NAME) {
    AnchorMin = {0, 0};
    AnchorMax = {1, 0};
    Pivot = {0.5f, 0};
    Size = {0, BAR_HEIGHT};
    auto& background = Add<Engine::Image>("Background");
    background.StretchToParent();
    background.SetSprite(UIArt::RoundedRect(720, 150, 20, {0.13f, 0.14f, 0.19f, 1}, {0.07f, 0.08f, 0.1f, 1},
                                            {0.28f, 0.31f, 0.4f, 1}, 3));
    background.SetRaycastTarget(true);
    _barsArea = &Add<Engine::Node>("BarsArea");
    // Anchored to the bar's top edge with a bottom pivot, so the strip sits above the bar and does
    // not cover the buttons.
    _barsArea->AnchorMin = {0, 1};
    _barsArea->AnchorMax = {1, 1};
    _barsArea->Pivot = {0.5f, 0};
    _barsArea->Size = {0, BARS_AREA_HEIGHT};
    auto& buttons = Add<Engine::Node>("Buttons");
    buttons.StretchToParent();
    for (int i = 0; i < NAVIGATION_BUTTON_COUNT; ++i) {
        auto& button = buttons.Add<UINavigationButton>(static_cast<NavigationButtonType>(i));
        // Index 2 lands in the centre, so five buttons stand at -288, -144, 0, 144 and 288. The
        // enum value serves as both array index and position, so reordering the enum moves the
        // buttons.
        button.AnchoredPosition = {(static_cast<float>(i) - 2) * BUTTON_SPACING, 0};
        _buttons[static_cast<size_t>(i)] = &button;
    }
}

void UINavigationPanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    for (UINavigationButton* button : _buttons) {
        button->SetLabel(uiManager.GetLocalization());
        button->Init(gameManager,
                     [this](UINavigationButton& clicked, bool instant) { OnSelectButton(clicked, instant); });
    }
    // Runs last because the switch uses both managers and the initialised buttons. With five
    // buttons, 5 / 2 picks index 2.
    OnSelectButton(*_buttons[_buttons.size() / 2], true);
}

void UINavigationPanel::SelectButton(NavigationButtonType type) {
    OnSelectButton(Button(type), true);
}

void UINavigationPanel::OnSelectButton(UINavigationButton& button, bool instant) {
    if (_selectedButton == &button) {
        return;
    }
    const bool quickSlotsTutorialDue = QuickSlotsTutorialDue(button.Type());
    if (_selectedButton != nullptr) {
        _selectedButton->Deselect();
    }
    _selectedButton = &button;
    if (instant) {
        button.SelectInstante();
    } else {
        button.Select();
        _uiManager->ButtonClickSound();
    }
    // Set before ShowPanel, so code that runs while the screen is being shown already reads the
    // new type.
    CurrentSelectedNavigationButton = button.Type();
    if (UIScreenBase* screen = _uiManager->Screen(button.Type())) {
        _uiManager->ShowPanel(*screen);
    }
    // Decided before the switch, started once the quick slots it frames are on screen.
    if (quickSlotsTutorialDue) {
        TutorialController::Ensure().StartTutorial("quick_slots_tab_tutorial");
    }
}

// The null and game state checks come first, so the inventory is not queried before a game is
// loaded.
bool UINavigationPanel::QuickSlotsTutorialDue(NavigationButtonType type) const {
    TutorialController& tutorials = TutorialController::Ensure();
    if (type != NavigationButtonType::Cave || tutorials.TutorialPlaying || _gameManager == nullptr ||
        !_gameManager->HasGameState()) {
        return false;
    }
    return tutorials.InventoryHolds(ItemType::Dynamite) && !_uiManager->HaveOverlayPanel() &&
           !tutorials.TutorialCompleted("quick_slots_tab_tutorial");
}

void UINavigationPanel::InventoryButtonShake() {
    if (_uiManager == nullptr) {
        return;
    }
    UIFeedback& feedback = _uiManager->Feedback();
    feedback.ShakeScale(_shake, InventoryIcon(), feedback.Motion().InventoryButtonShake, 40,
                        Tween::ShakeRandomness::Harmonic);
}

void UINavigationPanel::OnShown() {
    // The tween is ended before the scale is written, otherwise it could overwrite the reset or
    // leave the icon at a mid-shake size.
    if (_shake) {
        _shake->Kill();
        _shake.reset();
    }
    InventoryIcon().Scale = {1, 1};
}

UINavigationButton& UINavigationPanel::Button(NavigationButtonType type) const {
    return *_buttons[static_cast<size_t>(type)];
}

Engine::Image& UINavigationPanel::InventoryIcon() const {
    return Button(NavigationButtonType::Inventory).Icon();
}

} // namespace Brannok::UI
