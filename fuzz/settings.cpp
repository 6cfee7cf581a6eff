// The device-wide preferences (settings.json), as the language, the comfort settings and the launcher
// read them: any file reads, a file that is not a JSON object is kept and read as empty, and every value
// out of its range reads as its default.
#include "FuzzSupport.h"
#include "ScratchFolder.h"
#include "platform/engine/Prefs.h"
#include "platform/localization/Localization.h"
#include "ui/comfort/ComfortSettings.h"

using namespace Brannok;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    static const Fuzz::ScratchFolder folder;
    const std::filesystem::path file = folder.Write("settings.json", Fuzz::Text(data, size));
    Engine::Prefs prefs(file);
    {
        const UI::ComfortSettings comfort(prefs);
        const int size = static_cast<int>(comfort.GetTextSize());
        Fuzz::Require(size >= 0 && size < UI::ComfortSettings::TEXT_SIZE_COUNT, "the text size is a step");
    }
    static const std::filesystem::path tables = std::filesystem::path(BRANNOK_CONTENT_DIR) / "Localization";
    const Localization::Localization localization(tables, &prefs);
    Fuzz::Require(!localization.Translate("Launcher/exit").empty(), "a language is in use");
    return 0;
}
