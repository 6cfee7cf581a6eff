/*
 * Leads from the tasks button to the first task in the panel it opens, making sure beforehand that
 * there is a task to show.
 */
#include "ui/tutorials/TasksTutorial.h"

#include "core/GameManager.h"
#include "ui/tutorials/TutorialController.h"

namespace Brannok::UI {

namespace {

constexpr const char* FIRST_CAVE = "C001";
constexpr int FIRST_TASKS = 3;

} // namespace

TasksTutorial::TasksTutorial(Targets targets)
    : SpotlightTutorial("tasks_tutorial", BubbleTerms("tasks_tutorial", 2), {targets.tasksButton}),
      _targets(std::move(targets)) {}

void TasksTutorial::DrawFirstTasksIfNone() {
    const TutorialController* controller = TutorialController::Instance();
    GameManager* game = controller != nullptr ? controller->GetGameManager() : nullptr;
    if (game == nullptr || !game->HasGameState() || !game->GameState().PlayerState.Tasks.empty()) {
        return;
    }
    // The generator is a callable that may be unset, in which case no tasks are drawn.
    if (game->CaveProgression.GenerateNewCaveTasks) {
        game->CaveProgression.GenerateNewCaveTasks(FIRST_CAVE, FIRST_TASKS);
    }
}

Engine::Task TasksTutorial::Steps() {
    co_await Begin();
    Reveal(_targets.tasksButton);
    // Must precede the press: Spot() on the first task aborts the tutorial if there is none.
    DrawFirstTasksIfNone();
    co_await Point(0, _targets.tasksButton, 1.5f);
    co_await Shrink(0.5f, Tween::Ease::OutSine);
    co_await Spot(_targets.firstTask, 0.5f);
    // Lets the player use the panel under the bubble; any touch that ends still satisfies Tap().
    Lock(false);
    Say(1);
    co_await Tap();
    Lock(true);
    co_await Release();
}

} // namespace Brannok::UI
