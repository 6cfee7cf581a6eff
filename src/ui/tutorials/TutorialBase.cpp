/*
 * Carries a tutorial from hidden to finished: StartTutorial activates the node and launches the
 * Tutorial() coroutine, and CompleteTutorial reports the id and deactivates the node.
 */
#include "ui/tutorials/TutorialBase.h"

#include "platform/engine/Focus.h"
#include "platform/engine/Runtime.h"

namespace Brannok {

TutorialBase::TutorialBase(std::string name, std::string tutorialId)
    : Engine::Node(std::move(name)), _tutorialId(std::move(tutorialId)) {
    StretchToParent();
    SetActive(false);
}

void TutorialBase::StartTutorial(std::function<void(const std::string&)> onCompleted) {
    SetActive(true);
    // The first callback stays for later runs; one passed on a restart is ignored.
    if (!_onCompleted) {
        _onCompleted = std::move(onCompleted);
    }
    StartTask(Tutorial());
}

void TutorialBase::CompleteTutorial() {
    if (_onCompleted) {
        _onCompleted(_tutorialId);
    }
    SetActive(false);
}

// This sequence never calls CompleteTutorial, so the node stays active until something else does.
Engine::Task TutorialBase::Tutorial() {
    co_await Engine::NextFrame();
}

Engine::Task TutorialBase::WaitScreenTap() {
    // Taps are polled only after this delay, so one ending at 0.3 s does not count.
    co_await Engine::Wait(0.5f);
    auto tapEnded = [] {
        Engine::Runtime* runtime = Engine::Runtime::Current();
        return runtime != nullptr && runtime->GetFocus().TappedThisFrame();
    };
    co_await Engine::WaitUntil(tapEnded);
    co_await Engine::FixedStep();
}

} // namespace Brannok
