#pragma once

#include <string>
#include <vector>

#include "platform/engine/RenderDevice.h"

namespace Engine {

// A render device that draws nothing and records what it was asked to draw, for unit tests. Text is
// measured as 0.55 x font size per character (UTF-8 code point) wide and font size high.
class NullRenderDevice : public RenderDevice {
public:
    // Kind of a recorded call.
    enum class CallKind { FillRect, Sprite, Text };
    // One recorded draw call.
    struct Call {
        CallKind kind;
        Rect rect; // FillRect/Sprite target; for text: top-left and measured size
        Color color;
        std::string text; // Text only
        Rect clip;        // clip in force (empty: none)
        Rect uv;          // Sprite only: the part of the sprite drawn (u0, v0, u1 - u0, v1 - v0)
    };

    // Starts a frame and forgets the previous frame's calls.
    void BeginFrame(Color clear) override;
    // Counts the frame.
    void EndFrame() override { ++_frames; }
    // Records a filled rectangle.
    void FillRect(const Rect& rect, Color color, float rotationDeg, Vec2 pivot) override;
    // Records a sprite.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float rotationDeg, Vec2 pivot,
                    float u0, float v0, float u1, float v1) override;
    // Records a run of text.
    void DrawText(std::string_view utf8, Vec2 topLeft, float fontSize, bool bold, Color color) override;
    // Width 0.55 x size per character, height size.
    Vec2 MeasureText(std::string_view utf8, float fontSize, bool bold) override;
    // Remembers the clip for later calls.
    void SetClip(const Rect& rect) override { _clip = rect; }
    // Writes nothing; logs an error and returns false.
    bool SaveScreenshot(const std::string& path) override;

    // Calls of the current (or last) frame, in order.
    const std::vector<Call>& Calls() const { return _calls; }
    // Number of calls of the current frame.
    int DrawCallCount() const { return static_cast<int>(_calls.size()); }
    // Frames ended so far.
    int FrameCount() const { return _frames; }
    // Clear colour of the last BeginFrame.
    Color ClearColor() const { return _clear; }

private:
    std::vector<Call> _calls;
    Rect _clip;
    Color _clear;
    int _frames = 0;
};

} // namespace Engine
