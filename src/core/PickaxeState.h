#pragma once

#include <array>
#include <optional>

#include "core/PickaxeRuneState.h"
#include "core/RecordJson.h"
#include "platform/secure/SecureInt.h"

namespace Brannok {

// Levels of the four pickaxe tracks, their highest levels ever, and the three rune sockets.
struct PickaxeState {
    // Number of rune sockets.
    static constexpr int RUNE_SOCKETS = 3;

    // Level of the damage track (shown as speed).
    Toolkit::SecureInt DamageLevel;
    // Level of the wealth track.
    Toolkit::SecureInt WealthLevel;
    // Level of the experience track.
    Toolkit::SecureInt ExperienceLevel;
    // Level of the auto-click track (0 = no auto clicks).
    Toolkit::SecureInt AutoClickLevel;
    // Highest damage level ever reached; survives rebirth.
    Toolkit::SecureInt MaxDamageLevel;
    // Highest wealth level ever reached.
    Toolkit::SecureInt MaxWealthLevel;
    // Highest experience level ever reached.
    Toolkit::SecureInt MaxExperienceLevel;
    // Highest auto-click level ever reached.
    Toolkit::SecureInt MaxAutoClickLevel;
    // The rune sockets; an empty socket holds no record (or, after a load, one with an empty Id).
    std::array<std::optional<PickaxeRuneState>, RUNE_SOCKETS> Runes;

    // The record's name in error messages.
    static constexpr const char* RECORD_NAME = "PickaxeState";
    // Visits every saved field with its key, in saved order.
    template <class Self, class Visit> static void Fields(Self& self, Visit&& visit) {
        visit("DamageLevel", self.DamageLevel);
        visit("WealthLevel", self.WealthLevel);
        visit("ExperienceLevel", self.ExperienceLevel);
        visit("AutoClickLevel", self.AutoClickLevel);
        visit("MaxDamageLevel", self.MaxDamageLevel);
        visit("MaxWealthLevel", self.MaxWealthLevel);
        visit("MaxExperienceLevel", self.MaxExperienceLevel);
        visit("MaxAutoClickLevel", self.MaxAutoClickLevel);
        visit("Runes", self.Runes);
    }
    // Field-for-field equality; an empty socket equals a socket holding a default rune record.
    bool operator==(const PickaxeState& other) const;
};

} // namespace Brannok
