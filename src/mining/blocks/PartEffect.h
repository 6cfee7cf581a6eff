#pragma once

namespace Brannok {

// How one part of a block leaves when it breaks off.
enum class PartEffect {
    Sink,          // slides 2000 units down while fading out and growing to 1.5
    Rise,          // slides 3000 units up
    PhysicsLaunch, // thrown up and sideways, then falls under gravity, spinning
    PhysicsDrop,   // the same throw without first moving towards the viewer (no difference on a flat canvas)
    ShakeOut,      // shakes, shrinks to 0.3, turns and fades out
    Fade,          // fades out
    FadeGrow,      // fades out while growing to 1.5
    FadeShrink,    // fades out while shrinking to nothing
};

} // namespace Brannok
