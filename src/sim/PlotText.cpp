/*
 * Renders a string with SDL_ttf and blends it into the canvas pixel by pixel, using the rendered
 * alpha as coverage and the caller's colour. Without a font or a surface nothing is drawn.
 */
#include "sim/PlotText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "ui/art/PixelCanvas.h"

namespace Brannok {

PlotText::PlotText(UI::PixelCanvas& canvas) : _canvas(canvas) {}

void PlotText::Draw(const std::string& text, float x, float y, int size, Engine::Color color, Align align,
                    bool bold) {
    TTF_Font* font = _fonts.Get(size, bold);
    SDL_Surface* rendered =
        font != nullptr ? TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}) : nullptr;
    if (rendered == nullptr) {
        return;
    }
    // In this format each pixel is one 32-bit value with alpha in the top byte, which the shift by
    // 24 below relies on.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (pixels == nullptr) {
        return;
    }
    const int w = pixels->w;
    const int h = pixels->h;
    const bool upwards = align == Align::Upwards;
    // Upwards text swaps its sides: the height h runs along x and the width w along y, centred on
    // both.
    const float left = upwards                 ? x - h / 2.0f
                       : align == Align::Left  ? x
                       : align == Align::Right ? x - w
                                               : x - w / 2.0f;
    const float top = upwards ? y - w / 2.0f : y - h / 2.0f;
    SDL_LockSurface(pixels);
    for (int row = 0; row < h; ++row) {
        // Rows are stepped by pitch because they can be padded.
        const auto* line =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + row * pixels->pitch);
        for (int column = 0; column < w; ++column) {
            const float coverage = static_cast<float>(line[column] >> 24) / 255.0f;
            const int px = static_cast<int>(left) + (upwards ? row : column);
            // The first column lands lowest: with w = 40, column 0 is drawn 39 pixels below the
            // top.
            const int py = static_cast<int>(top) + (upwards ? w - 1 - column : row);
            _canvas.Blend(px, py, color, coverage);
        }
    }
    SDL_UnlockSurface(pixels);
    SDL_FreeSurface(pixels);
}

} // namespace Brannok
