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

    // The saved object (or its plain view); an empty socket is written as a rune record with its defaults.
    Json ToJson(JsonForm form = JsonForm::Saved) const;
    // Reads a saved object; the socket array keeps length 3 whatever the text holds.
    static PickaxeState FromJson(const Json& j);
    // Field-for-field equality; an empty socket equals a socket holding a default rune record.
    bool operator==(const PickaxeState& other) const;
};

} // namespace Brannok
