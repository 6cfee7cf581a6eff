#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "platform/engine/DamageTracker.h"
#include "platform/engine/FontCache.h"
#include "platform/engine/LruCache.h"
#include "platform/engine/RenderDevice.h"
#include "platform/engine/RendererChoice.h"
#include "platform/engine/SoftwareCanvas.h"
#include "platform/engine/Sprite.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

namespace Engine {

// A render device on SDL2. Every frame is drawn into a 720 x 1280 canvas image, one pixel per canvas
// unit, so screenshots are the same size in a window and headless. With an accelerated window the image
// is a render target copied letterboxed into the resizable window. Otherwise it is an RGB888 surface:
// headless, or in a software window, which then stretches it into the window's own pixels (no OpenGL is
// loaded). On the surface a frame's draws are kept as commands and only the parts of the canvas they
// change since the last frame are drawn again (DamageTracker), by the game's own pixel code
// (SoftwareCanvas, TurnedSpriteBlit); draws wholly outside the canvas are skipped. Text comes from
// SDL_ttf; sprites and texts are converted once and kept in bounded caches.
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
    // Software canvas: the pixels the last frame drew again (none when it changed nothing); in an
    // accelerated window the whole canvas every frame.
    long LastFrameDrawnPixels() const { return _drawnPixels; }
    // True when the last frame looked different from the one before (a window where nothing moves can
    // slow down).
    bool LastFrameChanged() const { return _changed; }
    // True when presenting a frame waits for the display's refresh (vsync), which paces the frames.
    bool PacedByDisplay() const { return _pacedByDisplay; }
    // Makes the next frame draw the whole canvas, not only what changed (the pixels shown were lost).
    void RedrawWhole() { _damage.Forget(); }
    // Software canvas: the pixel at a canvas image point as 0x00RRGGBB (0 outside, or with no surface).
    std::uint32_t CanvasPixel(int x, int y) const;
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

    // A sprite's pixels as the software canvas reads them, and whether all are opaque.
    struct SoftSprite {
        std::vector<std::uint32_t> argb;
        bool opaque = false;
    };
    // A run of text as an alpha mask, with an id no other mask has.
    struct TextMask {
        std::vector<std::uint8_t> alpha;
        int w = 0, h = 0;
        std::uint64_t id = 0;
    };

    const SpriteTextureEntry* SpriteTexture(const Sprite& sprite);
    const SoftSprite& SoftSpriteOf(const Sprite& sprite);
    std::shared_ptr<const TextMask> MaskOf(std::string_view utf8, int pixelSize, bool bold);
    // Software canvas: keeps a draw for the frame, limited to the clip in force.
    void Record(DrawCommand command);
    // Software canvas: a turned part of a sprite (or the white pixel) as a command.
    void RecordTurned(const Sprite& sprite, const SDL_Rect& source, const Rect& rect, Color tint,
                      float rotationDeg, Vec2 pivot);
    // Software canvas: draws the frame's commands into one box of the canvas.
    void DrawBox(const PixelBox& box);
    // Software canvas: draws one command, limited to the clip.
    void DrawCommandIn(const DrawCommand& command, const PixelBox& clip);
    // A run of text drawn white on a new surface (the caller frees it); null, logged, on failure.
    SDL_Surface* RenderWhiteText(const std::string& utf8, int pixelSize, bool bold);
    SDL_Texture* TextTexture(std::string_view utf8, int pixelSize, bool bold, int& w, int& h);
    void DrawTexture(SDL_Texture* texture, const Rect& rect, Color tint, float rotationDeg, Vec2 pivot,
                     const SDL_Rect* source);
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
    LruCache<std::uint64_t, SoftSprite> _softSprites;
    LruCache<TextKey, std::shared_ptr<const TextMask>> _textMasks;
    std::vector<std::shared_ptr<const TextMask>> _frameMasks; // the masks the frame being drawn uses
    std::uint32_t _clearPixel = 0;                            // the frame's clear colour, 0x00RRGGBB
    DamageTracker _damage;
    long _drawnPixels = 0;
    bool _changed = true;
    bool _pacedByDisplay = false;
};

} // namespace Engine
