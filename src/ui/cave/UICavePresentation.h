#pragma once

#include "mining/CavePresentation.h"

namespace Engine {
class Node;
} // namespace Engine

namespace Brannok {
class GameManager;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

class UICaveScreen;

// What the cave controller sees of the interface, played on the cave screen: the screen-shown and
// overlay checks, tutorials, the health bar, the pickaxe swing, and the feedback of the UI manager's
// pools: sounds, effects, and the drops flying from the block to the counters (cubes and item icons to
// the inventory button, gems to the money tab).
class UICavePresentation : public CavePresentation {
public:
    // Works over the UI manager and its cave screen (both must outlive it).
    UICavePresentation(UIManager& uiManager, UICaveScreen& screen);

    bool IsCaveScreenShown() const override;
    bool HaveOverlayPanel() const override;
    bool IsTutorialPlaying() const override;
    bool StartTutorial(const std::string& id) override;
    Engine::Node& BlocksParent() override;
    void SetBlockHealthBar(float fraction) override;
    void PlayPickaxeHit() override;
    void PlaySound(const std::string& clip) override;
    void PlayEffect(PoolName pool) override;
    void Vibrate(int milliseconds) override;
    void PlayBreakBlockCube(const BlockData& block) override;
    void FlyItemToInventory(const ItemData& item) override;
    void FlyMoney(int amount) override;
    std::string Translate(const std::string& term) const override;
    void ShowCaveDropText(const std::string& richText) override;
    void PlayDepthPrize() override;

private:
    UIManager& _uiManager;
    UICaveScreen& _screen;
};

} // namespace Brannok::UI
