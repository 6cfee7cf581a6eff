#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Config.h"
#include "core/GameState.h"
#include "core/SaveCodec.h"
#include "platform/engine/Log.h"

namespace Brannok::Fuzz {

// The masking key every target reads and writes with.
inline const std::string KEY = Config::DEFAULT_HASH;

// The input as text.
inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The input as bytes.
inline std::vector<std::uint8_t> Bytes(const std::uint8_t* data, std::size_t size) {
    return std::vector<std::uint8_t>(data, data + size);
}

// The state as the load leaves it before the game writes it again: a missing pickaxe becomes a new
// game's (the only repair that changes how the state is written).
inline GameState AsLoaded(GameState state) {
    if (!state.PlayerState.PickaxeState) {
        PickaxeState pickaxe;
        pickaxe.DamageLevel = 1;
        pickaxe.WealthLevel = 1;
        pickaxe.ExperienceLevel = 1;
        state.PlayerState.PickaxeState = pickaxe;
    }
    return state;
}

// True when two states are written alike (a record absent from one is written with its defaults).
inline bool WrittenAlike(const GameState& a, const GameState& b) {
    return SaveCodec::ToText(a) == SaveCodec::ToText(b);
}

// Ends the run as a finding when an oracle does not hold: the fuzzer keeps the input that did it.
inline void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "oracle failed: %s\n", what);
        std::abort();
    }
}

// Keeps the game's log lines off the fuzzer's output (they are still written to captures).
inline void Quiet() {
    static const bool quiet = [] {
        Engine::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
}

} // namespace Brannok::Fuzz
