/*
 * Builds one chest and registers its opening and closing as named triggers on the picture, so the
 * code that runs the animation only has to fire them. The node starts inactive, and Reset prepares
 * the picture but does not activate the node. Reset must come before each run, since opening swaps
 * the sprite and closing leaves the scale at 0.
 */
#include "ui/chests/AnimationChestData.h"

#include "platform/engine/Image.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/tween/Tween.h"
#include "ui/art/UIArt.h"
#include "ui/chests/UIChestArt.h"

namespace Brannok::UI {

namespace {

constexpr float CHEST_SIZE = 300;
constexpr int SPLINTERS = 40;

} // namespace

AnimationChestData::AnimationChestData(RarityType rarityType)
    : Engine::Node("Chest_" + std::string(EnumName(rarityType))), _rarityType(rarityType) {
    Size = {CHEST_SIZE, CHEST_SIZE};
    _destroyParticle = &Add<Engine::ParticleEmitter>("DestroyParticle");
    Engine::ParticleEmitter::Settings splinters;
    splinters.lifetime = 0.9f;
    splinters.minSpeed = 300;
    splinters.maxSpeed = 750;
    splinters.size = 18;
    splinters.endSize = 8;
    splinters.color = UIArt::RarityColor(rarityType);
    splinters.endColor = {1, 1, 1, 0};
    _destroyParticle->SetSettings(splinters);
    _chest = &Add<Engine::Image>("Chest");
    _chest->Size = {CHEST_SIZE, CHEST_SIZE};
    Tween::RegisterTrigger(*_chest, "Open", [this] {
        _chest->SetSprite(UIChestArt::OpenChest(_rarityType));
        _destroyParticle->Emit(SPLINTERS);
        // Jumps to 1.25 at once and then settles to 1 over 0.45 seconds, so the chest seems to
        // burst open.
        _chest->Scale = {1.25f, 1.25f};
        return Tween::Scale(*_chest, 1.0f, 0.45f)->SetEase(Tween::Ease::OutBounce);
    });
    Tween::RegisterTrigger(*_chest, "Close", [this] {
        return Tween::Scale(*_chest, 0.0f, 0.35f)->SetEase(Tween::Ease::InQuad);
    });
    SetActive(false);
}

void AnimationChestData::Reset() {
    _chest->SetSprite(UIChestArt::ClosedChest(_rarityType));
    _chest->SetColor({1, 1, 1, 1});
    _chest->Scale = {0, 0};
    _destroyParticle->Clear();
}

} // namespace Brannok::UI
