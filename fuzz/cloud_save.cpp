// The backend's copy of the save (plain JSON): refused, or accepted in range and read back equal from the
// text the game writes.
#include "FuzzSupport.h"
#include "core/SaveCodec.h"
#include "core/SaveSelector.h"
#include "core/SaveValidator.h"

using namespace Brannok;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    const std::string text = Fuzz::Text(data, size);
    const std::optional<GameState> state = SaveSelector::DecodeBackend(text);
    // The write arbitration reads the same copy and never throws.
    (void)SaveSelector::LocalReplacesCloud(text, text);
    if (!state) {
        return 0;
    }
    Fuzz::Require(!SaveValidator::FindProblem(*state), "an accepted cloud copy is in range");
    const GameState loaded = Fuzz::AsLoaded(*state);
    const std::optional<GameState> again = SaveSelector::DecodeBackend(SaveCodec::ToText(loaded));
    Fuzz::Require(again && Fuzz::WrittenAlike(*again, loaded), "an accepted cloud copy reads back equal");
    return 0;
}
