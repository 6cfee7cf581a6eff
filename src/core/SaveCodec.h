#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameState.h"

namespace Brannok {

// The four layers that turn a GameState into its stored forms and back: state text (compact JSON),
// keyed masking, gzip, Base64. Decoding throws on any failure, so a loader can fall back to the next
// accepted form.
class SaveCodec {
public:
    // Every form one save produces.
    struct Encoded {
        std::string Json;                     // layer 1: what the backend stores
        std::vector<std::uint8_t> Compressed; // layer 3: what the game-services copy stores
        std::string Base64;                   // layer 4: what the local copy stores
    };

    // Layer 1: the compact JSON text of the state; every number is finite, so the text always reads back.
    static std::string ToText(const GameState& state);
    // Parses layer 1; throws when the text is not JSON or not a state of the saved shape.
    static GameState FromText(const std::string& text);

    // Layers 1-4 of a save made with the masking key; Compressed and Base64 are empty when compression
    // failed or the text is longer than any copy is read with (the warning is already logged).
    static Encoded Encode(const GameState& state, const std::string& key);

    // Oldest local form: plain JSON.
    static GameState DecodePlain(const std::string& text);
    // Masked, uncompressed text (an earlier local form, and the earlier game-services form).
    static GameState DecodeMasked(const std::string& maskedText, const std::string& key);
    // Layer 3 bytes: decompress, unmask, parse (the game-services form).
    static GameState DecodeCompressed(const std::vector<std::uint8_t>& bytes, const std::string& key);
    // Layer 4 text: Base64-decode, decompress, unmask, parse (the current local form).
    static GameState DecodeBase64(const std::string& text, const std::string& key);
};

} // namespace Brannok
