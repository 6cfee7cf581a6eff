#pragma once

namespace Brannok {

// The four pickaxe upgrade tracks, in the order of the upgrades screen.
enum class PickaxeTrack : int { Speed = 0, Wealth = 1, Experience = 2, AutoClick = 3 };

} // namespace Brannok
