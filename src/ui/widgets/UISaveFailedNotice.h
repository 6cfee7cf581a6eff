#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Node.h"

namespace Brannok {
class GameManager;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

// Tells the player, once per run, that progress is not being saved and why (the reason the store gave),
// in the info panel: a failure recorded before the interface existed (the save at the end of loading)
// is told as soon as it does, a later one when it happens. While the message is open the cave takes no
// taps and no tutorial starts, so nothing covers it.
class UISaveFailedNotice : public Engine::Node {
public:
    // Name of the notice's node under the UI manager.
    static constexpr const char* NAME = "SaveFailedNotice";
    // The message's term under "Info/", formatted with the reason.
    static constexpr const char* MESSAGE_KEY = "progress_not_saved";

    // Adds the notice under the UI manager (after its Init) and binds it to the game's saves.
    static UISaveFailedNotice& Add(UIManager& uiManager, GameManager& gameManager);

    // Tells through the UI manager's info panel, which must outlive the notice.
    explicit UISaveFailedNotice(UIManager& uiManager);
    // Tells a save failure already recorded, else the first later one.
    void Bind(GameManager& gameManager);

    // True once the player has been told this run.
    bool Told() const { return _told; }

private:
    void Tell(const std::string& reason);

    UIManager& _uiManager;
    Engine::Subscription _saveFailed;
    bool _told = false;
};

} // namespace Brannok::UI
