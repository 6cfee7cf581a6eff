#pragma once

#include "platform/engine/RenderDevice.h"

namespace Engine {

// Forwards to another render device but draws only while its gate is open; measuring text always
// works, so layout is the same either way. Headless runs keep the gate shut and open it for the frame a
// screenshot needs, instead of software-rendering every frame nobody sees.
class GatedRenderDevice : public RenderDevice {
public:
    // Wraps the device, which must outlive this one; the gate starts shut.
    explicit GatedRenderDevice(RenderDevice& inner) : _inner(inner) {}

    // Opens (true) or shuts (false) the gate.
    void SetDrawing(bool drawing) { _drawing = drawing; }
    // True while draws reach the wrapped device.
    bool IsDrawing() const { return _drawing; }

    // RenderDevice: each forwards to the wrapped device while the gate is open.
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void FillRect(const Rect& rect, Color color, float rotationDeg, Vec2 pivot) override;
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float rotationDeg, Vec2 pivot,
                    float u0, float v0, float u1, float v1) override;
    void DrawText(std::string_view utf8, Vec2 topLeft, float fontSize, bool bold, Color color) override;
    void SetClip(const Rect& rect) override;
    // Always measured by the wrapped device.
    Vec2 MeasureText(std::string_view utf8, float fontSize, bool bold) override;
    // Saves what the wrapped device last drew (whatever the gate).
    bool SaveScreenshot(const std::string& path) override;
    // Only while the gate is open.
    bool WantsFrames() const override { return _drawing; }

private:
    RenderDevice& _inner;
    bool _drawing = false;
};

} // namespace Engine
