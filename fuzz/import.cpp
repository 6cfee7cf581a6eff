// An import text (a save pasted or read from a file): refused with a reason, or accepted, playable and in
// range, and its own export imports equal.
#include "FuzzSupport.h"
#include "core/SaveTransfer.h"
#include "core/SaveValidator.h"

using namespace Brannok;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    const SaveTransfer::Result read = SaveTransfer::Read(Fuzz::Text(data, size), Fuzz::KEY);
    if (!read.Ok()) {
        Fuzz::Require(!read.message.empty() && !read.state, "a refused import says why and gives no state");
        return 0;
    }
    Fuzz::Require(read.state && !SaveValidator::FindProblemOfReplacement(*read.state),
                  "an accepted import is playable and in range");
    (void)read.preview.Describe();
    const SaveTransfer::Result again =
        SaveTransfer::Read(SaveTransfer::Export(*read.state, Fuzz::KEY), Fuzz::KEY);
    Fuzz::Require(again.Ok() && Fuzz::WrittenAlike(*again.state, *read.state),
                  "an accepted import's export imports equal");
    return 0;
}
