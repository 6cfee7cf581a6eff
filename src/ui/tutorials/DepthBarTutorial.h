#pragma once

#include "ui/tutorials/SpotlightTutorial.h"

namespace Brannok::UI {

// Shown on the cave screen after the first rebirth: reveals the depth bar (depth counts only from then on)
// and explains depth and its prizes in two bubbles.
class DepthBarTutorial : public SpotlightTutorial {
public:
    // Builds the hidden tutorial "depth_bar_tutorial" aimed at the depth bar (revealed here).
    explicit DepthBarTutorial(TutorialTarget depthBar);

protected:
    // lock; wait 0.4 s; spot the depth bar (1.5 s) while revealing it; say 0; tap; hide 0 (0.5 s); say 1
    // (0.2 s); tap; hide 1 (0.5 s); release.
    Engine::Task Steps() override;

private:
    TutorialTarget _depthBar;
};

} // namespace Brannok::UI
