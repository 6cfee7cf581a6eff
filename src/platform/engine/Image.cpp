#include "platform/engine/Image.h"

#include <algorithm>

#include "platform/engine/RenderDevice.h"
#include "platform/engine/TreeVersion.h"

namespace Engine {

Image::Image(std::string name) : Node(std::move(name)) {}

void Image::SetRaycastTarget(bool target) {
    if (_raycastTarget != target) {
        _raycastTarget = target;
        TreeVersion::Bump(); // the nodes that take pointers changed
    }
}

bool Image::IsOpaqueOver(const Rect& area) const {
    if (_sprite || _fillAmount < 1 || DrawColor().a < 1 || WorldRotation() != 0.0f) {
        return false;
    }
    const Rect rect = WorldRect();
    return rect.x <= area.x && rect.y <= area.y && rect.x + rect.width >= area.x + area.width &&
           rect.y + rect.height >= area.y + area.height;
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

Color Image::DrawColor() const {
    Color color = _color;
    color.a *= EffectiveAlpha();
    return color;
}

Rect Image::FilledRect() const {
    Rect rect = WorldRect();
    const bool fromEnd = _fillOrigin == FillOrigin::End;
    if (_fillMethod == FillMethod::Horizontal) {
        const float cut = rect.width * (1 - _fillAmount);
        rect.width -= cut;
        rect.x += fromEnd ? cut : 0;
    } else {
        const float cut = rect.height * (1 - _fillAmount);
        rect.height -= cut;
        rect.y += fromEnd ? cut : 0;
    }
    return rect;
}

void Image::Draw(RenderDevice& device) const {
    DrawTinted(device, {1, 1, 1, 1});
}

void Image::DrawTinted(RenderDevice& device, Color tint) const {
    Color color = DrawColor();
    color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    if (_fillAmount <= 0 || color.a <= 0) {
        return;
    }
    const Rect rect = FilledRect();
    const float rotation = WorldRotation();
    const Vec2 pivot = WorldPivot();
    if (!_sprite) {
        device.FillRect(rect, color, rotation, pivot);
        return;
    }
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    const bool fromEnd = _fillOrigin == FillOrigin::End;
    if (_fillMethod == FillMethod::Horizontal) {
        (fromEnd ? u0 : u1) = fromEnd ? 1 - _fillAmount : _fillAmount;
    } else {
        // v runs from the top of the sprite: a fill from the bottom keeps its lower part.
        (fromEnd ? v1 : v0) = fromEnd ? _fillAmount : 1 - _fillAmount;
    }
    device.DrawSprite(*_sprite, rect, color, rotation, pivot, u0, v0, u1, v1);
}

} // namespace Engine
