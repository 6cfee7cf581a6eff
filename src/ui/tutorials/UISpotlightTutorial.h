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
// bubble appears, and a tap anywhere (or, for a button it unlocks, a press of that button) completes it.
// Input is swallowed while it plays. It starts only while its target is on screen (a target the cave screen's
// eye hides counts: starting opens the eye).
class UISpotlightTutorial : public TutorialBase {
public:
    // Finds the node the tutorial points at; it returning null (no such element yet) keeps the
    // tutorial from starting. An empty finder makes a tutorial that points at nothing (a centred bubble).
    using TargetFinder = std::function<Engine::Node*()>;

    // Builds the hidden tutorial object of an id with its bubble text, target and optional button.
    UISpotlightTutorial(const std::string& tutorialId, std::string bubbleText, TargetFinder target,
                        UINavigationButton* unlockButton = nullptr);

    // True when the tutorial points at nothing, or its target is shown and ends up on the canvas.
    bool CanStart() const override;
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
    // The canvas rect the spotlight frames: the target and what it holds, where it will be once this
    // tutorial's revealed elements have slid in.
    Engine::Rect TargetRect(const Engine::Node& target) const;

private:
    // Moves and resizes the spotlight onto a target's canvas rect over seconds (the full canvas: wide).
    void Spot(Engine::Rect rect, float seconds);
    // The spotlight around a target rect: padded, kept inside the canvas.
    static Engine::Rect SpotRect(const Engine::Rect& target);
    // Slides in every revealed element of this tutorial.
    void RevealTabs();
    // Places the bubble above or below the spotlight, whichever has room.
    void PlaceBubble();
    // Fades the button's padlock away and lets it be clicked.
    Engine::Task UnlockButton();
    // Lets input through the spotlight only and waits until the button is clicked.
    Engine::Task PressButton();
    // Makes the dimmed area around the spotlight catch (true) or ignore (false) pointers.
    void SetDimsBlockInput(bool block);

    TargetFinder _target;
    UINavigationButton* _unlockButton;
    Engine::Node* _lockControl = nullptr;
    Engine::Node* _highlight = nullptr;
    Engine::Image* _dims[4] = {};
    Engine::Image* _rim = nullptr;
    Engine::Node* _textTab = nullptr;
    Engine::Text* _bubbleText = nullptr;
    Engine::Text* _hintText = nullptr;
};

} // namespace Brannok::UI
