/*
 * Lists the unlocked caves as selectable rows, with a last row that spends experience to unlock
 * the next one. Init must run before Open, since the rows are built from the game manager's caves
 * and state. UpdateCaveTabs and UpdateUnlockTab bring the rows in line with the player state, and
 * both finish in LayoutList. Choosing or unlocking a cave goes through CaveActions, and
 * _selectedTab remembers which row is marked. Rows are kept and reused, with the position in
 * _caveTabs equal to the cave's index.
 */
#include "ui/caves/UICaveSelectionPanel.h"

#include "content/CaveData.h"
#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/cave/UICaveScreen.h"
#include "ui/cave/UINextLevelAnimation.h"
#include "ui/caves/CaveActions.h"
#include "ui/caves/UICaveTab.h"
#include "ui/caves/UICaveUpgradePanel.h"

namespace Brannok::UI {

namespace {

constexpr float WINDOW_HEIGHT = 1000;
constexpr float ROW_GAP = 12;
// The distance from the top of one row to the top of the next. The unlock row is built with the
// same height, so one step fits all rows.
constexpr float ROW = UICaveTab::HEIGHT + ROW_GAP;

} // namespace

UICaveSelectionPanel::UICaveSelectionPanel(CaveActions& actions)
    : UIPanelBase("CaveSelectionPanel"), _actions(actions) {
    Engine::Node& window = BuildWindow({620, WINDOW_HEIGHT});
    // Positions count from the window's centre, so the top edge is at 500 and the title's centre
    // at 445.
    _title = &UIBuilder::AddText(window, "Title", "", {0, WINDOW_HEIGHT / 2 - 55}, {400, 60}, 44, UIArt::GOLD,
                                 true);
    _closeButton = &UIBuilder::AddButton(window, "CloseButton", "\u2716", {260, WINDOW_HEIGHT / 2 - 50},
                                         {70, 70}, UIArt::BUTTON_RED);
    auto& scroll = window.Add<Engine::ScrollView>("List");
    // The list is 850 high and centred at -45, so it spans -470 to 380 and stays below the title,
    // whose box ends at 415.
    scroll.Size = {580, WINDOW_HEIGHT - 150};
    scroll.AnchoredPosition = {0, -45};
    _list = &scroll.Content();
    auto& unlock = _list->Add<Engine::Image>("UnlockTab");
    unlock.Size = {560, UICaveTab::HEIGHT};
    unlock.SetSprite(UIArt::RoundedRect(560, static_cast<int>(UICaveTab::HEIGHT), 18, {0.16f, 0.2f, 0.16f, 1},
                                        {0.1f, 0.13f, 0.1f, 1}, UIArt::BUTTON_GREEN, 2));
    _unlockTab = &unlock;
    auto& lock = unlock.Add<Engine::Image>("Lock");
    lock.SetSprite(UIArt::LockIcon());
    lock.Size = {70, 70};
    lock.AnchoredPosition = {-225, 0};
    _nextCaveText =
        &UIBuilder::AddText(unlock, "Label", "", {-60, 28}, {240, 40}, 28, UIArt::TEXT_LIGHT, true);
    _newCavePriceText = &UIBuilder::AddText(unlock, "Price", "", {-60, -24}, {260, 36}, 26, DEFAULT_COLOR);
    auto& star = unlock.Add<Engine::Image>("Star");
    star.SetSprite(UIArt::ExperienceIcon());
    star.Size = {34, 34};
    star.AnchoredPosition = {-200, -24};
    _unlockButton =
        &UIBuilder::AddButton(unlock, "UnlockButton", "", {185, 0}, {170, 86}, UIArt::BUTTON_GREEN);
}

UICaveSelectionPanel::~UICaveSelectionPanel() = default;

void UICaveSelectionPanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    const Localization::Localization& localization = uiManager.GetLocalization();
    _title->SetText(localization.Translate("CaveSelection/title"));
    _nextCaveText->SetText(localization.Translate("CaveSelection/next_cave"));
    UIBuilder::SetLabel(*_unlockButton, localization.Translate("CaveSelection/unlock"));
    _subscriptions.Add(_closeButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        Close();
    }));
    _subscriptions.Add(Backdrop().onClick.Subscribe([this] { Close(); }));
    _subscriptions.Add(_unlockButton->onClick.Subscribe([this] { UnlockCave(); }));
    // Both updates read the manager pointers set above, so they must come after them.
    UpdateCaveTabs();
    UpdateUnlockTab();
}

void UICaveSelectionPanel::Open() {
    UIPanelBase::Open();
    // Level, experience and current cave may have changed since the panel was last filled.
    UpdateCaveTabs();
    UpdateUnlockTab();
}

// Callers must pass the current size of _caveTabs as the index, or tabs and caves no longer line
// up.
UICaveTab& UICaveSelectionPanel::AddTab(std::size_t caveIndex) {
    const CaveData& cave = _gameManager->Caves()[caveIndex];
    auto& tab = _list->Add<UICaveTab>(
        *_gameManager, *_uiManager, _actions, cave, [this](UICaveTab& t) { OnSelect(t); },
        [this](UICaveTab& t) { OnOpenUpgrade(t); });
    _caveTabs.push_back(&tab);
    return tab;
}

