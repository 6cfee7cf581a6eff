#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "core/CompressionUtility.h"
#include "core/GameState.h"
#include "core/SavePreview.h"

namespace Brannok {

// The save as one line of text a player can keep, mail or paste: "BRANNOK1:" followed by the local
// copy's own form, Base64(gzip(mask(JSON))) with the game's masking key. The text carries nothing the
// stored copy does not: neither the masking key nor this installation's store key (a text made here
// imports on any installation that uses the same masking key, the default one for every player).
// Reading a text checks all of it (format, Base64, gzip with its checksum, masking, every record, every
// range) before anything may be replaced.
class SaveTransfer {
public:
    // The start of every text of this format; the digit is the format version.
    static constexpr const char* PREFIX = "BRANNOK1:";
    // The longest text read, before and after decompression: far above any real save, low enough that
    // a crafted text cannot exhaust memory.
    static constexpr std::size_t MAX_TEXT_BYTES = CompressionUtility::MAX_TEXT_BYTES;

    // Why a text cannot be imported.
    enum class Problem {
        None,        // it can be imported
        Empty,       // nothing but blanks
        TooLarge,    // longer than MAX_TEXT_BYTES, as it is or unpacked
        Unreadable,  // the file (or stream) holding it cannot be read
        NotASave,    // does not start with the prefix
        NewerFormat, // a later format version ("BRANNOK2:" …)
        Damaged,     // not Base64, cut short, or failing the gzip checksum
        OtherKey,    // intact, but masked with another key
        BadRecord,   // a record of the wrong shape or type
        OutOfRange,  // a value the game never holds
    };

    // The outcome of reading a text.
    struct Result {
        Problem problem = Problem::None; // None when it can be imported
        std::string message;             // an English sentence naming the problem (empty when none)
        std::optional<GameState> state;  // the state to put in place, when it can be imported
        SavePreview preview;             // what it holds, when it can be imported
        bool Ok() const { return problem == Problem::None; }
    };

    // The text of a state; throws std::runtime_error when it cannot be compressed.
    static std::string Export(const GameState& state, const std::string& key);
    // Reads a text (blanks and line breaks anywhere are ignored, as pasting adds them) and checks it
    // completely; changes nothing.
    static Result Read(const std::string& text, const std::string& key);
    // Reads and checks the text of a file, taking at most MAX_TEXT_BYTES from it whatever it is (a
    // device or a pipe that never ends is refused as too long, not read to the end).
    static Result ReadFile(const std::filesystem::path& file, const std::string& key);
    // The same for a stream (standard input).
    static Result ReadStream(std::istream& in, const std::string& key);
    // The refusal of a text longer than MAX_TEXT_BYTES, naming the bound.
    static std::string TooLargeMessage();
};

} // namespace Brannok
