#pragma once

#include <string>

#include "content/EnumNames.h"

namespace Brannok {

// The kind of unlock condition of a rebirth upgrade.
enum class RebirthConditionType : int {
    None = 0,
    UnlockedCave = 1,
    RebirthUpgradeLevel = 2,
    PickaxeDamageLevel = 3,
    PickaxeWealthLevel = 4,
    PickaxeExperienceLevel = 5,
    PickaxeAutoClickLevel = 6,
    RebirthCount = 7
};

// Names of the condition kinds, as content writes them.
template <> struct EnumNames<RebirthConditionType> {
    static constexpr std::array<std::string_view, 8> names = {"None",
                                                              "UnlockedCave",
                                                              "RebirthUpgradeLevel",
                                                              "PickaxeDamageLevel",
                                                              "PickaxeWealthLevel",
                                                              "PickaxeExperienceLevel",
                                                              "PickaxeAutoClickLevel",
                                                              "RebirthCount"};
};

// The unlock condition of a rebirth upgrade; Value's meaning depends on the kind (a cave id,
// "upgrade_id;level" or a decimal number).
struct RebirthUpgradeCondition {
    // Kind of condition.
    RebirthConditionType ConditionType = RebirthConditionType::None;
    // Its argument, as text.
    std::string Value;
};

} // namespace Brannok
