/*
 * Appends each draw request to one list together with the clip in force at that moment, so a later
 * SetClip leaves earlier entries as they were. BeginFrame empties both list and clip, and the
 * entries stay readable after EndFrame. Rotation, pivot and sprite identity are not kept.
 */
#include "platform/engine/NullRenderDevice.h"

#include "platform/engine/Log.h"

namespace Engine {

void NullRenderDevice::BeginFrame(Color clear) {
    _calls.clear();
    _clear = clear;
    _clip = {};
}

void NullRenderDevice::FillRect(const Rect& rect, Color color, float, Vec2) {
    _calls.push_back({CallKind::FillRect, rect, color, {}, _clip, {}});
}

void NullRenderDevice::DrawSprite(const Sprite&, const Rect& rect, Color tint, float, Vec2, float u0,
                                  float v0, float u1, float v1) {
    _calls.push_back({CallKind::Sprite, rect, tint, {}, _clip, {u0, v0, u1 - u0, v1 - v0}});
}

void NullRenderDevice::DrawText(std::string_view utf8, Vec2 topLeft, float fontSize, bool bold, Color color) {
    const Vec2 size = MeasureText(utf8, fontSize, bold);
    _calls.push_back(
        {CallKind::Text, {topLeft.x, topLeft.y, size.x, size.y}, color, std::string(utf8), _clip, {}});
}

Vec2 NullRenderDevice::MeasureText(std::string_view utf8, float fontSize, bool) {
    int codePoints = 0;
    for (char c : utf8) {
        // UTF-8 continuation bytes look like 10xxxxxx, so counting the others counts code points:
        // "é" is two bytes but one character, 11 wide at size 20.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++codePoints;
        }
    }
    return {0.55f * fontSize * static_cast<float>(codePoints), fontSize};
}

bool NullRenderDevice::SaveScreenshot(const std::string& path) {
    Log::Error("cannot save " + path + ": the null render device keeps no pixels");
    return false;
}

} // namespace Engine
