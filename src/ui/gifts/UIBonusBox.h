#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/Task.h"
#include "platform/tween/Sequence.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class GameManager;
class ProgressionGame;
class UIManager;
struct BlockData;
} // namespace Brannok

namespace Brannok::UI {

// The bonus box of the cave screen: it pops up rocking between two shines for 6 seconds; a tap pays a
// burst of the cave's resources (all at once, saved) and sends them to the inventory as cubes, one per
// fixed step, then the box hides.
class UIBonusBox : public Engine::Button {
public:
    // Seconds the box waits for a tap.
    static constexpr float SHOW_TIME = 6.0f;
    // Width and height of the box.
    static constexpr float SIZE = 120;

    // Builds the hidden box.
    UIBonusBox();
    ~UIBonusBox() override;

    // Works on the game manager with the cave screen's resource bounds (from the content).
    void Init(GameManager& gameManager, UIManager& uiManager);
    // Pops the box up (a new show restarts it) and starts the hide delay.
    void Show();
    // Hides the box at once, stopping its animations.
    void Hide();
    // The tap: pays the burst, flies it and hides.
    void Collect();
    // Shakes the inventory button as a cube lands.
    void PlayInventoryButtonAnimation();

private:
    Engine::Task HideLater();
    Engine::Task SendCubes(std::vector<const BlockData*> blocks);
    void StopAnimations();

    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    std::unique_ptr<ProgressionGame> _game;
    int _minResourceCount = 1;
    int _maxResourceCount = 1;
    Engine::Image* _shines[2] = {};
    Engine::Image* _box = nullptr;
    Engine::Text* _label = nullptr;
    std::vector<Tween::TweenHandle> _animations;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
