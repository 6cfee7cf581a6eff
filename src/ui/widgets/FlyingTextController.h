#pragma once

#include <deque>
#include <string>

#include "platform/engine/Math.h"
#include "platform/tween/AnimationCurve.h"
#include "ui/widgets/FlyingText.h"

namespace Brannok::UI {

// Queues short texts and lets them fly one after another: at most one starts per spawn delay, each
// from the start to the end position over the fly time along the curve, and a text that cannot be
// queued (the queue is full) is dropped. Finished texts are kept and reused.
class FlyingTextController : public Engine::Node {
public:
    // Designer values of one controller.
    struct Settings {
        Engine::Vec2 startPos{0, 0}; // anchored start in the controller
        Engine::Vec2 endPos{0, 120}; // anchored end in the controller
        float flyTime = 1.0f;        // seconds of one flight
        float spawnDelay = 0.15f;    // seconds between two starts
        int maxQueueCount = 10;      // pending texts kept at most
        float fontSize = 34;         // size of the texts
        Tween::AnimationCurve flyCurve = Tween::AnimationCurve::EaseInOut(0, 0, 1, 1); // flight easing
    };

    // Creates a controller; its flying texts are its children.
    FlyingTextController(std::string name, Settings settings);

    // Queues a rich text; false (and dropped) when maxQueueCount texts are already pending.
    bool Show(const std::string& text);
    // Starts the next pending text when the spawn delay has passed.
    void Update(float dt) override;

    // Texts waiting to fly.
    int PendingCount() const { return static_cast<int>(_queue.size()); }
    // Texts flying right now.
    int FlyingCount() const { return _flying; }
    // The designer values.
    const Settings& GetSettings() const { return _settings; }

private:
    // Takes a free text (or makes one) and flies it with the string.
    void Launch(const std::string& text);

    Settings _settings;
    std::deque<FlyingText*> _flyingTexts;
    std::deque<std::string> _queue;
    float _time = 0;
    int _flying = 0;
    int _made = 0;
};

} // namespace Brannok::UI
