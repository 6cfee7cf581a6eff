#pragma once

#include <functional>
#include <string>

#include "platform/engine/Node.h"

namespace Brannok::UI {

// A scene element a tutorial points at, looked up each time it is needed: screens and panels build their
// elements at different moments, and an element may be gone by the time a later step reaches it.
struct TutorialTarget {
    // How the log names the element ("the tasks button").
    std::string what;
    // Finds the element; null while it does not exist.
    std::function<Engine::Node*()> find;
    // Finds an element framed together with it, if any (a label beside a button).
    std::function<Engine::Node*()> alongside = nullptr;

    // The element, or null when it does not exist or was destroyed.
    Engine::Node* Find() const {
        Engine::Node* node = find ? find() : nullptr;
        return node != nullptr && !node->IsDestroyed() ? node : nullptr;
    }
    // The element framed with it, or null.
    Engine::Node* FindAlongside() const {
        Engine::Node* node = alongside ? alongside() : nullptr;
        return node != nullptr && !node->IsDestroyed() ? node : nullptr;
    }
};

} // namespace Brannok::UI
