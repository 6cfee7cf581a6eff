// The local copy of the save as the store holds it, in any of its accepted forms (plain JSON, masked,
// Base64 of gzip): refused, or accepted in range and read back equal from the form the game writes.
#include "FuzzSupport.h"
#include "core/SaveCodec.h"
#include "core/SaveSelector.h"
#include "core/SaveValidator.h"

using namespace Brannok;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    const std::optional<GameState> state = SaveSelector::DecodeLocal(Fuzz::Text(data, size), Fuzz::KEY);
    if (!state) {
        return 0;
    }
    Fuzz::Require(!SaveValidator::FindProblem(*state), "an accepted local copy is in range");
    const GameState loaded = Fuzz::AsLoaded(*state);
    const std::string written = SaveCodec::Encode(loaded, Fuzz::KEY).Base64;
    Fuzz::Require(!written.empty(), "an accepted local copy can be written");
    const std::optional<GameState> again = SaveSelector::DecodeLocal(written, Fuzz::KEY);
    Fuzz::Require(again && Fuzz::WrittenAlike(*again, loaded), "an accepted local copy reads back equal");
    return 0;
}
