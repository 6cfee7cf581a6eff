#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/Node.h"

namespace Brannok::Testing {

// Asks the application to quit in the frame its countdown of frames ends, as a signal or the window would.
class QuitAfter : public Engine::Node {
public:
    explicit QuitAfter(int frames) : Engine::Node("QuitAfter"), _frames(frames) {}
    void Update(float dt) override {
        Engine::Node::Update(dt);
        if (--_frames == 0) {
            Engine::Application::Quit();
        }
    }

private:
    int _frames;
};

} // namespace Brannok::Testing
