/*
 * Sends a temporary icon across a layer with one tween sequence: an optional random burst, then
 * the flight to the target. The sequence ends by destroying the icon and running the caller's
 * callback.
 */
#include "ui/widgets/FlyingIcons.h"

#include "platform/engine/Image.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tween.h"
#include "ui/MotionSettings.h"

namespace Brannok::UI {

void FlyingIcons::Fly(Engine::Node& layer, Engine::SpritePtr sprite, Engine::Vec2 size, Engine::Vec2 from,
                      Engine::Vec2 to, Engine::Random& random, std::function<void()> landed) {
    auto& item = layer.Add<Engine::Image>("FlyingItem");
    item.SetSprite(std::move(sprite));
    item.Size = size;
    item.Scale = {0, 0};
    const Engine::Vec2 origin = layer.WorldPivot();
    // Anchored positions count from the layer's pivot: with the pivot at (100, 50), a start of
    // (300, 200) becomes (200, 150).
    const Engine::Vec2 start = from - origin;
    item.AnchoredPosition = start;
    auto sequence = Tween::NewSequence();
    if (MotionSettings::Flourishes()) {
        const Engine::Vec2 burst =
            start + Engine::Vec2{random.Range(-120.0f, 120.0f), random.Range(-60.0f, 140.0f)};
        item.Rotation = random.Range(-90.0f, 90.0f);
        sequence->Append(Tween::AnchorMove(item, burst, BURST_TIME)->SetEase(Tween::Ease::OutQuad));
        // Full size is reached halfway through the burst, after 0.25 seconds.
        sequence->Join(Tween::Scale(item, 1.0f, BURST_TIME / 2));
    } else {
        // Reduced motion: no burst and no spin, a short straight flight.
        item.Scale = {1, 1};
    }
    const float flight = MotionSettings::MoveTime(FLIGHT_TIME);
    sequence->Append(Tween::AnchorMove(item, to - origin, flight)->SetEase(Tween::Ease::InQuad));
    sequence->Join(Tween::Scale(item, 0.4f, flight));
    // The callback is copied into the sequence because it runs long after Fly has returned.
    sequence->AppendCallback([&item, landed] {
        item.Destroy();
        if (landed) {
            landed();
        }
    });
}

} // namespace Brannok::UI
