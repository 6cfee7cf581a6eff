#pragma once

#include "platform/engine/Event.h"
#include "platform/tween/Tweener.h"
#include "ui/widgets/UIElement.h"

namespace Engine {
class Button;
class Image;
class ParticleEmitter;
class Text;
} // namespace Engine

namespace Brannok {
class GeodeBreaking;
}

namespace Brannok::UI {

class UIGeodeBreakSlot;

// The geode page of the inventory: the active geode, broken by tapping it as often as its health,
// the taps so far, what the last geode gave, and the slot the geodes of one kind are loaded into.
// A broken geode's resources fly to the inventory button as cubes, its money to the money counter as
// a gem. Taps on an unfinished geode are forgotten when the page is left.
class UIGeodeBreakPanel : public UIElement {
public:
    // Builds the page over the geode rules (which must outlive it).
    explicit UIGeodeBreakPanel(GeodeBreaking& geodes);

    // Initialises the slot and wires the active geode's button.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Forgets the taps, refreshes and starts the page's tutorial.
    void OnShown() override;
    // Shows the active geode, its taps and the slot.
    void Refresh();
    // One tap on the active geode: shakes it and breaks it on the tap that reaches its health.
    void DoDamage();

    // The active geode's button.
    Engine::Button& ActiveGeodeButton() const { return *_activeButton; }
    // The active geode's picture.
    Engine::Image& ActiveGeodeIcon() const { return *_activeIcon; }
    // The slot.
    UIGeodeBreakSlot& Slot() const { return *_slot; }
    // The "Taps: n/health" text.
    Engine::Text& TapsText() const { return *_tapsText; }
    // What the last geode gave.
    Engine::Text& DropText() const { return *_dropText; }
    // The chips a tap knocks off.
    Engine::ParticleEmitter& DamageParticles() const { return *_damageParticles; }
    // The burst of a broken geode.
    Engine::ParticleEmitter& BreakParticles() const { return *_breakParticles; }

private:
    void ShowDrop();
    void FlyDrop();

    GeodeBreaking& _geodes;
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::Button* _activeButton = nullptr;
    Engine::Image* _activeIcon = nullptr;
    Engine::Text* _noGeodeText = nullptr;
    Engine::Text* _tapsText = nullptr;
    Engine::Text* _dropText = nullptr;
    UIGeodeBreakSlot* _slot = nullptr;
    Engine::ParticleEmitter* _damageParticles = nullptr;
    Engine::ParticleEmitter* _breakParticles = nullptr;
    Tween::TweenHandle _shake;
    Engine::SubscriptionBag _wires;
};

} // namespace Brannok::UI
