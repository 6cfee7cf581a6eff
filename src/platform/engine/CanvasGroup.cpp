/*
 * Keeps a group's opacity within 0..1, so 1.5 is stored as 1.
 */
#include "platform/engine/CanvasGroup.h"

#include <algorithm>

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

} // namespace Engine
