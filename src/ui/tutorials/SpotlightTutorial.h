#pragma once

#include <string>
#include <vector>

#include "platform/engine/Task.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "ui/tutorials/TutorialBase.h"
#include "ui/tutorials/TutorialTarget.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok::UI {

class UITutorialTab;

// A tutorial that dims the screen around a moving spotlight, shows explanation bubbles beside what the
// spotlight frames, and waits for taps or for a press of the framed button. Subclasses write their script
// in Steps() with the step vocabulary below, one statement a step. A step whose element cannot be reached
// (not built, not shown, closed meanwhile) ends the tutorial at once: the reason is logged, what the
// tutorial reveals is put in place and the tutorial counts as played, so nothing it unlocks stays locked.
class SpotlightTutorial : public TutorialBase {
public:
    // Size of an explanation bubble.
    static constexpr Engine::Vec2 BUBBLE_SIZE{640, 280};
    // Font size of a bubble's explanation.
    static constexpr float BUBBLE_FONT_SIZE = 34;
    // Seconds a bubble takes to appear or go.
    static constexpr float BUBBLE_TIME = 0.3f;

    // The terms of a tutorial's bubbles: "Tutorials/" + id + "/0", "/1" ...
    static std::vector<std::string> BubbleTerms(const std::string& tutorialId, int count);

    // Builds the hidden tutorial of an id: one bubble per localisation term, and the elements that must be
    // on screen for it to start (its first spotlight target).
    SpotlightTutorial(const std::string& tutorialId, std::vector<std::string> bubbleTerms,
                      std::vector<TutorialTarget> startTargets);

    // True when every start element exists and is shown, or will be once its tutorial tab slides in.
    bool CanStart() const override;
    // Runs Steps() and completes the tutorial; a step that throws TutorialAborted ends it early.
    Engine::Task Tutorial() final;
    // Keeps the dimmed frame around the spotlight.
    void Update(float dt) override;

    // The spotlight rectangle (everything outside it is dimmed).
    Engine::Node& Highlight() const { return *_highlight; }
    // Number of explanation bubbles.
    int BubbleCount() const { return static_cast<int>(_textTabs.size()); }
    // Explanation bubble k.
    Engine::Node& Bubble(int k) const { return *_textTabs[static_cast<std::size_t>(k)].tab; }
    // The localisation term of bubble k.
    const std::string& BubbleTerm(int k) const { return _textTabs[static_cast<std::size_t>(k)].term; }
    // The explanation text of bubble k.
    Engine::Text& BubbleText(int k) const { return *_textTabs[static_cast<std::size_t>(k)].text; }
    // The canvas rect a target takes once the tutorial tabs it sits in have slid in: what the spotlight
    // frames.
    Engine::Rect TargetRect(const Engine::Node& target) const;
    // True when the element is shown (a target the closed eye hides counts) and ends on the canvas.
    bool IsOnScreen(const Engine::Node& node) const;

protected:
    // The tutorial's script, up to its completion (which Tutorial() does).
    virtual Engine::Task Steps() = 0;

    // start: the spotlight takes the full screen, input is swallowed; waits 0.4 s.
    Engine::Task Begin();
    // spot: moves and resizes the spotlight onto the target over seconds, then waits as long.
    Engine::Task Spot(const TutorialTarget& target, float seconds, Tween::Ease ease = Tween::Ease::InOutSine);
    // say: bubble k grows in beside the spotlight (above or below it, never over it) over seconds.
    void Say(int k, float seconds = BUBBLE_TIME);
    // hide: bubble k shrinks away over seconds (flash ease), then is hidden; waits as long.
    Engine::Task HideBubble(int k, float seconds = BUBBLE_TIME);
    // Starts hiding bubble k without waiting.
    void HideBubbleNow(int k, float seconds = BUBBLE_TIME);
    // tap: waits 0.5 s, then until a touch on the screen ends, then one fixed step. Ends the tutorial
    // when what the spotlight frames disappears meanwhile.
    Engine::Task Tap();
    // press: lets input through the spotlight only and waits until the button is clicked.
    Engine::Task Press(const TutorialTarget& button);
    // One bubble about one element: spot it over seconds, say k, tap, hide k.
    Engine::Task Explain(int k, const TutorialTarget& target, float seconds,
                         Tween::Ease ease = Tween::Ease::InOutSine);
    // One bubble about one button: spot it over seconds, say k, press it, hide k.
    Engine::Task Point(int k, const TutorialTarget& button, float seconds,
                       Tween::Ease ease = Tween::Ease::InOutSine);
    // One bubble about a locked navigation button: spot it over seconds, unlock it, say k, press it,
    // hide k.
    Engine::Task UnlockAndPoint(int k, const TutorialTarget& navigationButton, float seconds);
    // reveal: slides in the tutorial tab that holds the element.
    void Reveal(const TutorialTarget& element);
    // shrink: resizes the spotlight to nothing over seconds; waits as long.
    Engine::Task Shrink(float seconds, Tween::Ease ease = Tween::Ease::InOutSine);
    // Puts the spotlight in the centre of the screen at once.
    void Centre();
    // release: the spotlight goes back to the centre and grows to the full screen over seconds; waits as
    // long. Any bubble still shown goes too.
    Engine::Task Release(float seconds = 1.0f);
    // Swallows input everywhere (true) or lets it through everywhere (false).
    void Lock(bool locked);
    // The element, shown; throws TutorialAborted naming it otherwise.
    Engine::Node& Require(const TutorialTarget& target) const;

private:
    struct TextTab {
        std::string term;
        Engine::Node* tab = nullptr;
        Engine::Text* text = nullptr;
        Engine::Text* hint = nullptr;
    };

    // unlock: fades the navigation button's padlock away over 0.5 s, then lets the button be clicked.
    Engine::Task Unlock(const TutorialTarget& navigationButton);
    // The spotlight around a target rect: padded, kept inside the canvas.
    static Engine::Rect SpotRect(const Engine::Rect& target);
    void MoveSpotlight(const Engine::Rect& rect, float seconds, Tween::Ease ease);
    // Places a bubble above or below the spotlight's end rect, whichever keeps it whole on the canvas.
    void PlaceBubble(Engine::Node& bubble) const;
    // Shows the hint under the bubble on screen (tap anywhere, or the framed button).
    void SetHint(const char* term);
    // Makes the dimmed area around the spotlight catch (true) or ignore (false) pointers.
    void SetDimsBlockInput(bool block);
    // True when the element the spotlight frames has gone from the screen.
    bool WatchedGone() const;
    // Stops the spotlight's and bubbles' animations, hides the bubbles and gives the spotlight the full
    // screen.
    void ClearScreen();
    // Ends the tutorial at once: logs why, clears the screen, reveals what it owns and completes it.
    void EndEarly(const std::string& reason);
    // Every tutorial tab of this tutorial.
    std::vector<UITutorialTab*> OwnTabs() const;

    std::vector<TutorialTarget> _startTargets;
    std::vector<TextTab> _textTabs;
    Tween::AnimationCurve _textTabsShowAnimationCurve;
    Engine::Node* _lockControl = nullptr;
    Engine::Node* _highlight = nullptr;
    Engine::Image* _dims[4] = {};
    Engine::Image* _rim = nullptr;
    Engine::Rect _spotEnd = Engine::Node::CANVAS_RECT;
    const TutorialTarget* _watched = nullptr;
    int _shownBubble = -1;
};

} // namespace Brannok::UI
