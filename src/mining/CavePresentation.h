#pragma once

#include <string>
#include <string_view>

#include "mining/pools/PoolName.h"

namespace Engine {
class Node;
}

namespace Brannok {

struct BlockData;
struct ItemData;

// What the cave controller asks of the screens: whether the cave screen is shown, the tutorial and panel
// state, and the feedback it plays (sounds, effects, flying items, the health bar). The cave screen side
// implements it over the UI manager, the navigation panel, the tutorial controller and the named pools;
// the controller decides when (settings, screen shown) and the presentation only plays.
class CavePresentation {
public:
    virtual ~CavePresentation() = default;

    // True while the navigation panel's selected button is the cave screen.
    virtual bool IsCaveScreenShown() const = 0;
    // True while an overlay panel is open.
    virtual bool HaveOverlayPanel() const = 0;
    // True while a tutorial is playing.
    virtual bool IsTutorialPlaying() const = 0;
    // Starts a tutorial by id; false when it did not start (one is playing, or what it shows is not on
    // screen yet).
    virtual bool StartTutorial(const std::string& id) = 0;
    // The parent node the block objects are created under.
    virtual Engine::Node& BlocksParent() = 0;
    // True when blocks are shown at all: the controller makes block objects only then (a run with no
    // screen, like the balance simulator's, mines without them).
    virtual bool ShowsBlocks() const { return true; }

    // Sets the block health bar of the navigation panel to a fraction 0-1.
    virtual void SetBlockHealthBar(float fraction) = 0;
    // Fires the pickaxe's swing trigger ("Hit").
    virtual void PlayPickaxeHit() = 0;
    // Plays one clip through a pooled sound player; an empty name plays nothing.
    virtual void PlaySound(const std::string& clip) = 0;
    // Takes an effect from its named pool (it plays by itself).
    virtual void PlayEffect(PoolName pool) = 0;
    // Vibrates for milliseconds.
    virtual void Vibrate(int milliseconds) = 0;
    // Flies a break cube of the block from the particle anchor to the inventory icon, shaking the
    // inventory button when it lands.
    virtual void PlayBreakBlockCube(const BlockData& block) = 0;
    // Flies an item's icon (layer 3) from the particle anchor to the inventory icon, shaking the inventory
    // button when it lands.
    virtual void FlyItemToInventory(const ItemData& item) = 0;
    // Flies a money gem carrying the amount from the particle anchor to the money icon.
    virtual void FlyMoney(int amount) = 0;
    // A text of the player's language by its localisation term.
    virtual std::string Translate(const std::string& term) const = 0;
    // Queues a rich text on the cave drop flying texts.
    virtual void ShowCaveDropText(const std::string& richText) = 0;
    // Plays the depth bar's prize animation.
    virtual void PlayDepthPrize() = 0;
};

} // namespace Brannok
