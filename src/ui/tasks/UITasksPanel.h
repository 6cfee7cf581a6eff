#pragma once

#include <vector>

#include "content/TaskFilterType.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tweener.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class ScrollView;
class Text;
} // namespace Engine

namespace Brannok {
class CaveTasks;
}

namespace Brannok::UI {

class UITaskFilterButton;
class UITaskTab;

// The player's tasks, filtered by cave: a drop-down list of the filters in use (All first), the tasks of
// the chosen filter with their progress, and a note when there are none. Collecting a reward shows All
// again.
class UITasksPanel : public UIPanelBase {
public:
    // Name of the panel node.
    static constexpr const char* NAME = "TasksPanel";
    // Tallest the open filter list grows before it scrolls.
    static constexpr float MAX_FILTER_LIST_HEIGHT = 560;

    // Builds the hidden panel over the tasks, which must outlive it.
    explicit UITasksPanel(CaveTasks& tasks);
    ~UITasksPanel() override;

    // Wires the buttons.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Closes the filter list and shows every task.
    void OnShown() override;
    // Lists All and each filter the tasks use, in task order.
    void UpdateFilters();
    // Shows the tasks of the filter and closes the filter list.
    void OnSelectFilter(TaskFilterType filter);
    // Rebuilds the task list for the chosen filter.
    void UpdateItems();
    // Opens or closes the filter list.
    void SwitchFilterPanel();
    // After a reward: filters again and shows All.
    void OnTakeReward();

    // The chosen filter.
    TaskFilterType SelectedFilter() const { return _selectedFilter; }
    // True while the filter list is open.
    bool FilterListOpen() const { return _filtersOpen; }
    // The task tabs made so far.
    const std::vector<UITaskTab*>& Tabs() const { return _tabs; }
    // The filter buttons made so far.
    const std::vector<UITaskFilterButton*>& FilterButtons() const { return _filterButtons; }
    // The note shown without tasks.
    Engine::Text& NoTasksText() const { return *_noTasks; }

private:
    void LayoutTabs(float height);
    void CloseFilterListAtOnce();

    CaveTasks& _tasks;
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    TaskFilterType _selectedFilter = TaskFilterType::All;
    bool _filtersOpen = false;
    Engine::Text* _title = nullptr;
    Engine::Button* _closeButton = nullptr;
    Engine::Button* _filterButton = nullptr;
    Engine::Text* _filterTitle = nullptr;
    Engine::ScrollView* _list = nullptr;
    Engine::Text* _noTasks = nullptr;
    Engine::ScrollView* _filterList = nullptr;
    std::vector<UITaskTab*> _tabs;
    std::vector<UITaskFilterButton*> _filterButtons;
    Tween::TweenHandle _filterAnimation;
    Engine::SubscriptionBag _clicks;
    Engine::Subscription _tasksChanged;
};

} // namespace Brannok::UI
