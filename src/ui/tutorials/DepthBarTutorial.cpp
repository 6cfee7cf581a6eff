/*
 * Plays two bubbles in turn over a single target, each held until a tap.
 */
#include "ui/tutorials/DepthBarTutorial.h"

namespace Brannok::UI {

DepthBarTutorial::DepthBarTutorial(TutorialTarget depthBar)
    : SpotlightTutorial("depth_bar_tutorial", BubbleTerms("depth_bar_tutorial", 2), {depthBar}),
      _depthBar(std::move(depthBar)) {}

Engine::Task DepthBarTutorial::Steps() {
    co_await Begin();
    // Comes before the awaited Spot, so the bar is already appearing while the spotlight spends
    // 1.5 s on it.
    Reveal(_depthBar);
    co_await Spot(_depthBar, 1.5f);
    Say(0);
    co_await Tap();
    co_await HideBubble(0, 0.5f);
    Say(1, 0.2f);
    co_await Tap();
    co_await HideBubble(1, 0.5f);
    co_await Release();
}

} // namespace Brannok::UI
