/*
 * Forwards rendering calls to an inner device, passing frame, drawing and clip calls on only while
 * _drawing is set. Measuring and screenshots always go through, so text sizes do not depend on
 * whether a frame is drawn.
 */
#include "platform/engine/GatedRenderDevice.h"

namespace Engine {

// Each call reads the flag afresh, so it must keep one value until EndFrame(); a change in between
// would give the inner device a begin without its end, or the reverse.
void GatedRenderDevice::BeginFrame(Color clear) {
    if (_drawing) {
        _inner.BeginFrame(clear);
    }
}

void GatedRenderDevice::EndFrame() {
    if (_drawing) {
        _inner.EndFrame();
    }
}

void GatedRenderDevice::FillRect(const Rect& rect, Color color, float rotationDeg, Vec2 pivot) {
    if (_drawing) {
        _inner.FillRect(rect, color, rotationDeg, pivot);
    }
}

void GatedRenderDevice::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float rotationDeg,
                                   Vec2 pivot, float u0, float v0, float u1, float v1) {
    if (_drawing) {
        _inner.DrawSprite(sprite, rect, tint, rotationDeg, pivot, u0, v0, u1, v1);
    }
}

void GatedRenderDevice::DrawText(std::string_view utf8, Vec2 topLeft, float fontSize, bool bold,
                                 Color color) {
    if (_drawing) {
        _inner.DrawText(utf8, topLeft, fontSize, bold, color);
    }
}

void GatedRenderDevice::SetClip(const Rect& rect) {
    if (_drawing) {
        _inner.SetClip(rect);
    }
}

Vec2 GatedRenderDevice::MeasureText(std::string_view utf8, float fontSize, bool bold) {
    return _inner.MeasureText(utf8, fontSize, bold);
}

bool GatedRenderDevice::SaveScreenshot(const std::string& path) {
    return _inner.SaveScreenshot(path);
}

} // namespace Engine
