#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "platform/engine/FontCache.h"
#include "platform/engine/LruCache.h"
#include "platform/engine/RenderDevice.h"
#include "platform/engine/RendererChoice.h"
#include "platform/engine/Sprite.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

namespace Engine {

// A render device on SDL2. Every frame is drawn into a 720 x 1280 canvas image, one pixel per canvas
// unit, so screenshots are the same size in a window and headless. With an accelerated window the image
// is a render target copied letterboxed into the resizable window. Otherwise it is an RGB888 surface
// drawn by SDL's software renderer: headless, or in a software window, which then stretches it into the
// window's own pixels (no OpenGL is loaded). On the surface, turned sprites are drawn in one pass by
// TurnedSpriteBlit, and draws wholly outside the canvas are skipped. Text comes from SDL_ttf; sprites and
// texts are uploaded once and kept in bounded caches.
class SdlRenderDevice : public RenderDevice {
public:
    // Canvas width in units (and in pixels of the canvas image).
    static constexpr int CANVAS_WIDTH = 720;
    // Canvas height in units (and in pixels of the canvas image).
    static constexpr int CANVAS_HEIGHT = 1280;

    // A pixel rectangle of the window (top-left origin).
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
        friend bool operator==(const PixelRect&, const PixelRect&) = default;
    };

    // Opens a resizable window of the size that draws as chosen (auto: accelerated unless the only OpenGL
    // renderer is a software rasteriser) and logs which renderer is in use; throws with SDL's reason on
    // failure.
    static std::unique_ptr<SdlRenderDevice> CreateWindowed(const std::string& title, int width, int height,
                                                           RendererChoice choice = RendererChoice::Auto);
    // Creates the software renderer on a 720 x 1280 surface; throws with SDL's reason on failure.
    static std::unique_ptr<SdlRenderDevice> CreateHeadless();
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    // RenderDevice: see the base class for each operation.
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void FillRect(const Rect& rect, Color color, float rotationDeg, Vec2 pivot) override;
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float rotationDeg, Vec2 pivot,
                    float u0, float v0, float u1, float v1) override;
    void DrawText(std::string_view utf8, Vec2 topLeft, float fontSize, bool bold, Color color) override;
    Vec2 MeasureText(std::string_view utf8, float fontSize, bool bold) override;
    void SetClip(const Rect& rect) override;
    bool SaveScreenshot(const std::string& path) override;

    // True when drawing into a window.
    bool IsWindowed() const { return _window != nullptr; }
    // True when the canvas is a surface drawn in software (headless or a software window).
    bool IsSoftware() const { return _surface != nullptr; }
    // The window, null when headless.
    SDL_Window* Window() const { return _window; }
    // Maps a point in window coordinates to canvas units through the current letterbox.
    Vec2 WindowToCanvas(float windowX, float windowY) const;
    // The largest 9:16 area centred in a target of the size (the rest stays black bars).
    static PixelRect Letterbox(int targetWidth, int targetHeight);
    // Maps a window point to canvas units for a letterbox area.
    static Vec2 WindowToCanvas(float windowX, float windowY, const PixelRect& box);

private:
    SdlRenderDevice(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface);
    // The software canvas: a surface and SDL's software renderer on it (null pointers on failure).
    static bool CreateSoftwareCanvas(SDL_Surface*& surface, SDL_Renderer*& renderer);
    // A sprite's uploaded texture and whether it can be copied without blending.
    struct SpriteTextureEntry {
        SDL_Texture* texture = nullptr;
        bool opaque = false; // every pixel has full alpha
    };

    const SpriteTextureEntry* SpriteTexture(const Sprite& sprite);
    SDL_Texture* TextTexture(std::string_view utf8, int pixelSize, bool bold, int& w, int& h);
    void DrawTexture(SDL_Texture* texture, const Rect& rect, Color tint, float rotationDeg, Vec2 pivot,
                     const SDL_Rect* source);
    // Draws a turned part of a sprite straight into the software canvas.
    void BlendTurned(const Sprite& sprite, const SDL_Rect& source, const Rect& rect, Color tint,
                     float rotationDeg, Vec2 pivot);
    // Stretches the software canvas letterboxed into the window's pixels and shows it.
    void PresentSurface();

    struct TextTextureEntry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    using TextKey = std::tuple<std::string, int, bool>;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;   // headless target
    SDL_Texture* _canvas = nullptr;    // window target
    SDL_Texture* _white = nullptr;     // 1x1 white texture for rotated rectangles
    Sprite _whitePixel{1, 1, "white"}; // the same for turned rectangles on the software canvas
    PixelRect _clip{0, 0, CANVAS_WIDTH, CANVAS_HEIGHT}; // where drawing is limited to, in canvas pixels
    bool _smooth = false;                               // sprites are stretched and turned smoothly
    FontCache _fonts;
    LruCache<std::uint64_t, SpriteTextureEntry> _sprites;
    LruCache<TextKey, TextTextureEntry> _texts;
};

} // namespace Engine
