/*
 * Keeps a scrolling task list and a drop-down of filters in step with the player's tasks. Init
 * wires the buttons; OnShown subscribes to task changes and starts on All. From then on a filter
 * press, a task change or a collected reward ends in UpdateItems, which refills the list from the
 * game state and _selectedFilter. Tabs and filter buttons are pooled: made when the pool runs
 * short, deactivated instead of destroyed, and refilled on the next update. Init has to come
 * before the refresh methods, since they dereference the managers it stores.
 */
#include "ui/tasks/UITasksPanel.h"

#include <algorithm>

#include "core/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "platform/tween/Tween.h"
#include "progression/CaveTasks.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/panels/UIPanelClose.h"
#include "ui/tasks/UITaskFilterButton.h"
#include "ui/tasks/UITaskTab.h"

namespace Brannok::UI {

namespace {

constexpr float WIDTH = 640;
constexpr float HEIGHT = 1060;
constexpr float LIST_WIDTH = 600;
constexpr float TAB_GAP = 12;
constexpr float FILTER_WIDTH = 340;
constexpr float FILTER_Y = HEIGHT / 2 - 150;
// Measured from the window's centre: the list's top edge is at 530 - 196 = 334 and, being 834
// high, its bottom edge is at -500, 30 above the window's.
constexpr float LIST_TOP = HEIGHT / 2 - 196;
constexpr float LIST_HEIGHT = HEIGHT - 196 - 30;
constexpr float FILTER_TIME = 0.25f;

std::string FilterTitle(const Localization::Localization& localization, TaskFilterType filter) {
    return localization.Translate("Tasks/Filter/" + std::string(EnumName(filter)));
}

} // namespace

UITasksPanel::UITasksPanel(CaveTasks& tasks) : UIPanelBase(NAME), _tasks(tasks) {
    Engine::Node& window = BuildWindow({WIDTH, HEIGHT});
    _title = &UIBuilder::AddText(window, "Title", "", {0, HEIGHT / 2 - 60}, {400, 60}, 44, UIArt::GOLD, true);
    _closeButton = &UIBuilder::AddButton(window, "CloseButton", "X", {WIDTH / 2 - 60, HEIGHT / 2 - 55},
                                         {70, 70}, UIArt::BUTTON_RED);
    _filterButton = &UIBuilder::AddButton(window, "FilterButton", "", {0, FILTER_Y}, {FILTER_WIDTH, 66},
                                          UIArt::BUTTON_BLUE);
    // The label is found by its child name "Text" and cast without a check, so name and type both
    // have to match what AddButton builds.
    _filterTitle = static_cast<Engine::Text*>(_filterButton->Find("Text"));
    _list = &window.Add<Engine::ScrollView>("List");
    _list->Size = {LIST_WIDTH, LIST_HEIGHT};
    _list->AnchoredPosition = {0, LIST_TOP - LIST_HEIGHT / 2};
    _noTasks =
        &UIBuilder::AddText(window, "NoTasks", "", {0, 0}, {LIST_WIDTH - 40, 200}, 32, UIArt::TEXT_MUTED);
    _filterList = &window.Add<Engine::ScrollView>("FilterList");
    // With the pivot on its top edge the list hangs from y = 344 and unrolls downwards as its Y
    // scale grows.
    _filterList->Pivot = {0.5f, 1};
    _filterList->AnchoredPosition = {0, FILTER_Y - 36};
    _filterList->Size = {FILTER_WIDTH, 0};
    _filterList->SetActive(false);
}

UITasksPanel::~UITasksPanel() = default;

void UITasksPanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    // Drops the earlier subscriptions, so a second Init does not make one press act twice.
    _clicks.Clear();
    _clicks.Add(UIPanelClose::OnClick(*_closeButton, *this, *_uiManager));
    _clicks.Add(Backdrop().onClick.Subscribe([this] { Close(); }));
    _clicks.Add(_filterButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        SwitchFilterPanel();
    }));
    const Localization::Localization& localization = uiManager.GetLocalization();
    _title->SetText(localization.Translate("Tasks/title"));
    _noTasks->SetText(localization.Translate("Tasks/no_tasks"));
}

void UITasksPanel::OnShown() {
    UIPanelBase::OnShown();
    if (_gameManager == nullptr) {
        return;
    }
    _tasksChanged = _tasks.onTasksChanged.Subscribe([this] {
        UpdateFilters();
        UpdateItems();
    });
    // The order matters: with _filtersOpen already false, OnSelectFilter starts no closing
    // animation, and the filter buttons must hold their filters before it marks the chosen one.
    CloseFilterListAtOnce();
    UpdateFilters();
    OnSelectFilter(TaskFilterType::All);
}

