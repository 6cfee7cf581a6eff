#pragma once

#include "ui/tutorials/SpotlightTutorial.h"

namespace Brannok::UI {

// Reveals the tasks button and waits for it, drawing the first cave's tasks when the player has none, then
// explains the tasks panel it opens while the panel stays usable.
class TasksTutorial : public SpotlightTutorial {
public:
    // What the tutorial points at.
    struct Targets {
        TutorialTarget tasksButton; // the cave screen's tasks button (revealed here)
        TutorialTarget firstTask;   // the tasks panel's first task
    };

    // Builds the hidden tutorial "tasks_tutorial".
    explicit TasksTutorial(Targets targets);

protected:
    // start; spot the tasks button while revealing it; say 0; draw tasks if none; press it; hide 0; shrink;
    // say 1 at the first task with input unlocked; tap; release.
    Engine::Task Steps() override;

private:
    // Gives the first cave its tasks when the player has no task at all.
    static void DrawFirstTasksIfNone();

    Targets _targets;
};

} // namespace Brannok::UI
