/*
 * Locates the two font files, starts SDL_ttf and hands out fonts opened per size and weight from a
 * bounded cache. The paths are settled before the library starts, so a missing regular font throws
 * without TTF_Init() having run. The cache owns the fonts and closes them, so callers must not
 * close what Get() returns.
 */
#include "platform/engine/FontCache.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <SDL_ttf.h>

#include "platform/engine/Log.h"

namespace Engine {
namespace {

constexpr std::size_t MAX_OPEN_FONTS = 24;
constexpr int MAX_PIXEL_SIZE = 512;

// Runs fc-match for a family and returns the file it names (empty on any failure).
std::string FcMatch(const std::string& family) {
    const std::string command = "fc-match -f '%{file}' '" + family + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {};
    }
    std::string out;
    std::array<char, 256> buffer{};
    // Each read takes at most 255 characters, so a longer path is joined from several pieces.
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        out += buffer.data();
    }
    pclose(pipe);
    // The command's exit status is ignored; only output naming an existing regular file counts,
    // which also rules out empty output.
    return std::filesystem::is_regular_file(out) ? out : std::string{};
}

} // namespace

std::string FontCache::FindFontFile(const std::string& fileName, const std::string& family) {
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                            "/usr/local/share/fonts/truetype/dejavu"}) {
        const auto path = std::filesystem::path(dir) / fileName;
        if (std::filesystem::is_regular_file(path)) {
            return path.string();
        }
    }
    return FcMatch(family);
}

FontCache::FontCache()
    : _regularPath(FindFontFile("DejaVuSans.ttf", "DejaVu Sans")),
      _boldPath(FindFontFile("DejaVuSans-Bold.ttf", "DejaVu Sans:bold")),
      _fonts(MAX_OPEN_FONTS, [](TTF_Font*& font) { TTF_CloseFont(font); }) {
    if (_regularPath.empty()) {
        throw std::runtime_error("no DejaVuSans font found: install the package fonts-dejavu-core");
    }
    // A missing bold face is not fatal: bold text then uses the regular file.
    if (_boldPath.empty()) {
        _boldPath = _regularPath;
    }
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("SDL_ttf failed to start: ") + TTF_GetError());
    }
}

FontCache::~FontCache() {
    // Fonts must be closed before TTF_Quit(), and the _fonts member would be destroyed only after
    // this body.
    _fonts.Clear();
    TTF_Quit();
}

TTF_Font* FontCache::Get(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    // The sign carries the weight: size 24 is key 24 for regular and -24 for bold. The clamp above
    // keeps out 0, where both would share a key.
    const int key = bold ? -pixelSize : pixelSize;
    if (TTF_Font** found = _fonts.Find(key)) {
        return *found;
    }
    TTF_Font* font = TTF_OpenFont(FontPath(bold).c_str(), pixelSize);
    // A failure is not cached, so the next request tries to open the file again.
    if (font == nullptr) {
        Log::Error(std::string("cannot open font ") + FontPath(bold) + ": " + TTF_GetError());
        return nullptr;
    }
    return _fonts.Insert(key, font);
}

} // namespace Engine
