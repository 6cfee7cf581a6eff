#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/tween/Tweener.h"
#include "ui/widgets/UIElement.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok {
struct CaveState;
}

namespace Brannok::UI {

class UIDepthBarLine;

// The depth bar above the navigation buttons: a strip of tick lines, one per metre, with the current
// depth at the centre line, the deepest depth of earlier runs marked and the prize depths ahead shown
// with an icon. It scrolls one line to the left per destroyed block (once the depth bar tutorial is
// done) and flies a prize to the inventory button when a depth prize is paid.
class UICaveDepthBar : public UIElement {
public:
    // Tick lines in the strip.
    static constexpr int LINE_COUNT = 11;
    // Seconds the strip takes to scroll by one line.
    static constexpr float MOVE_TIME = 0.15f;

    // Builds the bar of the size with its lines, texts and flying prize.
    explicit UICaveDepthBar(Engine::Vec2 size);

    // Takes the cave controller's cave state and the prize spacing from the game.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Reads the cave state and prize spacing through these instead of a game (tests, benchmarks).
    void Bind(std::function<CaveState*()> caveState, int priceEveryDepth);
    // Activates the bar and shows the current cave's depth.
    void Show();
    // Hides the bar and its flying prize.
    void Hide();
    // Listens to cave changes, destroyed blocks and difficulty while shown.
    void OnShown() override;
    // Stops listening and stops the prize animation.
    void OnHidden() override;

    // Shows the depth of the current cave state.
    void OnCaveChanged();
    // Puts the strip back in order and scrolls it to depth d.
    void SetDepth(int depth);
    // Refreshes the texts and every line.
    void UpdateVisual();
    // Shows line slot i (0 = leftmost) as its depth.
    void UpdateLine(int slot);
    // A destroyed block: one metre deeper, once the depth bar tutorial is done.
    void OnBlockDestroyed();
    // Scrolls the strip one line to the left.
    void MoveLine();
    // Refreshes the difficulty text.
    void OnCaveDifficultyMultiplierChanged();
    // Flies the prize from the bar to the inventory button.
    void CollectPrizeAnimation();

    // The depth at the centre line.
    int CurrentDepth() const { return _currentDepth; }
    // Index into the lines of the line shown at the centre.
    int CenterIndex() const { return _centerIndex; }
    // The line objects.
    const std::vector<UIDepthBarLine*>& AllLines() const { return _allLines; }
    // The line object shown at slot i (0 = leftmost).
    UIDepthBarLine& LineAtSlot(int slot) const;
    // The depth text ("12 M").
    Engine::Text& DepthText() const { return *_depthText; }
    // The difficulty text ("1.5 X").
    Engine::Text& MultiplierText() const { return *_multiplierText; }
    // Colour of an ordinary line.
    static constexpr Engine::Color DEFAULT_LINE{0.75f, 0.78f, 0.85f, 1};
    // Colour of the deepest-depth line.
    static constexpr Engine::Color MAX_LINE{0.98f, 0.78f, 0.25f, 1};
    // Colour of a prize line.
    static constexpr Engine::Color PRIZE_LINE{0.95f, 0.35f, 0.35f, 1};

private:
    // Shows the depth in metres.
    void ShowDepth(int depth);
    void LayoutStrip();
    bool DepthTutorialDone() const;

    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    std::function<CaveState*()> _caveState;
    int _priceEveryDepth = 1;
    Engine::Text* _depthText = nullptr;
    Engine::Text* _multiplierText = nullptr;
    std::string _depthFormat = "{0}";
    Engine::Node* _linesParent = nullptr;
    std::vector<UIDepthBarLine*> _allLines;
    Engine::Image* _flyPrize = nullptr;
    Engine::Vec2 _flyPrizeStartPoint;
    Engine::Vec2 _defaultLinesPos;
    int _centerIndex = LINE_COUNT / 2;
    int _currentDepth = 0;
    int _leftLineIndex = 0;
    float _moveLineLength = 0;
    Tween::TweenHandle _move;
    Tween::TweenHandle _prize;
    Engine::SubscriptionBag _subscriptions;
};

} // namespace Brannok::UI
