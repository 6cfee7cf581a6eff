#pragma once

namespace Brannok {

// How long a simulated player takes in the game's screens and panels: what a move costs in play time.
struct PlayerPace {
    // Seconds from one press of a button to the next one the player makes.
    double press = 0.3;
    // Seconds a screen of the navigation bar takes to come in once its button is pressed.
    double screenShow = 0.4;
};

} // namespace Brannok