void UITasksPanel::UpdateFilters() {
    for (UITaskFilterButton* button : _filterButtons) {
        button->SetActive(false);
    }
    // Tasks with filters B, A, B give All, B, A: the first appearance sets the order and repeats
    // are dropped.
    std::vector<TaskFilterType> filters{TaskFilterType::All};
    for (const TaskState& task : _gameManager->GameState().PlayerState.Tasks) {
        if (std::find(filters.begin(), filters.end(), task.FilterType) == filters.end()) {
            filters.push_back(task.FilterType);
        }
    }
    Engine::Node& content = _filterList->Content();
    const Localization::Localization& localization = _uiManager->GetLocalization();
    for (std::size_t i = 0; i < filters.size(); ++i) {
        if (i == _filterButtons.size()) {
            auto& button = content.Add<UITaskFilterButton>(FILTER_WIDTH);
            button.AnchorMin = button.AnchorMax = {0.5f, 1};
            button.Pivot = {0.5f, 1};
            button.Initialize([this](TaskFilterType filter) {
                _uiManager->ButtonClickSound();
                OnSelectFilter(filter);
            });
            _filterButtons.push_back(&button);
        }
        UITaskFilterButton& button = *_filterButtons[i];
        button.Set(filters[i], FilterTitle(localization, filters[i]), i + 1 == filters.size());
        button.AnchoredPosition = {0, -static_cast<float>(i) * UITaskFilterButton::HEIGHT};
        button.SetActive(true);
    }
    content.Size = {0, static_cast<float>(filters.size()) * UITaskFilterButton::HEIGHT};
}

void UITasksPanel::OnSelectFilter(TaskFilterType filter) {
    _selectedFilter = filter;
    _filterTitle->SetText(FilterTitle(_uiManager->GetLocalization(), filter) + "  \u25BC");
    for (UITaskFilterButton* button : _filterButtons) {
        button->SetSelected(button->FilterType() == filter);
    }
    if (_filtersOpen) {
        SwitchFilterPanel();
    }
    UpdateItems();
}

void UITasksPanel::UpdateItems() {
    for (UITaskTab* tab : _tabs) {
        tab->SetActive(false);
    }
    const auto& tasks = _gameManager->GameState().PlayerState.Tasks;
    // The note depends on the player's whole task list, not on what the filter lets through.
    _noTasks->SetActive(tasks.empty());
    std::size_t used = 0;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (_selectedFilter != TaskFilterType::All && tasks[i].FilterType != _selectedFilter) {
            continue;
        }
        if (used == _tabs.size()) {
            auto& tab = _list->Content().Add<UITaskTab>(LIST_WIDTH);
            tab.AnchorMin = tab.AnchorMax = {0.5f, 1};
            tab.Pivot = {0.5f, 1};
            tab.Init(*_gameManager, *_uiManager, _tasks, [this] { OnTakeReward(); });
            _tabs.push_back(&tab);
        }
        UITaskTab& tab = *_tabs[used++];
        tab.SetActive(true);
        // The index counts in the whole task list, not among the tabs shown: if only the second of
        // three tasks matches, the first tab gets index 1.
        tab.Set(i);
    }
    LayoutTabs(static_cast<float>(used) * (UITaskTab::HEIGHT + TAB_GAP));
}

// Hidden tabs take no room. Three shown tabs sit at 0, -202 and -404 in content 606 high, which
// includes a gap after the last.
void UITasksPanel::LayoutTabs(float height) {
    float y = 0;
    for (UITaskTab* tab : _tabs) {
        if (tab->ActiveSelf()) {
            tab->AnchoredPosition = {0, y};
            y -= UITaskTab::HEIGHT + TAB_GAP;
        }
    }
    _list->Content().Size = {0, height};
    _list->SetVerticalNormalizedPosition(1);
}

void UITasksPanel::SwitchFilterPanel() {
    _filtersOpen = !_filtersOpen;
    // Stops a tween that is still running; a closing one would otherwise go on to deactivate a
    // list that was just reopened.
    if (_filterAnimation) {
        _filterAnimation->Kill();
    }
    if (_filtersOpen) {
        _filterList->SetActive(true);
        _filterList->SetAsLastSibling();
        // The height follows the content up to the limit: content 700 high gives a list of 560
        // that scrolls.
        _filterList->Size = {FILTER_WIDTH,
                             std::clamp(_filterList->Content().Size.y, 0.0f, MAX_FILTER_LIST_HEIGHT)};
        _filterList->Scale = {1, 0};
        _filterAnimation = Tween::ScaleY(*_filterList, 1, FILTER_TIME);
        return;
    }
    _filterAnimation =
        Tween::ScaleY(*_filterList, 0, FILTER_TIME)->OnComplete([this] { _filterList->SetActive(false); });
}

void UITasksPanel::CloseFilterListAtOnce() {
    if (_filterAnimation) {
        _filterAnimation->Kill();
    }
    _filtersOpen = false;
    _filterList->Scale = {1, 0};
    _filterList->SetActive(false);
}

// Runs inside the callback of the tab that was pressed; the refresh only deactivates and refills
// pooled tabs, so that tab stays alive.
void UITasksPanel::OnTakeReward() {
    UpdateFilters();
    OnSelectFilter(TaskFilterType::All);
}

} // namespace Brannok::UI
