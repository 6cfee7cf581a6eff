#pragma once

namespace Engine {

// Settings a node applies to its whole subtree: an alpha multiplied into every colour drawn below it,
// whether its widgets take input (interactable), and whether its nodes can be hit at all (blocks input).
// A node owns at most one, made by Node::AddCanvasGroup(); nested groups multiply their alphas and
// any non-interactable or non-blocking group up the chain switches input off below it.
class CanvasGroup {
public:
    // Opacity of the subtree, clamped to 0..1.
    float Alpha() const { return _alpha; }
    // Sets the opacity (clamped to 0..1).
    void SetAlpha(float alpha);
    // False makes buttons, sliders and scroll views below it ignore input.
    bool Interactable() const { return _interactable; }
    // Turns input of the subtree's widgets on or off.
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // False lets pointers pass through the subtree to whatever lies below.
    bool BlocksInput() const { return _blocksInput; }
    // Turns hit testing of the subtree on or off.
    void SetBlocksInput(bool blocks) { _blocksInput = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksInput = true;
};

} // namespace Engine
