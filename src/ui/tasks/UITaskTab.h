#pragma once

#include <cstddef>
#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/Node.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class CaveTasks;
class GameManager;
class UIManager;
struct TaskState;
} // namespace Brannok

namespace Brannok::UI {

// One task of the tasks panel: its cave, its name, its reward and a progress bar that becomes the
// collect button (green, "Take") once the target is reached.
class UITaskTab : public Engine::Node {
public:
    // Height of a tab.
    static constexpr float HEIGHT = 190;

    // Builds the empty tab, width wide.
    explicit UITaskTab(float width);

    // Remembers the rules and what to run after a reward was collected; all must outlive the tab.
    void Init(GameManager& gameManager, UIManager& uiManager, CaveTasks& tasks,
              std::function<void()> onTakeReward);
    // Shows the record at the position of the player's task list.
    void Set(std::size_t index);
    // Refreshes the name and the bar.
    void UpdateVisual();
    // The bar: progress and text, interactable at full progress.
    void UpdateProgressBar();
    // Collects the reward (the bar is interactable only at full progress).
    void TakeReward();
    // Keeps the bar current while shown.
    void Update(float dt) override;

    // The record shown; null when the position is past the list.
    const Brannok::TaskState* TaskState() const;
    // The name text.
    Engine::Text& NameText() const { return *_nameText; }
    // The bar's text.
    Engine::Text& ProgressText() const { return *_progressText; }
    // The bar, pressed to collect.
    Engine::Button& ProgressBar() const { return *_progressBar; }

private:
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    CaveTasks* _tasks = nullptr;
    std::function<void()> _onTakeReward;
    std::size_t _index = 0;
    Engine::Text* _filterText = nullptr;
    Engine::Text* _nameText = nullptr;
    Engine::Image* _rewardIcon = nullptr;
    Engine::Text* _rewardText = nullptr;
    Engine::Button* _progressBar = nullptr;
    Engine::Image* _fill = nullptr;
    Engine::Text* _progressText = nullptr;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
