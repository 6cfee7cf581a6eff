#pragma once

#include <string>

#include "platform/engine/LruCache.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine {

// Opens the game's two faces (DejaVuSans and DejaVuSans-Bold) at the pixel sizes asked for and keeps
// the most recently used ones open. Initialises SDL_ttf for as long as it lives.
class FontCache {
public:
    // Finds the font files (the system's DejaVu folder, else fc-match); throws when none is found.
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The face at a pixel size (clamped to 1..512), opened on first use; null with a logged error on failure.
    TTF_Font* Get(int pixelSize, bool bold);
    // Path of the regular or bold font file in use.
    const std::string& FontPath(bool bold) const { return bold ? _boldPath : _regularPath; }

    // Locates a font file by its file name: the DejaVu folder first, then fc-match; empty when not found.
    static std::string FindFontFile(const std::string& fileName, const std::string& family);

private:
    std::string _regularPath;
    std::string _boldPath;
    LruCache<int, TTF_Font*> _fonts;
};

} // namespace Engine
