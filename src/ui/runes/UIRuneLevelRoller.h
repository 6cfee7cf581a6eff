#pragma once

#include <vector>

#include "platform/engine/Node.h"
#include "platform/tween/AnimationCurve.h"

namespace Engine {
class Text;
}

namespace Brannok::UI {

// A horizontal strip of level numbers "1" .. MaxLevel seen through a window, the current level in the
// framed middle. Its normalised position is level / MaxLevel (0 shows no level: the rune is gone). Moving
// to the next, previous or zero level eases there from wherever it is.
class UIRuneLevelRoller : public Engine::Node {
public:
    // Name of the roller's node.
    static constexpr const char* NAME = "LevelRoller";
    // Distance between two level numbers.
    static constexpr float LABEL_STEP = 110;
    // How fast a move runs (1 / seconds).
    static constexpr float _switchLevelSpeed = 2.5f;

    // Builds the window of the size with its middle frame.
    explicit UIRuneLevelRoller(Engine::Vec2 size);

    // Shows levels 1 .. maxLevel and jumps to the level, stopping any move.
    void Set(int maxLevel, int level);
    // Moves one level up from where it is.
    void NextLevel();
    // Moves one level down from where it is.
    void PreviousLevel();
    // Moves to no level.
    void ZeroLevel();
    // Advances a running move.
    void Update(float dt) override;
    // Stops a running move.
    void OnHidden() override;
    // Children are seen only inside the window.
    Engine::Rect ChildClip() const override { return WorldRect(); }

    // The normalised position (level / MaxLevel).
    float Position() const { return _position; }
    // The level under the middle frame (the nearest).
    int ShownLevel() const;
    // True while a move runs.
    bool IsMoving() const { return _moving; }

private:
    // Starts a move from the current position to the target.
    void MoveTo(float target);
    // Places the strip for the current position.
    void ApplyPosition();

    int _maxLevel = 1;
    float _position = 0;
    float _start = 0;
    float _target = 0;
    float _time = 0;
    bool _moving = false;
    Tween::AnimationCurve _switchCurve;
    Engine::Node* _strip = nullptr;
    std::vector<Engine::Text*> _labels;
};

} // namespace Brannok::UI
