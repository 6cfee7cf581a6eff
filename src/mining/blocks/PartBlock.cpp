/*
 * Shows a block as shards that come off one at a time and animates them as they go. BreakPart
 * picks an effect by group and PlayEffect starts it, either as tracked tweens or as a Body that
 * Update moves. The vectors of parts, positions and bodies share one index per shard and must stay
 * the same length. ResetVisual undoes both kinds of motion so the object can be shown again, and
 * Layout chooses between the single intact picture and the separate shards.
 */
#include "mining/blocks/PartBlock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/BlockData.h"
#include "platform/engine/Image.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tween.h"

namespace Brannok {

PartBlock::PartBlock(const BlockData& block, const PartBlockKind& kind) : BlockBase(block.Id), _kind(kind) {
    Size = {BlockArt::BLOCK_SIDE, BlockArt::BLOCK_SIDE};
    const auto cut = BlockArt::Pieces(block, kind.partCount);
    _intact = &Add<Engine::Image>("Intact");
    _intact->SetSprite(cut->intact);
    _intact->Size = Size;
    _intact->SetRaycastTarget(false);
    _intact->SetCulled(true);
    AddShards(*this, *cut);
    // Runs after AddShards because PartCount reads the filled list. With 12 shards and a share of
    // 0.6, 7.2 rounds to 7, so shards 0 to 6 use the first effect and 7 to 11 the second; a share
    // of 1 gives 12 and no second group.
    _newPartsFromIndex =
        std::clamp(static_cast<int>(std::lround(kind.newPartsShare * PartCount())), 0, PartCount());
}

void PartBlock::AddShards(Engine::Node& parent, const BlockArt::Cut& cut) {
    for (const BlockArt::Piece& piece : cut.pieces) {
        auto& image = parent.Add<Engine::Image>("Part" + std::to_string(_parts.size()));
        image.SetSprite(piece.sprite);
        image.Size = piece.size;
        image.AnchoredPosition = piece.position;
        image.SetRaycastTarget(false);
        _parts.push_back(&image);
        _positions.push_back(piece.position);
        _bodies.emplace_back();
    }
}

void PartBlock::KillTweens() {
    for (const Tween::TweenHandle& tween : _tweens) {
        tween->Kill();
    }
    _tweens.clear();
}

void PartBlock::RestPart(int index) {
    Engine::Image& part = *_parts[index];
    part.AnchoredPosition = _positions[index];
    part.Rotation = 0;
    part.Scale = {1, 1};
    Engine::Color color = part.GetColor();
    color.a = 1;
    part.SetColor(color);
    part.SetActive(true);
    // Clearing the body ends a throw; otherwise Update would go on pulling the rested shard down.
    _bodies[index] = Body{};
}

void PartBlock::ResetVisual() {
    // Tweens go first, since one still running could move or fade a shard again after it was
    // rested.
    KillTweens();
    for (int i = CurrentIndex(); i < PartCount(); ++i) {
        RestPart(i);
    }
}

void PartBlock::Update(float dt) {
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        Body& body = _bodies[i];
        if (!body.simulated) {
            continue;
        }
        // Velocity changes before position, so the shard moves by this frame's new speed; a dt of
        // 0.02 takes 52 units per second off the upward speed.
        body.velocity.y -= GRAVITY * dt;
        _parts[i]->AnchoredPosition = _parts[i]->AnchoredPosition + body.velocity * dt;
        _parts[i]->Rotation += body.spin * dt;
        if (LeftTheCanvas(*_parts[i], body)) {
            body.simulated = false;
            _parts[i]->SetActive(false);
        }
    }
    BlockBase::Update(dt);
}

bool PartBlock::LeftTheCanvas(const Engine::Image& part, const Body& body) const {
    const Engine::Rect rect = part.WorldRect();
    // A turned part reaches out to its rect's half diagonal from its centre.
    const Engine::Vec2 centre = rect.Center();
    const float reach = 0.5f * std::hypot(rect.width, rect.height);
    const Engine::Rect canvas = Engine::Node::CANVAS_RECT;
    // The speed tests keep a shard flying when it is outside but heading back in. A 60 by 80 rect
    // reaches 50 from its centre, so the centre must be more than 50 past an edge.
    return (centre.y + reach < canvas.y && body.velocity.y <= 0) ||
           (centre.x + reach < canvas.x && body.velocity.x <= 0) ||
           (centre.x - reach > canvas.x + canvas.width && body.velocity.x >= 0);
}

bool PartBlock::IsWhole() const {
    return !IsDestroyed() && CurrentIndex() == 0;
}

