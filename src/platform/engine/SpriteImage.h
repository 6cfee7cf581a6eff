#pragma once

#include <filesystem>
#include <memory>

#include "platform/engine/Sprite.h"

struct SDL_Surface;
struct SDL_Window;

namespace Engine {

// A sprite's pixels handed to SDL outside the renderer: as the window's icon, or written to a PNG file
// (the icons an installation ships are drawn by the game's own art this way).
class SpriteImage {
public:
    // Frees an SDL surface.
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const;
    };
    using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

    // A copy of the sprite's pixels (painted first if need be) as a 32-bit RGBA surface; null when SDL
    // cannot make one.
    static SurfacePtr ToSurface(const Sprite& sprite);
    // Writes the sprite as a PNG file with its transparency; false with a logged error on failure.
    static bool SavePng(const Sprite& sprite, const std::filesystem::path& path);
    // Shows the sprite as the window's icon (the title bar, the task bar, the window switcher).
    static void SetWindowIcon(SDL_Window* window, const Sprite& sprite);
};

} // namespace Engine
