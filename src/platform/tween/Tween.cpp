/*
 * Creates ready-to-play tweens for node, image, text and canvas group properties. Each property
 * function wraps the target in a getter and a setter, builds a tweener around them and adds it to
 * the current manager, mostly through Play or Shake. The lambdas hold references, so the target
 * has to outlive the tween's use of them; functions that receive a node, image or text also link
 * the tween to it. Value, To and the canvas group Fade set no link, which leaves lifetime to their
 * callers.
 */
#include "platform/tween/Tween.h"

#include <memory>
#include <utility>

#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Text.h"
#include "platform/tween/JumpTweener.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTweener.h"

namespace Tween {

namespace {

using Engine::Node;
using Engine::Vec2;

// Callers spell out T because it cannot be deduced from a lambda passed as a std::function. The
// link is set before the manager receives the tween.
template <class T>
TweenHandle Play(Node& node, std::function<T()> getter, std::function<void(T)> setter, T to, float duration) {
    auto tween = std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), to, duration);
    tween->SetLink(node);
    return TweenManager::Current().Add(TweenHandle(tween));
}

// Puts the node's pivot at a canvas point by shifting its anchored position, undoing the parents' scale.
void SetPivotInCanvas(Node& node, Vec2 point) {
    // The shift is relative to where the pivot is now, so it is worked out afresh on each call.
    // With a parent scale of 2, a pivot 10 canvas units away needs a shift of 5. On an axis where
    // the parent's scale is 0 the position is left alone, avoiding a division by zero.
    const Vec2 delta = point - node.WorldPivot();
    const Vec2 scale = node.Parent() ? node.Parent()->WorldScale() : Vec2{1, 1};
    node.AnchoredPosition.x += scale.x != 0 ? delta.x / scale.x : 0;
    node.AnchoredPosition.y += scale.y != 0 ? delta.y / scale.y : 0;
}

TweenHandle Shake(Node& node, std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                  const ShakeSettings& settings) {
    TweenManager& manager = TweenManager::Current();
    // The constructor draws the swings immediately from the manager's shared generator, so the
    // order in which shakes are created affects the offsets each one gets.
    auto tween =
        std::make_shared<ShakeTweener>(std::move(getter), std::move(setter), settings, manager.GetRandom());
    tween->SetLink(node);
    return manager.Add(TweenHandle(tween));
}

ShakeSettings MakeShake(float duration, float strength, int vibrato, float randomness, bool fadeOut,
                        ShakeRandomness mode) {
    // The values are matched to ShakeSettings by position, so reordering that struct's fields
    // means changing this line as well. Both axes get the same strength.
    return {duration, {strength, strength}, vibrato, randomness, fadeOut, mode, false};
}

} // namespace

TweenHandle AnchorMove(Node& node, Vec2 to, float duration) {
    return Play<Vec2>(
        node, [&node] { return node.AnchoredPosition; }, [&node](Vec2 v) { node.AnchoredPosition = v; }, to,
        duration);
}

// Only x is written, so a separate tween can drive y at the same time; AnchorMove writes both axes
// on every update.
TweenHandle AnchorMoveX(Node& node, float to, float duration) {
    return Play<float>(
        node, [&node] { return node.AnchoredPosition.x; }, [&node](float v) { node.AnchoredPosition.x = v; },
        to, duration);
}

TweenHandle AnchorMoveY(Node& node, float to, float duration) {
    return Play<float>(
        node, [&node] { return node.AnchoredPosition.y; }, [&node](float v) { node.AnchoredPosition.y = v; },
        to, duration);
}

// The target is in canvas space. Because the setter measures from the current pivot each time, a
// parent that moves during the tween is compensated for at the next update.
TweenHandle Move(Node& node, Vec2 to, float duration) {
    return Play<Vec2>(
        node, [&node] { return node.WorldPivot(); }, [&node](Vec2 v) { SetPivotInCanvas(node, v); }, to,
        duration);
}

TweenHandle MoveX(Node& node, float to, float duration) {
    return Play<float>(
        node, [&node] { return node.WorldPivot().x; },
        [&node](float x) {
            // Passing the current y back in makes the vertical shift zero, so only x changes.
            SetPivotInCanvas(node, {x, node.WorldPivot().y});
        },
        to, duration);
}

TweenHandle MoveY(Node& node, float to, float duration) {
    return Play<float>(
        node, [&node] { return node.WorldPivot().y; },
        [&node](float y) {
            SetPivotInCanvas(node, {node.WorldPivot().x, y});
        },
        to, duration);
}

TweenHandle Scale(Node& node, float to, float duration) {
    // The explicit Vec2 selects the overload below; a plain float would call this function again.
    return Scale(node, Vec2{to, to}, duration);
}

TweenHandle Scale(Node& node, Vec2 to, float duration) {
    return Play<Vec2>(
        node, [&node] { return node.Scale; }, [&node](Vec2 v) { node.Scale = v; }, to, duration);
}

TweenHandle ScaleX(Node& node, float to, float duration) {
    return Play<float>(
        node, [&node] { return node.Scale.x; }, [&node](float v) { node.Scale.x = v; }, to, duration);
}

TweenHandle ScaleY(Node& node, float to, float duration) {
    return Play<float>(
        node, [&node] { return node.Scale.y; }, [&node](float v) { node.Scale.y = v; }, to, duration);
}

TweenHandle Rotate(Node& node, float toDegrees, float duration) {
    // The angle is handed over as a plain number, with no wrapping at 360 degrees and no choice of
    // the shorter way round.
    return Play<float>(
        node, [&node] { return node.Rotation; }, [&node](float v) { node.Rotation = v; }, toDegrees,
        duration);
}

