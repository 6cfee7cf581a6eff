#pragma once

#include <functional>
#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/Task.h"

namespace Brannok {

// One tutorial of the game scene: a node that stays inactive until its tutorial starts, then runs its
// scripted sequence (Tutorial) and hands its id to the kept callback when it completes.
class TutorialBase : public Engine::Node {
public:
    // Creates the inactive tutorial object of an id.
    TutorialBase(std::string name, std::string tutorialId);

    // Activates the object, keeps the callback if none is kept yet and starts the sequence.
    void StartTutorial(std::function<void(const std::string&)> onCompleted);
    // True when what the tutorial points at exists and is shown, so it can play now; a tutorial that
    // cannot is not started (and so not recorded). The base has nothing to point at and always can.
    virtual bool CanStart() const { return true; }
    // Calls the kept callback with the id, then deactivates the object.
    virtual void CompleteTutorial();
    // The scripted sequence; the base waits one frame.
    virtual Engine::Task Tutorial();
    // Waits 0.5 s, then until the first touch ends, then one fixed step.
    static Engine::Task WaitScreenTap();

    // The tutorial's id (recorded in PlayerState.CompletedTutorialsIds).
    const std::string& TutorialId() const { return _tutorialId; }

private:
    std::string _tutorialId;
    std::function<void(const std::string&)> _onCompleted;
};

} // namespace Brannok
