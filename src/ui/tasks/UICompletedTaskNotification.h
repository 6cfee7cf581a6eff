#pragma once

#include <functional>
#include <string>

#include "platform/engine/Node.h"
#include "platform/tween/Sequence.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok::UI {

// The notice that slides in below the top bar when a task is complete: its panel widens in, a line
// underlines the task's name, and it folds away again about two seconds later.
class UICompletedTaskNotification : public Engine::Node {
public:
    // Seconds the panel takes to widen in.
    static constexpr float SHOW_TIME = 0.4f;
    // Seconds it stays before the line is drawn.
    static constexpr float HOLD_TIME = 1.0f;
    // Seconds the line takes to draw.
    static constexpr float LINE_TIME = 0.25f;
    // Seconds it stays after the line.
    static constexpr float AFTER_LINE_TIME = 0.75f;
    // Seconds the panel takes to fold away.
    static constexpr float HIDE_TIME = 0.3f;

    // Builds the hidden notice.
    UICompletedTaskNotification();

    // Remembers what to call when a notice has finished.
    void Init(std::function<void()> onCompleted);
    // Plays the notice with the heading and the task's name.
    void Show(const std::string& heading, const std::string& taskName);

    // True while a notice plays.
    bool IsPlaying() const { return _isPlaying; }
    // The task name text.
    Engine::Text& Title() const { return *_title; }

private:
    std::function<void()> _onCompleted;
    Engine::Image* _panel = nullptr;
    Engine::Image* _line = nullptr;
    Engine::Text* _heading = nullptr;
    Engine::Text* _title = nullptr;
    Tween::SequenceHandle _sequence;
    bool _isPlaying = false;
};

} // namespace Brannok::UI
