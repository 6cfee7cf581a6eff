#pragma once

#include <functional>

namespace Brannok {

// What the launcher sequence shows while it gathers the time, the sign-ins and the cloud saves: the
// launcher screen with its progress bar, its fade, the no-connection panel and the guard's exit-only panel.
class LauncherView {
public:
    virtual ~LauncherView() = default;
    // Sets the progress bar fill (0..1).
    virtual void SetFill(float amount) = 0;
    // Fades the whole screen to black over the seconds.
    virtual void FadeOut(float seconds) = 0;
    // Shows the panel telling the player that no trusted time has come; it offers Retry (it closes and
    // retry runs), Play offline (it closes and playOffline runs) and Exit (the application quits).
    virtual void ShowNoConnection(std::function<void()> retry, std::function<void()> playOffline) = 0;
    // Shows the anti-cheat guard's warning (it offers only an exit).
    virtual void ShowUnsecuredEntrance() = 0;
    // Hides the screen, uncovering the game scene.
    virtual void HandOver() = 0;
};

} // namespace Brannok
