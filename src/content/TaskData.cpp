/*
 * Draws a task's target and reward; the + 1 lets Random's exclusive upper bound include the
 * maximum.
 */
#include "content/TaskData.h"

#include "platform/engine/Random.h"

namespace Brannok {

int TaskData::TargetValue(Engine::Random& random) const {
    return random.Range(MinTargetValue, MaxTargetValue + 1);
}

int TaskData::Reward(Engine::Random& random) const {
    return random.Range(MinReward, MaxReward + 1);
}

} // namespace Brannok
