/*
 * Lays out a window with a tab per rarity and connects it to the game's chests and the
 * quick-opening flag. The constructor builds the nodes without data; Init then adds the texts, the
 * handlers and the chest of each tab. Tabs and chests are matched by the rarity's number, so the
 * chest list must be in rarity order. Hiding the panel hands over to the tutorials.
 */
#include "ui/chests/UIChestsPanel.h"

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/chests/UIChestTab.h"
#include "ui/tutorials/TutorialController.h"
#include "ui/widgets/UIToggle.h"

namespace Brannok::UI {

namespace {

constexpr int RARITIES = static_cast<int>(EnumNames<RarityType>::names.size());
constexpr float ROW = UIChestTab::SIZE.y + 14;
// A row is 150 + 14 = 164 high. With five rarities the window is 110 + 820 + 110 = 1040 high, the
// margins holding the title and the toggle.
constexpr Engine::Vec2 WINDOW_SIZE{660, 110 + ROW* RARITIES + 110};

} // namespace

UIChestsPanel::UIChestsPanel(OpenChestAnimation& animation) : UIPanelBase(NAME), _animation(animation) {
    Engine::Node& window = BuildWindow(WINDOW_SIZE);
    const float top = WINDOW_SIZE.y / 2;
    _title = &UIBuilder::AddText(window, "Title", "", {0, top - 58}, {440, 60}, 44, UIArt::GOLD, true);
    _closeButton = &UIBuilder::AddButton(window, "CloseButton", "X", {WINDOW_SIZE.x / 2 - 60, top - 55},
                                         {70, 70}, UIArt::BUTTON_RED);
    for (int i = 0; i < RARITIES; ++i) {
        auto& tab = window.Add<UIChestTab>(static_cast<RarityType>(i));
        // Positions count from the window's centre, and the half row puts the tab in the middle of
        // its row. With five rarities, top is 520 and the first tab sits at 520 - 110 - 82 = 328,
        // the last at -328.
        tab.AnchoredPosition = {0, top - 110 - ROW * (static_cast<float>(i) + 0.5f)};
        _chestTabs.push_back(&tab);
    }
    _quickOpening = &window.Add<UIToggle>("QuickOpeningToggle", Engine::Vec2{560, 80});
    _quickOpening->AnchoredPosition = {0, -top + 62};
}

UIChestsPanel::~UIChestsPanel() = default;

void UIChestsPanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    const Localization::Localization& texts = uiManager.GetLocalization();
    _title->SetText(texts.Translate("Keys/chests_title"));
    _quickOpening->SetLabel(texts.Translate("Keys/quick_opening"));
    // Call Init once, since the bag gathers handlers and a second call would add them again. A tap
    // on the backdrop closes without the click sound.
    _wires.Add(_closeButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        Close();
    }));
    _wires.Add(Backdrop().onClick.Subscribe([this] { Close(); }));
    const auto& chests = gameManager.Content().Scene().Chests;
    for (UIChestTab* tab : _chestTabs) {
        const auto index = static_cast<std::size_t>(tab->Rarity());
        // A rarity without a chest leaves its tab uninitialised, and such a tab ignores presses.
        if (index < chests.size()) {
            tab->Init(gameManager, uiManager, chests[index], _animation);
        }
    }
    // The callback gets no value and flips the flag itself, so the toggle must start from the same
    // state as the flag.
    _quickOpening->Init(gameManager.GameState().QuickOpeningIsOn, [this] {
        _uiManager->ButtonClickSound();
        Brannok::GameState& state = _gameManager->GameState();
        state.QuickOpeningIsOn = !state.QuickOpeningIsOn;
    });
}

void UIChestsPanel::OnHidden() {
    UIPanelBase::OnHidden();
    TryShowTutorialsAfterClosing();
}

void UIChestsPanel::TryShowTutorialsAfterClosing() {
    // Hiding the panel before Init, or without a tutorial controller, starts nothing.
    if (TutorialController* tutorials = TutorialController::Instance();
        tutorials != nullptr && _gameManager != nullptr) {
        tutorials->CheckChestsPanelHiddenTutorials();
    }
}

} // namespace Brannok::UI
