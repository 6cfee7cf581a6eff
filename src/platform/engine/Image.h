#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"

namespace Engine {

// A picture on the canvas: its sprite stretched over the node's rect (or a filled rectangle when it has
// no sprite), tinted by its colour times the CanvasGroup alpha above it. A sprite with nine-slice insets
// keeps its corners at their own size (one sprite pixel to one canvas unit, times the node's scale) and
// stretches only its edges and middle. A fill amount below 1 shows only part of it, cut horizontally or
// vertically from the chosen origin (progress bars, timers).
class Image : public Node {
public:
    // Direction a partial fill grows in.
    enum class FillMethod { Horizontal, Vertical };
    // Side a partial fill starts from: Start is left (horizontal) or bottom (vertical), End the opposite.
    enum class FillOrigin { Start, End };

    // Creates a white, fully filled image without a sprite.
    explicit Image(std::string name);

    // The sprite drawn, null for a plain rectangle.
    const SpritePtr& GetSprite() const { return _sprite; }
    // Sets the sprite (null draws a filled rectangle).
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    // Tint colour (multiplies the sprite's pixels).
    Color GetColor() const { return _color; }
    // Sets the tint colour.
    void SetColor(Color color) { _color = color; }
    // Shown part of the image, 0..1.
    float FillAmount() const { return _fillAmount; }
    // Sets the shown part (clamped to 0..1).
    void SetFillAmount(float amount);
    // How a partial fill is cut.
    FillMethod GetFillMethod() const { return _fillMethod; }
    // Sets how a partial fill is cut.
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // Side a partial fill starts from.
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    // Sets the side a partial fill starts from.
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    // True when the image catches pointers (so it blocks what lies below, like a panel's backdrop).
    bool RaycastTarget() const { return _raycastTarget; }
    // Makes the image catch (true) or ignore (false) pointers.
    void SetRaycastTarget(bool target);

    // The colour actually drawn: tint with its alpha multiplied by the CanvasGroup alpha.
    Color DrawColor() const;
    // The drawn part of the world rect after the fill cut.
    Rect FilledRect() const;

    // Draws the filled part of the sprite or rectangle.
    void Draw(RenderDevice& device) const override;
    // True for a plain opaque rectangle, fully filled and unturned, that covers the area.
    bool IsOpaqueOver(const Rect& area) const override;
    // Catches pointers only when it is a raycast target.
    bool ReceivesPointer() const override { return _raycastTarget; }

protected:
    // Draws like Draw() with an extra tint multiplied into the colour (buttons' pressed look).
    void DrawTinted(RenderDevice& device, Color tint) const;

private:
    // Draws a nine-slice sprite as its nine pieces, each cut to the filled part.
    void DrawSliced(RenderDevice& device, Color color, float rotation, Vec2 pivot) const;

    SpritePtr _sprite;
    Color _color;
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = FillOrigin::Start;
    bool _raycastTarget = false;
};

} // namespace Engine
