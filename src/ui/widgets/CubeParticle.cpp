/*
 * Draws the cube picture for a material colour and launches the cube on the burst flight of
 * FlyingItemBase. PlayAnimation chooses picture, offset, rotation and size, the base class moves
 * the item each frame, and Hide adds the landing effects when the flight ends. Init must have run
 * first, since the random source and the curves come from the managers.
 */
#include "ui/widgets/CubeParticle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "content/FeedbackData.h"
#include "content/GameContent.h"
#include "core/GameManager.h"
#include "platform/engine/Image.h"
#include "platform/engine/Random.h"
#include "ui/UIManager.h"
#include "ui/art/PixelCanvas.h"
#include "ui/effects/UIFeedback.h"

namespace Brannok::UI {

namespace {

// Side of the drawn cube picture in pixels.
constexpr int PICTURE = 32;

// Packs a colour into 32 bits as the cache key, red in the top byte. For example (1, 0.5, 0, 1)
// gives 255, 128, 0, 255, or 0xFF8000FF. Colours that round to the same bytes share one picture.
std::uint32_t Key(Engine::Color c) {
    auto byte = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return (byte(c.r) << 24) | (byte(c.g) << 16) | (byte(c.b) << 8) | byte(c.a);
}

// Channels are capped at 1, so a light shade cannot overflow: 0.8 * 1.35 = 1.08 becomes 1. The
// result is opaque whatever the alpha of the input.
Engine::Color Shade(Engine::Color c, float f) {
    return {std::min(c.r * f, 1.0f), std::min(c.g * f, 1.0f), std::min(c.b * f, 1.0f), 1};
}

} // namespace

CubeParticle::CubeParticle() : FlyingItemBase("CubeParticle") {
    Size = {UNIT, UNIT};
}

Engine::SpritePtr CubeParticle::CubeSprite(Engine::Color color) {
    static std::map<std::uint32_t, Engine::SpritePtr> cache;
    // A new key inserts an empty pointer, which the test below takes as the sign to create the
    // picture.
    Engine::SpritePtr& sprite = cache[Key(color)];
    if (!sprite) {
        // A cube seen from above a corner: a light top face, the colour on the left, a shade on the right.
        sprite = PixelCanvas::Deferred(PICTURE, PICTURE, "cube", [color](PixelCanvas& c) {
            const float m = PICTURE / 2.0f;
            const PixelCanvas::Point top{m, 2}, left{3, 9}, right{PICTURE - 3.0f, 9}, centre{m, 16},
                bottomLeft{3, 23}, bottomRight{PICTURE - 3.0f, 23}, bottom{m, PICTURE - 2.0f};
            c.FillPolygon({top, right, centre, left}, Shade(color, 1.35f));
            c.FillPolygon({left, centre, bottom, bottomLeft}, Shade(color, 1.0f));
            c.FillPolygon({centre, right, bottomRight, bottom}, Shade(color, 0.65f));
        });
    }
    return sprite;
}

void CubeParticle::PlayAnimation(Engine::Color material, Engine::Vec2 start, Engine::Vec2 end,
                                 std::function<void()> finished) {
    Picture().SetSprite(CubeSprite(material));
    Engine::Random& random = _uiManager->Feedback().EffectRandom();
    const Engine::Vec2 offset = BurstOffset(random);
    // Ties the turn to the sideways throw: an offset of 40 to the right gives a rotation of -100,
    // and one to the left turns the other way.
    Rotation = -2.5f * offset.x;
    const FeedbackData& data = _gameManager->Content().Feedback();
    StartBurstFlight(start, start + offset, end, random.Range(8.5f, 10.0f), data.CubeCurve,
                     data.CubeSecondCurve, std::move(finished));
}

void CubeParticle::Hide() {
    PlayLanding();
    FlyingItemBase::Hide();
}

} // namespace Brannok::UI