TweenHandle Size(Node& node, Vec2 to, float duration) {
    return Play<Vec2>(
        node, [&node] { return node.Size; }, [&node](Vec2 v) { node.Size = v; }, to, duration);
}

TweenHandle Fade(Node& node, float toAlpha, float duration) {
    Engine::CanvasGroup& group = node.AddCanvasGroup();
    // The canvas group overload has no node to link to, so the link is added here on the handle it
    // returns.
    return Fade(group, toAlpha, duration)->SetLink(node);
}

TweenHandle Fade(Engine::CanvasGroup& group, float toAlpha, float duration) {
    return TweenManager::Current().Add(TweenHandle(std::make_shared<ValueTweener<float>>(
        [&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); }, toAlpha, duration)));
}

TweenHandle Fade(Engine::Image& image, float toAlpha, float duration) {
    return Play<float>(
        image, [&image] { return image.GetColor().a; },
        [&image](float a) {
            // The colour is read again on every update and only its alpha replaced, so red, green
            // and blue changes made elsewhere during the fade are kept.
            Engine::Color color = image.GetColor();
            color.a = a;
            image.SetColor(color);
        },
        toAlpha, duration);
}

TweenHandle Fade(Engine::Text& text, float toAlpha, float duration) {
    return Play<float>(
        text, [&text] { return text.GetColor().a; },
        [&text](float a) {
            Engine::Color color = text.GetColor();
            color.a = a;
            text.SetColor(color);
        },
        toAlpha, duration);
}

TweenHandle ColorTo(Engine::Image& image, Engine::Color to, float duration) {
    // The whole colour is written, alpha included. When this runs together with a Fade on the same
    // image, whichever updates last decides the alpha.
    return Play<Engine::Color>(
        image, [&image] { return image.GetColor(); }, [&image](Engine::Color c) { image.SetColor(c); }, to,
        duration);
}

TweenHandle ColorTo(Engine::Text& text, Engine::Color to, float duration) {
    return Play<Engine::Color>(
        text, [&text] { return text.GetColor(); }, [&text](Engine::Color c) { text.SetColor(c); }, to,
        duration);
}

TweenHandle Fill(Engine::Image& image, float to, float duration) {
    return Play<float>(
        image, [&image] { return image.FillAmount(); }, [&image](float v) { image.SetFillAmount(v); }, to,
        duration);
}

TweenHandle AnchorJump(Node& node, Vec2 to, float jumpPower, int numJumps, float duration) {
    // Play builds only ValueTweener objects, so the jump repeats its steps by hand: create, link,
    // then add to the manager.
    auto tween = std::make_shared<JumpTweener>([&node] { return node.AnchoredPosition; },
                                               [&node](Vec2 v) { node.AnchoredPosition = v; }, to, jumpPower,
                                               numJumps, duration);
    tween->SetLink(node);
    return TweenManager::Current().Add(TweenHandle(tween));
}

TweenHandle ShakePosition(Node& node, float duration, float strength, int vibrato, float randomness,
                          bool fadeOut, ShakeRandomness mode) {
    // Each update writes the position recorded at start-up plus an offset, so movement applied to
    // AnchoredPosition by other code during the shake is overwritten.
    return Shake(
        node, [&node] { return node.AnchoredPosition; }, [&node](Vec2 v) { node.AnchoredPosition = v; },
        MakeShake(duration, strength, vibrato, randomness, fadeOut, mode));
}

TweenHandle ShakeScale(Node& node, float duration, float strength, int vibrato, float randomness,
                       bool fadeOut, ShakeRandomness mode) {
    return Shake(
        node, [&node] { return node.Scale; }, [&node](Vec2 v) { node.Scale = v; },
        MakeShake(duration, strength, vibrato, randomness, fadeOut, mode));
}

TweenHandle ShakeRotation(Node& node, float duration, float strength, int vibrato, float randomness,
                          bool fadeOut, ShakeRandomness mode) {
    ShakeSettings settings = MakeShake(duration, strength, vibrato, randomness, fadeOut, mode);
    // In this mode the y offset is always 0 and the swings alternate in sign along x, which is the
    // component that carries the rotation. Strength is then the largest change in Rotation.
    settings.singleAxis = true;
    return Shake(
        node,
        [&node] {
            return Vec2{node.Rotation, 0};
        },
        [&node](Vec2 v) { node.Rotation = v.x; }, settings);
}

TweenHandle Value(float from, float to, float duration, std::function<void(float)> setter) {
    // The start value is given outright, so there is no getter and nothing is read from a target.
    return TweenManager::Current().Add(
        TweenHandle(std::make_shared<ValueTweener<float>>(from, to, duration, std::move(setter))));
}

TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return TweenManager::Current().Add(TweenHandle(
        std::make_shared<ValueTweener<float>>(std::move(getter), std::move(setter), to, duration)));
}

SequenceHandle NewSequence() {
    // The pointer is passed as a Sequence rather than converted to a TweenHandle, so the result
    // can still be chained with Append and Join. The manager already holds the sequence at this
    // point, and entries have to be added before it starts.
    return TweenManager::Current().Add(std::make_shared<Sequence>());
}

void RegisterTrigger(Node& node, std::string name, std::function<TweenHandle()> play) {
    // The lambda's captures are const, so the last handle lives in a shared slot that it can still
    // overwrite. Copies of the lambda share that slot and therefore see the same running tween.
    auto running = std::make_shared<TweenHandle>();
    node.RegisterTrigger(std::move(name), [running, play = std::move(play)] {
        // The previous run is completed before play() builds the next one. Without this, a second
        // trigger halfway through a scale from 1 to 2 could pick up 1.5 as its starting value, and
        // both tweens would write the same property.
        if (*running) {
            (*running)->Complete();
        }
        *running = play();
    });
}

} // namespace Tween
