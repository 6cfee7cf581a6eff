#pragma once

#include "ui/tutorials/SpotlightTutorial.h"

namespace Brannok::UI {

// Shown when the first key rarer than common drops: reveals the key exchange button, waits for it and
// explains the exchange panel it opens.
class KeyChangeTutorial : public SpotlightTutorial {
public:
    // What the tutorial points at.
    struct Targets {
        TutorialTarget changeKeyButton; // the button that opens the key exchange panel (revealed here)
        TutorialTarget firstOffer;      // the exchange panel's first offer
    };

    // Builds the hidden tutorial "change_key_tutorial".
    explicit KeyChangeTutorial(Targets targets);

protected:
    // start; spot the exchange button (1.2 s) while revealing it; say 0; press it; hide 0; wait 0.5 s;
    // say 1 at the first offer; tap; hide 1; wait 0.4 s; release.
    Engine::Task Steps() override;

private:
    Targets _targets;
};

} // namespace Brannok::UI
