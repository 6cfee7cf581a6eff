/*
 * Plays completed-task notices one at a time. The UI manager's handler calls Show, which queues
 * the name and tries to play it; when a notice ends, its callback tries again, so the queue drains
 * itself without a per-frame update.
 */
#include "ui/tasks/CompletedTaskNotificationController.h"

#include "content/SoundData.h"
#include "core/GameManager.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/effects/UIFeedback.h"
#include "ui/tasks/UICompletedTaskNotification.h"

namespace Brannok::UI {

CompletedTaskNotificationController::CompletedTaskNotificationController()
    : Engine::Node("CompletedTaskNotificationController") {
    StretchToParent();
    _notification = &Add<UICompletedTaskNotification>();
    _notification->AnchorMin = _notification->AnchorMax = {0.5f, 1};
    // Over the top bar for its two seconds, so it covers none of the cave screen's buttons.
    _notification->AnchoredPosition = {0, -UIManager::TOP_BAR_HEIGHT / 2};
}

void CompletedTaskNotificationController::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    _notification->Init([this] { OnAnimationCompleted(); });
    uiManager.SetTaskCompletedHandler([this](const std::string& name) { Show(name); });
}

void CompletedTaskNotificationController::Show(const std::string& taskName) {
    _queue.push_back(taskName);
    TryShowNotification();
}

void CompletedTaskNotificationController::TryShowNotification() {
    // Leaves the queue untouched when it cannot play. Names that arrive before Init are kept and
    // come out, oldest first, once a later call finds the manager set.
    if (_notification->IsPlaying() || _queue.empty() || _uiManager == nullptr) {
        return;
    }
    // Copied, not referenced, because pop_front destroys the element.
    const std::string name = _queue.front();
    _queue.pop_front();
    if (_gameManager->GameState().SoundsIsOn) {
        _uiManager->Feedback().PlaySound(_gameManager->SoundData().TaskCompleted);
    }
    _notification->Show(_uiManager->GetLocalization().Translate("Tasks/completed"), name);
}

void CompletedTaskNotificationController::OnAnimationCompleted() {
    TryShowNotification();
}

} // namespace Brannok::UI
