// The game-services copy of the save (masked text of an earlier version, or gzip of it): refused, or
// accepted in range and read back equal from the bytes the game writes. A stream that unpacks past the
// longest save is refused without being unpacked further.
#include "FuzzSupport.h"
#include "core/SaveCodec.h"
#include "core/SaveSelector.h"
#include "core/SaveValidator.h"

using namespace Brannok;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    const std::optional<GameState> state =
        SaveSelector::DecodeGameServices(Fuzz::Bytes(data, size), Fuzz::KEY);
    if (!state) {
        return 0;
    }
    Fuzz::Require(!SaveValidator::FindProblem(*state), "an accepted game-services copy is in range");
    const GameState loaded = Fuzz::AsLoaded(*state);
    const std::vector<std::uint8_t> written = SaveCodec::Encode(loaded, Fuzz::KEY).Compressed;
    Fuzz::Require(!written.empty(), "an accepted game-services copy can be written");
    const std::optional<GameState> again = SaveSelector::DecodeGameServices(written, Fuzz::KEY);
    Fuzz::Require(again && Fuzz::WrittenAlike(*again, loaded),
                  "an accepted game-services copy reads back equal");
    return 0;
}
