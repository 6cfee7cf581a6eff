#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/ItemDropData.h"
#include "content/RarityType.h"
#include "platform/engine/Task.h"
#include "platform/tween/Tweener.h"
#include "ui/panels/UIAnimationPanel.h"

namespace Device {
class DeviceServices;
}
namespace Engine {
class Image;
class ParticleEmitter;
class Text;
} // namespace Engine

namespace Brannok {
struct ItemData;
}

namespace Brannok::UI {

class AnimationChestData;

// The full-screen chest opening: the screen darkens, a light grows, the chest of the rarity appears in
// front of turning rays and waits for a tap; then it bursts open, icons of everything the chest can hold
// stream out, the drawn items appear (the second and third of an epic opening bounce out of the first),
// and everything fades away before the completion action shows the result lines. It only presents what
// the chest tab has already granted and saved.
class OpenChestAnimation : public UIAnimationPanel {
public:
    // Name of the animation's node.
    static constexpr const char* NAME = "OpenChestAnimation";
    // Seconds the background fades in (half of it to fade out).
    static constexpr float _showScreenTime = 0.4f;
    // Seconds the light grows.
    static constexpr float _showLightTime = 0.5f;
    // Seconds the chest and its rays appear.
    static constexpr float _showChestTime = 0.6f;
    // Seconds of one turn of the rays.
    static constexpr float _rotateLightRayTime = 8.0f;
    // Flying icons per second, shared by all entries of the table.
    static constexpr int _itemsCount = 36;
    // Seconds the drawn items take to show.
    static constexpr float _itemShowTime = 1.0f;
    // Seconds the drawn items take to leave.
    static constexpr float _hideItemTime = 0.6f;
    // Final item images (an epic opening shows three).
    static constexpr int FINAL_ITEMS = 3;

    // Builds the hidden animation; vibration goes to the device services when given (they must outlive it).
    explicit OpenChestAnimation(Device::DeviceServices* device = nullptr);
    ~OpenChestAnimation() override;

    // Keeps the managers (sounds, settings, item icons) and labels the tap hint.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Opens the animation for a chest: its rarity, its whole drop table (streamed out as icons), the drawn
    // items (shown at the end) and what runs when it ends.
    void Show(RarityType rarityType, const std::vector<ItemDropData>& allChestItems,
              const std::vector<const ItemData*>& dropItems, std::function<void()> onCompleted);
    // Labels the drawn items under their images (the drops' result lines, in draw order); call before Show.
    void SetDropLines(const std::vector<std::string>& lines);

    // The chest of a rarity.
    AnimationChestData& ChestOf(RarityType rarity) const;
    // The "tap to open" hint shown while the chest waits.
    Engine::Text& TapHint() const { return *_tapHint; }
    // The image of a drawn item.
    Engine::Image& FinalItem(int index) const { return *_finalItems[static_cast<std::size_t>(index)]; }
    // True while the chest waits for the tap that opens it.
    bool WaitingForTap() const { return _waitingForTap; }

private:
    // Builds the background, the light, the rays, the chests, the icon streams and the final items.
    void Build();
    // Puts every part back to its starting look.
    void Reset();
    // The numbered steps of the opening.
    Engine::Task Sequence(RarityType rarityType, std::vector<ItemDropData> allChestItems,
                          std::vector<const ItemData*> dropItems);
    // The icon stream of table entry i, made on first use and kept.
    Engine::ParticleEmitter& FlyItemParticle(std::size_t index);
    // Stops the rays' endless turn.
    void StopRays();

    Engine::Image* _backgroundGroup = nullptr;
    Engine::Image* _lightTr = nullptr;
    Engine::Image* _lightRayTr = nullptr;
    Engine::Node* _itemParent = nullptr;
    Engine::Node* _finalItemsHightlightCanvasGroup = nullptr;
    Engine::Text* _tapHint = nullptr;
    std::vector<AnimationChestData*> _chestDatas;
    std::vector<Engine::Image*> _finalItems;
    std::vector<Engine::Text*> _finalNames;
    std::vector<Engine::ParticleEmitter*> _flyItemParticles;
    Tween::TweenHandle _rayRotation;
    bool _waitingForTap = false;
};

} // namespace Brannok::UI
