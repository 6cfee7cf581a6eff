#include "platform/engine/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/RenderDevice.h"
#include "platform/engine/TreeVersion.h"

namespace Engine {

namespace {

// Most copies a tiled middle is drawn with; a longer run is stretched instead.
constexpr float MAX_TILES = 64;

// A span of one axis snapped to whole canvas units the way the renderer places a single copy (start
// rounded down, length cut to whole units), so the pieces of a sliced sprite meet without seams.
struct Span {
    float from = 0, to = 0;
};

Span Snap(float start, float length) {
    const float from = std::floor(start);
    return {from, from + std::floor(std::max(length, 0.0f))};
}

// One piece of an axis of a sliced sprite: where it lies on the canvas and which sprite pixels it shows.
struct Piece {
    float from, to;
    int sourceFrom, sourceTo;
};

// One axis of a sliced sprite drawn over a span.
struct SliceAxis {
    Span span;
    int startInset, endInset, size;
    float scale; // canvas units per sprite pixel
    bool tiled;  // the middle repeats instead of stretching
};

// Calls visit(piece) for the pieces of an axis in order: the start inset, the middle (one stretched
// piece, or whole-pixel copies of it when tiled, the last one cut short) and the end inset. Insets longer
// together than the span share it; a span as long as the sprite at its own size is one piece.
template <class Visit> void ForEachPiece(const SliceAxis& axis, Visit&& visit) {
    const float length = axis.span.to - axis.span.from;
    if (axis.scale == 1.0f && length == static_cast<float>(axis.size)) {
        visit(Piece{axis.span.from, axis.span.to, 0, axis.size});
        return;
    }
    float start = static_cast<float>(axis.startInset) * axis.scale;
    float end = static_cast<float>(axis.endInset) * axis.scale;
    if (start + end > length) {
        const float fit = length / (start + end);
        start *= fit, end *= fit;
    }
    start = std::round(start);
    end = std::min(std::round(end), length - start);
    const float middleFrom = axis.span.from + start, middleTo = axis.span.to - end;
    const int sourceFrom = axis.startInset, sourceTo = axis.size - axis.endInset;
    visit(Piece{axis.span.from, middleFrom, 0, axis.startInset});
    const float tile = std::round(static_cast<float>(sourceTo - sourceFrom) * axis.scale);
    if (axis.tiled && tile >= 1 && (middleTo - middleFrom) / tile <= MAX_TILES) {
        for (float at = middleFrom; at < middleTo; at += tile) {
            const float to = std::min(at + tile, middleTo);
            const int shown = std::max(1, static_cast<int>(std::lround((to - at) / axis.scale)));
            visit(Piece{at, to, sourceFrom, std::min(sourceFrom + shown, sourceTo)});
        }
    } else {
        visit(Piece{middleFrom, middleTo, sourceFrom, sourceTo});
    }
    visit(Piece{middleTo, axis.span.to, sourceTo, axis.size});
}

// The part of a piece inside [from, to), with the sprite pixels it shows (at least one); false when
// nothing of it is inside.
bool Cut(const Piece& piece, float from, float to, Piece& part) {
    part.from = std::max(piece.from, from);
    part.to = std::min(piece.to, to);
    if (part.to <= part.from || piece.sourceTo <= piece.sourceFrom) {
        return false;
    }
    const float perUnit = static_cast<float>(piece.sourceTo - piece.sourceFrom) / (piece.to - piece.from);
    part.sourceFrom = piece.sourceFrom + static_cast<int>(std::lround((part.from - piece.from) * perUnit));
    part.sourceTo = piece.sourceFrom + static_cast<int>(std::lround((part.to - piece.from) * perUnit));
    if (part.sourceTo <= part.sourceFrom) {
        part.sourceFrom = std::min(part.sourceFrom, piece.sourceTo - 1);
        part.sourceTo = part.sourceFrom + 1;
    }
    return true;
}

} // namespace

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
    if (_sprite->GetSlices().Any()) {
        DrawSliced(device, color, rotation, pivot);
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

void Image::DrawSliced(RenderDevice& device, Color color, float rotation, Vec2 pivot) const {
    const Sprite& sprite = *_sprite;
    const Sprite::Slices& slices = sprite.GetSlices();
    const Rect whole = WorldRect();
    const Rect filled = FilledRect();
    const Vec2 scale = WorldScale();
    // Across runs from left to right, down from the top edge (sprite rows run downwards).
    const float top = std::ceil(whole.y + whole.height);
    const SliceAxis across{.span = Snap(whole.x, whole.width),
                           .startInset = slices.left,
                           .endInset = slices.right,
                           .size = sprite.Width(),
                           .scale = std::abs(scale.x),
                           .tiled = slices.tileAcross};
    const SliceAxis down{.span = Snap(top - (whole.y + whole.height), whole.height),
                         .startInset = slices.top,
                         .endInset = slices.bottom,
                         .size = sprite.Height(),
                         .scale = std::abs(scale.y),
                         .tiled = false};
    const Span filledAcross = Snap(filled.x, filled.width);
    const Span filledDown = Snap(top - (filled.y + filled.height), filled.height);
    const auto w = static_cast<float>(sprite.Width()), h = static_cast<float>(sprite.Height());
    ForEachPiece(down, [&](const Piece& rowPiece) {
        Piece row{};
        if (!Cut(rowPiece, filledDown.from, filledDown.to, row)) {
            return;
        }
        ForEachPiece(across, [&](const Piece& columnPiece) {
            Piece column{};
            if (!Cut(columnPiece, filledAcross.from, filledAcross.to, column)) {
                return;
            }
            device.DrawSprite(sprite,
                              Rect{column.from, top - row.to, column.to - column.from, row.to - row.from},
                              color, rotation, pivot, static_cast<float>(column.sourceFrom) / w,
                              static_cast<float>(row.sourceFrom) / h, static_cast<float>(column.sourceTo) / w,
                              static_cast<float>(row.sourceTo) / h);
        });
    });
}

} // namespace Engine
