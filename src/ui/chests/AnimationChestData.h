#pragma once

#include "content/RarityType.h"
#include "platform/engine/Node.h"

namespace Engine {
class Image;
class ParticleEmitter;
} // namespace Engine

namespace Brannok::UI {

// The chest of one rarity inside the opening animation: the chest picture, which understands the
// triggers "Open" (the lid flies open with a bounce) and "Close" (the chest shrinks away), and the burst of
// splinters switched on when it opens.
class AnimationChestData : public Engine::Node {
public:
    // Builds the hidden chest of the rarity ("Chest_" + rarity name).
    explicit AnimationChestData(RarityType rarityType);

    // Shows the closed chest at scale 0, ready to appear.
    void Reset();

    // The chest's rarity.
    RarityType Rarity() const { return _rarityType; }
    // The animated chest picture.
    Engine::Image& Chest() const { return *_chest; }
    // The splinters thrown when it opens.
    Engine::ParticleEmitter& DestroyParticle() const { return *_destroyParticle; }

private:
    RarityType _rarityType;
    Engine::Image* _chest = nullptr;
    Engine::ParticleEmitter* _destroyParticle = nullptr;
};

} // namespace Brannok::UI
