#pragma once

#include <functional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ShakeTweener.h"
#include "platform/tween/Tweener.h"

namespace Engine {
class CanvasGroup;
class Image;
class Node;
class Text;
} // namespace Engine

// Factories for the common tweens. Each starts playing on the current runtime's tween manager at once;
// tweens of a node are linked to it, so they die with the node. Values are read when a tween starts
// (after its delay), not when it is made.
namespace Tween {

// Moves the node's anchored position to `to`.
TweenHandle AnchorMove(Engine::Node& node, Engine::Vec2 to, float duration);
// Moves only the x of the node's anchored position.
TweenHandle AnchorMoveX(Engine::Node& node, float to, float duration);
// Moves only the y of the node's anchored position.
TweenHandle AnchorMoveY(Engine::Node& node, float to, float duration);
// Moves the node's pivot to a canvas-space point.
TweenHandle Move(Engine::Node& node, Engine::Vec2 to, float duration);
// Moves the node's pivot horizontally to a canvas-space x.
TweenHandle MoveX(Engine::Node& node, float to, float duration);
// Moves the node's pivot vertically to a canvas-space y.
TweenHandle MoveY(Engine::Node& node, float to, float duration);
// Scales the node to `to` on both axes.
TweenHandle Scale(Engine::Node& node, float to, float duration);
// Scales the node to a per-axis scale.
TweenHandle Scale(Engine::Node& node, Engine::Vec2 to, float duration);
// Scales only the node's width.
TweenHandle ScaleX(Engine::Node& node, float to, float duration);
// Scales only the node's height.
TweenHandle ScaleY(Engine::Node& node, float to, float duration);
// Turns the node to an angle in degrees (counter-clockwise), passing 360 when asked to.
TweenHandle Rotate(Engine::Node& node, float toDegrees, float duration);
// Resizes the node's rect (its size, or size delta when stretched).
TweenHandle Size(Engine::Node& node, Engine::Vec2 to, float duration);
// Jumps the node's anchored position to `to` in numJumps hops of jumpPower height.
TweenHandle AnchorJump(Engine::Node& node, Engine::Vec2 to, float jumpPower, int numJumps, float duration);

// Fades the node's CanvasGroup (added when the node has none) to an alpha.
TweenHandle Fade(Engine::Node& node, float toAlpha, float duration);
// Fades a CanvasGroup to an alpha. Not linked: link it to the group's node when that node can die.
TweenHandle Fade(Engine::CanvasGroup& group, float toAlpha, float duration);
// Fades the image's colour alpha, keeping its tint.
TweenHandle Fade(Engine::Image& image, float toAlpha, float duration);
// Fades the text's colour alpha, keeping its tint.
TweenHandle Fade(Engine::Text& text, float toAlpha, float duration);
// Blends the image's colour (alpha included) to `to`.
TweenHandle ColorTo(Engine::Image& image, Engine::Color to, float duration);
// Blends the text's colour (alpha included) to `to`.
TweenHandle ColorTo(Engine::Text& text, Engine::Color to, float duration);
// Tweens the image's fill amount (0..1).
TweenHandle Fill(Engine::Image& image, float to, float duration);

// Shakes the node's anchored position around where it is and puts it back at the end.
TweenHandle ShakePosition(Engine::Node& node, float duration, float strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true,
                          ShakeRandomness mode = ShakeRandomness::Full);
// Shakes the node's scale around its current scale and restores it at the end.
TweenHandle ShakeScale(Engine::Node& node, float duration, float strength, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true,
                       ShakeRandomness mode = ShakeRandomness::Full);
// Rocks the node's rotation by up to strength degrees and restores it at the end.
TweenHandle ShakeRotation(Engine::Node& node, float duration, float strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true,
                          ShakeRandomness mode = ShakeRandomness::Full);

// Tweens a number between two given values through a setter.
TweenHandle Value(float from, float to, float duration, std::function<void(float)> setter);
// Tweens a number from the getter's value at start-up to `to` through the setter.
TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);

// A new empty sequence played by the current manager; fill it before the next frame.
SequenceHandle NewSequence();

// Registers an animator trigger on the node that plays what `play` builds (a tween or a sequence). Firing
// it again first completes the previous run, so repeated triggers never stack (a shake restarts from
// rest instead of drifting).
void RegisterTrigger(Engine::Node& node, std::string name, std::function<TweenHandle()> play);

} // namespace Tween
