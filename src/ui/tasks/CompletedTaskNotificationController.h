#pragma once

#include <deque>
#include <string>

#include "platform/engine/Node.h"

namespace Brannok {
class GameManager;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

class UICompletedTaskNotification;

// Shows the completed-task notices one after another: names arriving while one plays wait in a queue,
// first in first out; each notice plays the task-completed sound when sounds are on.
class CompletedTaskNotificationController : public Engine::Node {
public:
    // Builds the controller with its hidden notice.
    CompletedTaskNotificationController();

    // Receives the UI manager's completed tasks; both must outlive the controller.
    void Init(GameManager& gameManager, UIManager& uiManager);
    // Queues a name and shows it when nothing plays.
    void Show(const std::string& taskName);
    // Shows the next queued name unless a notice plays or none waits.
    void TryShowNotification();
    // A notice finished: the next one may show.
    void OnAnimationCompleted();

    // The notice.
    UICompletedTaskNotification& Notification() const { return *_notification; }
    // Names waiting.
    const std::deque<std::string>& Queue() const { return _queue; }

private:
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    UICompletedTaskNotification* _notification = nullptr;
    std::deque<std::string> _queue;
};

} // namespace Brannok::UI
