// The settings file (config.json): read, or refused with a sentence naming the file and the key; never
// another failure.
#include "core/Config.h"

#include <stdexcept>

#include "FuzzSupport.h"
#include "ScratchFolder.h"

using namespace Brannok;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    static const Fuzz::ScratchFolder folder;
    const std::filesystem::path file = folder.Write("config.json", Fuzz::Text(data, size));
    try {
        const Config config = Config::Load(file, true);
        Fuzz::Require(Config::IsValidHash(config.Hash), "a loaded masking key has its form");
        Fuzz::Require(config.AnalyticsKey.empty() || Config::IsValidAnalyticsKey(config.AnalyticsKey),
                      "a loaded analytics key has its form");
    } catch (const std::runtime_error& refused) {
        Fuzz::Require(std::string(refused.what()).find(file.string()) == 0, "a refusal names the file");
    }
    return 0;
}
