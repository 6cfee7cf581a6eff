#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Node.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class GameManager;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

// A small strip under the top bar, on every screen, while the game plays offline: "Offline: rewards wait
// for the time", in the player's language. It takes no pointer, so nothing under it stops working, and it
// goes once the trusted time has arrived and what waited was paid.
class UIOfflineMark : public Engine::Node {
public:
    // Name of the mark's node under the UI manager.
    static constexpr const char* NAME = "OfflineMark";
    // The mark's term.
    static constexpr const char* TEXT_KEY = "Launcher/offline_mark";

    // Adds the mark under the UI manager (after its Init), shown while the game plays offline.
    static UIOfflineMark& Add(UIManager& uiManager, GameManager& gameManager);

    // Builds the hidden strip, translated through the UI manager's texts.
    UIOfflineMark(UIManager& uiManager, GameManager& gameManager);

    // The mark's text.
    Engine::Text& Label() const { return *_label; }

private:
    void Translate();

    UIManager& _uiManager;
    Engine::Image* _strip = nullptr;
    Engine::Text* _label = nullptr;
    Engine::SubscriptionBag _subscriptions;
};

} // namespace Brannok::UI
