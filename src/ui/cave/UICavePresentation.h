#pragma once

#include <functional>

#include "mining/CavePresentation.h"
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

namespace Engine {
class Image;
class Node;
} // namespace Engine

namespace Brannok {
class GameManager;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

class UICaveScreen;

// What the cave controller sees of the interface, played on the cave screen: the screen-shown and
// overlay checks, tutorials, the health bar, the pickaxe swing, sounds, and the drops flying from the
// block to the counters (cubes and item icons to the inventory button, gems to the money tab).
class UICavePresentation : public CavePresentation {
public:
    // Works over the UI manager and its cave screen (both must outlive it).
    UICavePresentation(UIManager& uiManager, UICaveScreen& screen);

    bool IsCaveScreenShown() const override;
    bool HaveOverlayPanel() const override;
    bool IsTutorialPlaying() const override;
    void StartTutorial(const std::string& id) override;
    Engine::Node& BlocksParent() override;
    void SetBlockHealthBar(float fraction) override;
    void PlayPickaxeHit() override;
    void PlaySound(const std::string& clip) override;
    void PlayEffect(PoolName pool) override;
    void Vibrate(int milliseconds) override;
    void PlayBreakBlockCube(const BlockData& block) override;
    void FlyItemToInventory(const ItemData& item) override;
    void FlyMoney(int amount) override;
    void ShowCaveDropText(const std::string& richText) override;
    void PlayDepthPrize() override;

    // Flying drops in the air now.
    int FlyingCount() const { return _flying; }

private:
    // Flies a picture from the block to a canvas point, then runs `landed`.
    void Fly(Engine::SpritePtr sprite, Engine::Vec2 size, Engine::Vec2 target, std::function<void()> landed);

    UIManager& _uiManager;
    UICaveScreen& _screen;
    int _flying = 0;
};

} // namespace Brannok::UI
