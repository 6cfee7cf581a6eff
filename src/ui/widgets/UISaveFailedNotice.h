#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Node.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine
namespace Localization {
class Localization;
}

namespace Brannok {
class GameManager;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

// A banner below the top bar that tells the player, once per run, that progress is not being saved and
// why (the reason the store gave). It stays until its Close button is pressed. It is not a panel: it
// blocks nothing but the strip it covers, and no tutorial waits for it.
class UISaveFailedNotice : public Engine::Node {
public:
    // Name of the banner's node under the UI manager.
    static constexpr const char* NAME = "SaveFailedNotice";
    // The banner's text term, formatted with the reason.
    static constexpr const char* MESSAGE_KEY = "Info/progress_not_saved";

    // Adds the hidden banner above the UI manager's panels and binds it to the game's saves.
    static UISaveFailedNotice& Add(UIManager& uiManager, GameManager& gameManager);

    // Builds the hidden banner; Bind connects it.
    UISaveFailedNotice();
    // Shows the banner for a save failure already recorded, else for the first later one.
    void Bind(GameManager& gameManager, const Localization::Localization& localization);

    // True once the banner has been shown this run.
    bool Told() const { return _told; }
    // The message text.
    Engine::Text& Message() const { return *_message; }
    // The button that hides the banner.
    Engine::Button& CloseButton() const { return *_closeButton; }

private:
    void Tell(const std::string& reason);

    const Localization::Localization* _localization = nullptr;
    Engine::Text* _message = nullptr;
    Engine::Text* _closeLabel = nullptr;
    Engine::Button* _closeButton = nullptr;
    Engine::Subscription _saveFailed;
    Engine::Subscription _closed;
    bool _told = false;
};

} // namespace Brannok::UI
