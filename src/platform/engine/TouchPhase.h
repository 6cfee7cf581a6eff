#pragma once

namespace Engine {

// What a touch did in the current frame; None when there is no touch at all.
enum class TouchPhase { None, Began, Moved, Stationary, Ended, Canceled };

} // namespace Engine
