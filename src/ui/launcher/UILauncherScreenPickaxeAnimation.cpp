/*
 * Builds a small mining scene and keeps it moving while the node is shown. The constructor creates
 * the parts, OnShown starts an endless swing whose callback emits the sparks, and OnHidden stops
 * it. The _swing handle links the two and shows whether a loop is already running.
 */
#include "ui/launcher/UILauncherScreenPickaxeAnimation.h"

#include "platform/engine/Image.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/tween/Tween.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

namespace {

constexpr float REST_ANGLE = 30;
constexpr float STRIKE_ANGLE = 75;
constexpr int SPARKS_PER_STRIKE = 10;

} // namespace

UILauncherScreenPickaxeAnimation::UILauncherScreenPickaxeAnimation() : Engine::Node("PickaxeAnimation") {
    Size = {240, 160};
    auto& rock = Add<Engine::Image>("Rock");
    rock.Size = {90, 70};
    rock.AnchoredPosition = {-40, -30};
    rock.SetSprite(UIArt::RoundedRect(90, 70, 16, {0.45f, 0.42f, 0.40f, 1}, {0.30f, 0.28f, 0.27f, 1}));
    _sparks = &Add<Engine::ParticleEmitter>("Sparks");
    _sparks->AnchoredPosition = {-10, 0};
    Engine::ParticleEmitter::Settings sparks;
    sparks.lifetime = 0.4f;
    sparks.size = 8;
    sparks.endSize = 3;
    sparks.spread = 140;
    sparks.color = {1.0f, 0.85f, 0.35f, 1};
    sparks.endColor = {0.95f, 0.45f, 0.1f, 0};
    _sparks->SetSettings(sparks);
    _pickaxe = &Add<Engine::Image>("Pickaxe");
    _pickaxe->SetSprite(UIArt::PickaxeIcon());
    _pickaxe->Size = {110, 110};
    _pickaxe->Pivot = {0.8f, 0.2f};
    _pickaxe->AnchoredPosition = {75, -10};
    _pickaxe->Rotation = REST_ANGLE;
}

void UILauncherScreenPickaxeAnimation::PlayParticle() {
    _sparks->Emit(SPARKS_PER_STRIKE);
}

void UILauncherScreenPickaxeAnimation::OnShown() {
    Engine::Node::OnShown();
    // A repeated call keeps the running loop, so two sequences never turn the same pickaxe.
    if (_swing && _swing->IsActive()) {
        return;
    }
    auto swing = Tween::NewSequence();
    swing->Append(Tween::Rotate(*_pickaxe, STRIKE_ANGLE, 0.12f)->SetEase(Tween::Ease::InQuad));
    // Sits between the strokes, so sparks fly once STRIKE_ANGLE is reached. One loop lasts 0.12 +
    // 0.3 + 0.35 = 0.77 seconds.
    swing->AppendCallback([this] { PlayParticle(); });
    swing->Append(Tween::Rotate(*_pickaxe, REST_ANGLE, 0.3f)->SetEase(Tween::Ease::OutQuad));
    swing->AppendInterval(0.35f);
    swing->SetLoops(-1);
    swing->SetLink(*_pickaxe);
    _swing = swing;
}

void UILauncherScreenPickaxeAnimation::OnHidden() {
    Engine::Node::OnHidden();
    if (_swing) {
        _swing->Kill();
        _swing.reset();
    }
    // The kill can land mid-stroke, so the angle is reset for the next OnShown to start from rest.
    _pickaxe->Rotation = REST_ANGLE;
}

} // namespace Brannok::UI