void UICaveSelectionPanel::LayoutList() {
    // Rows hang from the top of the scrolled content, which grows to hold them all.
    float y = -ROW_GAP;
    for (const auto& child : _list->Children()) {
        // Hidden rows are skipped and take no space.
        if (child->ActiveSelf()) {
            child->AnchorMin = child->AnchorMax = {0.5f, 1};
            child->Pivot = {0.5f, 1};
            child->AnchoredPosition = {0, y};
            y -= ROW;
        }
    }
    // With two visible rows y ends at -12 - 2 * ROW, so the content is 12 + 2 * ROW high, which
    // includes a gap below the last row.
    _list->Size = {0, -y};
}

void UICaveSelectionPanel::UpdateCaveTabs() {
    // Hiding all tabs first means that only those reached by the loop below are visible
    // afterwards.
    for (UICaveTab* tab : _caveTabs) {
        tab->SetActive(false);
    }
    const auto& caves = _gameManager->Caves();
    const int level = _gameManager->GameState().PlayerState.CaveLevel;
    const std::string& current = _gameManager->GameState().PlayerState.CurrentCave;
    // CaveLevel is the number of unlocked caves: level 3 shows indexes 0, 1 and 2. The size test
    // covers a level above the number of caves.
    for (std::size_t i = 0; i < caves.size() && static_cast<int>(i) < level; ++i) {
        UICaveTab& tab = i < _caveTabs.size() ? *_caveTabs[i] : AddTab(i);
        tab.SetActive(true);
        if (caves[i].Id == current) {
            // The mark is set directly, since OnSelect would also play a sound, select the cave
            // again and close the panel.
            tab.Select();
            _selectedTab = &tab;
        } else {
            tab.Deselect();
        }
    }
    LayoutList();
}

void UICaveSelectionPanel::UpdateUnlockTab() {
    const PlayerState& player = _gameManager->GameState().PlayerState;
    // With five caves the row shows up to level 4 and disappears at level 5.
    const bool closedCaveLeft = player.CaveLevel < static_cast<int>(_gameManager->Caves().size());
    _unlockTab->SetActive(closedCaveLeft);
    if (closedCaveLeft) {
        const int need = _actions.GetExperienceCountToNextLevel();
        const int experience = player.Experience;
        _newCavePriceText->SetText(Helpers::NumberToString::Convert(experience) + "/" +
                                   Helpers::NumberToString::Convert(need));
        // With 40 of 100 the text takes the warning colour and the button is disabled; at exactly
        // 100 the unlock is allowed.
        _newCavePriceText->SetColor(experience < need ? WARNING_COLOR : DEFAULT_COLOR);
        _unlockButton->SetInteractable(experience >= need);
    }
    // New tabs are added behind this row. LayoutList follows the order of the children, so the row
    // has to move to the end first.
    _unlockTab->SetAsLastSibling();
    LayoutList();
}

void UICaveSelectionPanel::UnlockCave() {
    // UpgradeLevel leaves this check to its caller, and the button's state dates from the last
    // refresh.
    if (_gameManager->GameState().PlayerState.Experience < _actions.GetExperienceCountToNextLevel()) {
        return;
    }
    _uiManager->ButtonClickSound();
    _actions.UpgradeLevel();
    if (auto* screen = _uiManager->ScreenAs<UICaveScreen>(NavigationButtonType::Cave)) {
        screen->NextLevelAnimation().Play();
    }
    // Read after the upgrade to get the new level. Level 4 means index 3; a level of 0 would wrap
    // to a huge index, which the bounds checks below reject.
    const int level = _gameManager->GameState().PlayerState.CaveLevel;
    const auto newCave = static_cast<std::size_t>(level - 1);
    // Missing tabs are added in order up to the new cave, which keeps positions and cave indexes
    // equal. Past the last cave none are added.
    while (_caveTabs.size() <= newCave && newCave < _gameManager->Caves().size()) {
        AddTab(_caveTabs.size());
    }
    if (newCave < _caveTabs.size()) {
        _caveTabs[newCave]->SetActive(true);
        OnSelect(*_caveTabs[newCave]);
    }
    // OnSelect has already asked the panel to close, but the unlock row still needs its new price,
    // visibility and place after the added tab.
    UpdateUnlockTab();
}

void UICaveSelectionPanel::OnSelect(UICaveTab& tab) {
    // Choosing the marked cave again does nothing, and the panel stays open.
    if (&tab == _selectedTab) {
        return;
    }
    _uiManager->ButtonClickSound();
    // No tab is marked until a refresh finds the current cave or the player picks one.
    if (_selectedTab != nullptr) {
        _selectedTab->Deselect();
    }
    // The mark moves before SelectCave notifies, so anything reacting to it finds the panel's
    // selection up to date.
    tab.Select();
    _selectedTab = &tab;
    _actions.SelectCave(tab.CaveData().Id);
    Close();
}

void UICaveSelectionPanel::OnOpenUpgrade(UICaveTab& tab) {
    _uiManager->ButtonClickSound();
    // Opening the upgrade panel neither changes the selected cave nor closes this panel.
    if (auto* panel = _uiManager->Panel<UICaveUpgradePanel>()) {
        panel->Open(tab.CaveData());
    }
}

} // namespace Brannok::UI
