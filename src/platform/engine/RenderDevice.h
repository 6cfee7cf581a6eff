#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

namespace Engine {

// Horizontal placement of a text line inside its box.
enum class TextAlign { Left, Center, Right };
// Vertical placement of text inside its box.
enum class TextVAlign { Top, Middle, Bottom };

// Where the node tree is drawn. Coordinates are canvas units (720 x 1280, origin at the centre, y up);
// the device maps them to its pixels. Implementations: an SDL renderer (accelerated in a window,
// software on a surface when headless) and a null device for unit tests.
class RenderDevice {
public:
    RenderDevice() : _id(++_lastId) {}
    virtual ~RenderDevice() = default;
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // A number no other device of the process has, so what was measured with one device is not taken
    // for another's measurement.
    std::uint64_t Id() const { return _id; }

    // Starts a frame, filling the whole target with the colour.
    virtual void BeginFrame(Color clear) = 0;
    // Ends a frame (presents it in a window).
    virtual void EndFrame() = 0;
    // Fills a rectangle rotated by degrees around pivot (canvas point).
    virtual void FillRect(const Rect& rect, Color color, float rotationDeg, Vec2 pivot) = 0;
    // Draws the part [u0,v0]-[u1,v1] (0..1, v from the top) of a sprite into rect, tinted, rotated.
    virtual void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float rotationDeg, Vec2 pivot,
                            float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) = 0;
    // Draws one run of text with its top-left corner at the canvas point.
    virtual void DrawText(std::string_view utf8, Vec2 topLeft, float fontSize, bool bold, Color color) = 0;
    // Width and height in canvas units of a run of text.
    virtual Vec2 MeasureText(std::string_view utf8, float fontSize, bool bold) = 0;
    // Limits drawing to a canvas rectangle (scroll views); an empty rect turns clipping off.
    virtual void SetClip(const Rect& rect) = 0;
    // Saves what is currently drawn as a PNG file; false with a logged error on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // False while drawing a frame would show nobody anything, so the runtime lays out and draws nothing.
    virtual bool WantsFrames() const { return true; }

private:
    static inline std::uint64_t _lastId = 0;
    std::uint64_t _id;
};

} // namespace Engine
