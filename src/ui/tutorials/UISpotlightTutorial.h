#pragma once

#include <functional>
#include <string>

#include "platform/engine/Task.h"
#include "ui/tutorials/TutorialBase.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok::UI {

class UINavigationButton;

// A short tutorial: the screen dims around a spotlight that moves onto the tutorial's target, the
// elements it reveals slide in, a locked navigation button it belongs to unlocks, one explanation
// bubble appears, and a tap anywhere completes it. Input is swallowed while it plays.
class UISpotlightTutorial : public TutorialBase {
public:
    // Finds the target rectangle's node when the tutorial starts; null keeps the spotlight wide.
    using TargetFinder = std::function<Engine::Node*()>;

    // Builds the hidden tutorial object of an id with its bubble text, target and optional button.
    UISpotlightTutorial(const std::string& tutorialId, std::string bubbleText, TargetFinder target,
                        UINavigationButton* unlockButton = nullptr);

    // The sequence: start, reveal, spot the target, unlock, say, tap, hide, release, complete.
    Engine::Task Tutorial() override;
    // Keeps the dimmed frame around the spotlight.
    void Update(float dt) override;

    // The spotlight rectangle (everything outside it is dimmed).
    Engine::Node& Highlight() const { return *_highlight; }
    // The explanation bubble.
    Engine::Node& Bubble() const { return *_textTab; }
    // The bubble's text.
    Engine::Text& BubbleText() const { return *_bubbleText; }

private:
    // Moves and resizes the spotlight to a canvas rect over seconds.
    void Spot(Engine::Rect rect, float seconds);
    // Slides in every revealed element of this tutorial.
    void RevealTabs();
    // Places the bubble above or below the spotlight, whichever has room.
    void PlaceBubble();
    // Fades the button's padlock away.
    Engine::Task UnlockButton();

    TargetFinder _target;
    UINavigationButton* _unlockButton;
    Engine::Node* _lockControl = nullptr;
    Engine::Node* _highlight = nullptr;
    Engine::Image* _dims[4] = {};
    Engine::Image* _rim = nullptr;
    Engine::Node* _textTab = nullptr;
    Engine::Text* _bubbleText = nullptr;
};

} // namespace Brannok::UI