void PartBlock::Layout() {
    const bool whole = IsWhole();
    _intact->SetCulled(!whole);
    for (Engine::Image* part : _parts) {
        part->SetCulled(whole);
    }
    SetCulled(whole && CoveredBySibling());
}

bool PartBlock::CoveredBySibling() const {
    if (Parent() == nullptr) {
        return false;
    }
    for (const auto& child : Parent()->Children()) {
        const auto* other = dynamic_cast<const PartBlock*>(child.get());
        // Only a strictly higher drawing order counts, so two whole blocks at one place cannot
        // hide each other.
        if (other == nullptr || other == this || !other->ActiveSelf() || !other->IsWhole() ||
            other->DrawingOrder() <= DrawingOrder()) {
            continue;
        }
        // The comparison is exact: a block even slightly moved, scaled, turned or faded covers
        // nothing, and this one stays drawn.
        if (other->AnchorMin == AnchorMin && other->AnchorMax == AnchorMax && other->Pivot == Pivot &&
            other->AnchoredPosition == AnchoredPosition && other->Size == Size && other->Scale == Scale &&
            other->Rotation == Rotation && other->EffectiveAlpha() >= 1.0f) {
            return true;
        }
    }
    return false;
}

void PartBlock::BreakPart(int index, bool explosion) {
    PlayEffect(index, index < _newPartsFromIndex ? _kind.first : _kind.second, explosion);
    if (_kind.bringForward) {
        _parts[index]->SetAsLastSibling();
    }
}

void PartBlock::Track(const Tween::TweenHandle& tween) {
    _tweens.push_back(tween);
}

void PartBlock::Throw(int index, bool explosion) {
    Engine::Random& random = Engine::Random::Looks();
    Body& body = _bodies[index];
    body.simulated = true;
    const Engine::Vec2 push =
        explosion ? Engine::Vec2{random.Range(-15000.0f, 15000.0f), 15000.0f}
                  : Engine::Vec2{random.Range(-2000.0f, 2000.0f), random.Range(1000.0f, 4000.0f)};
    // An explosion gives 15000 x 0.22 = 3300 units per second upwards; a normal break gives 220 to
    // 880 upwards and at most 440 to either side.
    body.velocity = push * LAUNCH_SCALE;
    const float turn = explosion ? 2.5f : 0.5f;
    // Up to 900 degrees per second either way in an explosion, 180 otherwise.
    body.spin = random.Range(-turn, turn) * SPIN_SCALE;
}

// A kind's disableDelay has to cover the longest time its effects use, or the object disables
// itself in mid-effect: Rise takes 1.4 seconds, which is the delay DragonScalesBlock has.
void PartBlock::PlayEffect(int index, PartEffect effect, bool explosion) {
    Engine::Image& part = *_parts[index];
    const float quick = explosion ? 0.25f : 0.5f;
    switch (effect) {
    case PartEffect::Sink: {
        const float time = explosion ? 0.5f : 1.2f;
        Track(Tween::AnchorMoveY(part, _positions[index].y - 2000.0f, time));
        Track(Tween::Fade(part, 0.0f, time));
        Track(Tween::Scale(part, 1.5f, time));
        break;
    }
    case PartEffect::Rise:
        Track(Tween::AnchorMoveY(part, _positions[index].y + 3000.0f, explosion ? 0.8f : 1.4f));
        break;
    case PartEffect::PhysicsLaunch:
    case PartEffect::PhysicsDrop:
        Throw(index, explosion);
        break;
    case PartEffect::ShakeOut:
        if (explosion) {
            Track(Tween::Fade(part, 0.0f, 0.3f));
            break;
        }
        Track(Tween::ShakePosition(part, 0.5f, 50.0f, 10, 90.0f, true));
        Track(Tween::Scale(part, 0.3f, 0.5f));
        Track(Tween::Rotate(part, Engine::Random::Looks().Range(-30.0f, 30.0f), 0.5f));
        Track(Tween::Fade(part, 0.0f, 0.5f));
        break;
    case PartEffect::Fade:
        Track(Tween::Fade(part, 0.0f, quick));
        break;
    case PartEffect::FadeGrow:
        Track(Tween::Fade(part, 0.0f, quick));
        Track(Tween::Scale(part, 1.5f, quick));
        break;
    case PartEffect::FadeShrink:
        Track(Tween::Fade(part, 0.0f, quick));
        Track(Tween::Scale(part, 0.0f, quick));
        break;
    }
}

} // namespace Brannok
