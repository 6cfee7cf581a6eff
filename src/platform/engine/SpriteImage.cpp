/*
 * Copies a sprite's pixels into an SDL surface, then gives that to SDL_image for writing or to SDL
 * as a window icon. Both uses go through ToSurface, which logs its own failure, and the surface
 * lives only for the call.
 */
#include "platform/engine/SpriteImage.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/engine/Log.h"

namespace Engine {

// SDL allocated the surface, so SDL must free it; a plain delete would not match.
void SpriteImage::SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

SpriteImage::SurfacePtr SpriteImage::ToSurface(const Sprite& sprite) {
    const std::vector<std::uint32_t>& pixels = sprite.Pixels();
    // Sprites keep 0xRRGGBBAA words, which is SDL's packed RGBA8888.
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, sprite.Width(), sprite.Height(), 32, SDL_PIXELFORMAT_RGBA8888));
    if (!surface) {
        Log::Error(std::string("cannot make a surface for ") + sprite.Name() + ": " + SDL_GetError());
        return nullptr;
    }
    const auto rowBytes = static_cast<std::size_t>(sprite.Width()) * sizeof(std::uint32_t);
    // Copied row by row because SDL may pad rows: the surface advances by its pitch, the sprite by
    // its width.
    for (int y = 0; y < sprite.Height(); ++y) {
        std::memcpy(
            static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
            pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(sprite.Width()), rowBytes);
    }
    return surface;
}

bool SpriteImage::SavePng(const Sprite& sprite, const std::filesystem::path& path) {
    const SurfacePtr surface = ToSurface(sprite);
    if (!surface) {
        return false;
    }
    // IMG_SavePNG returns 0 on success.
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Log::Error("cannot write " + path.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

void SpriteImage::SetWindowIcon(SDL_Window* window, const Sprite& sprite) {
    if (window == nullptr) {
        return;
    }
    // SDL keeps its own copy of the icon, so the surface can be freed here.
    if (const SurfacePtr surface = ToSurface(sprite)) {
        SDL_SetWindowIcon(window, surface.get());
    }
}

} // namespace Engine
