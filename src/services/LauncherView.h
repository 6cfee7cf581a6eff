#pragma once

namespace Brannok {

// What the launcher sequence shows while it gathers the time, the sign-ins and the cloud saves: the
// launcher screen with its progress bar, its fade and its two exit-only panels.
class LauncherView {
public:
    virtual ~LauncherView() = default;
    // Sets the progress bar fill (0..1).
    virtual void SetFill(float amount) = 0;
    // Fades the whole screen to black over the seconds.
    virtual void FadeOut(float seconds) = 0;
    // Shows the panel telling the player that the time service did not answer (it offers only an exit).
    virtual void ShowNoConnection() = 0;
    // Shows the anti-cheat guard's warning (it offers only an exit).
    virtual void ShowUnsecuredEntrance() = 0;
    // Hides the screen, uncovering the game scene.
    virtual void HandOver() = 0;
};

} // namespace Brannok
