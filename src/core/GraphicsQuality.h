#pragma once

#include <cstdint>

namespace Brannok {

// The chosen visual quality; saved as its integer value.
enum class GraphicsQuality : std::int32_t { Low = 0, High = 1 };

} // namespace Brannok
