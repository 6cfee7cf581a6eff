/*
 * Draws the canvas through SDL in one of two ways, told apart by whether _surface is null. Without
 * a surface, each draw goes straight to a canvas texture, which EndFrame copies into the window.
 * With one, draws are only recorded as commands, and EndFrame repaints the boxes that _damage
 * reports as changed. The accelerated way records commands as well, but just to learn whether the
 * frame changed anything. Draw calls belong between BeginFrame and EndFrame, and a sprite must
 * outlive the frame it is drawn in, because commands keep a pointer to it.
 */
#include "platform/engine/SdlRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/engine/Log.h"
#include "platform/engine/OpenGlProbe.h"
#include "platform/engine/SoftwareCanvas.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TurnedSpriteBlit.h"

namespace Engine {
namespace {

// Each limit serves two caches: this one the sprite textures and the ARGB copies for software
// drawing, the next the text textures and the text masks.
constexpr std::size_t MAX_SPRITE_TEXTURES = 2048;
constexpr std::size_t MAX_TEXT_TEXTURES = 1024;

// Clamps, then rounds to the nearest step: 0.5 gives 127.5 and so 128, and 1.2 gives 255.
SoftwareCanvas::Rgba Bytes(Color c) {
    const auto channel = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// The same rounding as Bytes, so a recorded colour and the one handed to SDL agree.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Canvas rect (lower-left origin at the centre, y up) to canvas-image pixels (top-left origin, y down).
SDL_FRect ToPixels(const Rect& rect) {
    // The top edge, y + height, becomes the pixel row: a 100 x 100 rect at (-360, 540) lands at
    // pixel (0, 0).
    return {rect.x + SdlRenderDevice::CANVAS_WIDTH * 0.5f,
            SdlRenderDevice::CANVAS_HEIGHT * 0.5f - (rect.y + rect.height), rect.width, rect.height};
}

// The canvas origin (0, 0) becomes pixel (360, 640).
SDL_FPoint ToPixels(Vec2 p) {
    return {p.x + SdlRenderDevice::CANVAS_WIDTH * 0.5f, SdlRenderDevice::CANVAS_HEIGHT * 0.5f - p.y};
}

// True when a canvas rect turned by degrees around the pivot lies wholly outside the canvas, so drawing
// it would change no pixel.
bool OutsideCanvas(const Rect& rect, float rotationDeg, Vec2 pivot) {
    float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    if (rotationDeg != 0.0f) {
        // The turned rect stays within the circle around the pivot through its farthest corner.
        const float dx = std::max(std::abs(x0 - pivot.x), std::abs(x1 - pivot.x));
        const float dy = std::max(std::abs(y0 - pivot.y), std::abs(y1 - pivot.y));
        const float reach = std::hypot(dx, dy);
        // The square around that circle is larger than the turned rect, so the test may keep a
        // rect that misses the canvas but does not drop one that shows.
        x0 = pivot.x - reach, x1 = pivot.x + reach, y0 = pivot.y - reach, y1 = pivot.y + reach;
    }
    const float halfWidth = SdlRenderDevice::CANVAS_WIDTH * 0.5f;
    const float halfHeight = SdlRenderDevice::CANVAS_HEIGHT * 0.5f;
    // Touching an edge from outside covers no pixel, hence the inclusive comparisons.
    return x1 <= -halfWidth || x0 >= halfWidth || y1 <= -halfHeight || y0 >= halfHeight;
}

// Measuring, drawing and the text caches share this size, so 23.6 and 24.4 both use the font at
// 24. At least 1, since a font cannot be opened at size 0.
int PixelSize(float fontSize) {
    return std::max(1, static_cast<int>(std::lround(fontSize)));
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// 0xRRGGBBAA words to SDL's packed ARGB8888 words.
std::vector<Uint32> ToArgb(const std::vector<std::uint32_t>& rgba) {
    // 0x11223344 becomes 0x44112233: the colour moves down one byte and the alpha goes to the top.
    std::vector<Uint32> argb(rgba.size());
    std::transform(rgba.begin(), rgba.end(), argb.begin(),
                   [](std::uint32_t p) { return (p >> 8) | (p << 24); });
    return argb;
}

bool AllOpaque(const std::vector<Uint32>& argb) {
    return std::all_of(argb.begin(), argb.end(), [](Uint32 p) { return (p >> 24) == 0xFFu; });
}

// True when SDL was asked to stretch textures smoothly.
bool SmoothScaling() {
    // Null when neither the program nor the environment has set the hint; turned sprites are then
    // recorded as not smooth.
    const char* quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    return quality != nullptr &&
           (SDL_strcasecmp(quality, "linear") == 0 || SDL_strcasecmp(quality, "best") == 0 ||
            SDL_strcmp(quality, "1") == 0 || SDL_strcmp(quality, "2") == 0);
}

// Which renderer auto picks on this machine, and why (for the log).
RendererChoice Resolve(RendererChoice choice, std::string& why) {
    // An explicit choice returns before the probes, so they run only for Auto.
    if (choice != RendererChoice::Auto) {
        why = "as asked";
        return choice;
    }
    if (!OpenGlProbe::HasGraphicsDevice()) {
        why = "no graphics device (/dev/dri, /dev/nvidiactl), so any OpenGL would be a software rasteriser";
        return RendererChoice::Software;
    }
    const std::optional<std::string> name = OpenGlProbe::RendererName();
    if (!name) {
        why = "no OpenGL renderer found";
        return RendererChoice::Software;
    }
    if (OpenGlProbe::IsSoftwareRasteriser(*name)) {
        why = "the only OpenGL renderer is the software rasteriser " + *name;
        return RendererChoice::Software;
    }
    why = "OpenGL renderer " + *name;
    return RendererChoice::Accelerated;
}

SDL_Texture* MakeWhiteTexture(SDL_Renderer* renderer) {
    // One white pixel that DrawTexture stretches, tints and turns, which is how turned fills are
    // drawn with the accelerated renderer.
    SDL_Texture* white =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white == nullptr) {
        Fail("cannot create a texture");
    }
    const Uint32 pixel = 0xFFFFFFFFu; // every channel full: the same in any 32-bit layout
    SDL_UpdateTexture(white, nullptr, &pixel, 4);
    SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
    return white;
}

} // namespace

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateWindowed(const std::string& title, int width,
                                                                 int height, RendererChoice choice) {
    // Decided before video starts: the probe runs OpenGL in a child process, never in this one.
    std::string why;
    const RendererChoice use = Resolve(choice, why);
    if (use == RendererChoice::Software) {
        // The window's pixels are plain memory, not an OpenGL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("SDL video failed to start");
    }
    // SDL reads this hint when a texture is created, and the device's constructor reads it too, so
    // it has to be set before either.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        Fail("cannot open the window");
    }
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;
    if (use == RendererChoice::Accelerated) {
        // Presenting waits for the display's refresh, which paces the frames where the driver can.
        renderer = SDL_CreateRenderer(
            window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
        if (renderer == nullptr) {
            why = std::string("no accelerated renderer: ") + SDL_GetError();
        }
    }
    // Reached for the software choice and also as the fallback when no accelerated renderer could
    // be made. From here on a non-null surface means software drawing, whatever was chosen.
    if (renderer == nullptr && !CreateSoftwareCanvas(surface, renderer)) {
        SDL_DestroyWindow(window);
        Fail("cannot create a renderer for the window");
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // Asked back from the renderer, because a driver may not grant the vsync that was requested.
    const bool vsync = surface == nullptr && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    const std::string description = surface != nullptr ? "software"
                                                       : std::string("accelerated (") +
                                                             (info.name != nullptr ? info.name : "?") +
                                                             (vsync ? ", vsync" : "") + ")";
    Log::Info("Renderer: " + description + ", " + why);
    // The device takes over window, renderer and surface and destroys all three in its destructor.
    auto device = std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(window, renderer, surface));
    device->_pacedByDisplay = vsync;
    return device;
}

// Sets both outputs or neither: when the renderer fails, the surface is freed and nulled, so
// callers have nothing to clean up. The pixel format keeps red, green and blue in the low 24 bits,
// the layout _clearPixel is packed in.
bool SdlRenderDevice::CreateSoftwareCanvas(SDL_Surface*& surface, SDL_Renderer*& renderer) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, CANVAS_WIDTH, CANVAS_HEIGHT, 32, SDL_PIXELFORMAT_RGB888);
    renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr && surface != nullptr) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    return renderer != nullptr;
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateHeadless() {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (!CreateSoftwareCanvas(surface, renderer)) {
        Fail("cannot create the software canvas");
    }
    // Without a window EndFrame still paints the surface but presents nothing; screenshots and
    // CanvasPixel read the surface directly.
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(nullptr, renderer, surface));
}

// The two texture caches need a callback that destroys what they drop, as they hold raw SDL
// handles; the software caches hold objects that free themselves.
SdlRenderDevice::SdlRenderDevice(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface)
    : _window(window), _renderer(renderer), _surface(surface),
      _sprites(MAX_SPRITE_TEXTURES, [](SpriteTextureEntry& e) { SDL_DestroyTexture(e.texture); }),
      _texts(MAX_TEXT_TEXTURES, [](TextTextureEntry& e) { SDL_DestroyTexture(e.texture); }),
      _softSprites(MAX_SPRITE_TEXTURES), _textMasks(MAX_TEXT_TEXTURES) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _white = MakeWhiteTexture(_renderer);
    // The sprite counterpart of _white: RecordTurned needs a Sprite, so a turned fill is recorded
    // as this pixel stretched over the rect.
    _whitePixel.SetPixel(0, 0, 0xFFFFFFFFu);
    _smooth = SmoothScaling();
    // Only accelerated drawing needs a canvas texture; software drawing already has its surface.
    if (_surface == nullptr) {
        _canvas = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, CANVAS_WIDTH,
                                    CANVAS_HEIGHT);
        if (_canvas == nullptr) {
            Fail("cannot create the canvas render target");
        }
    }
}

// Textures belong to the renderer and must go before it; the renderer in turn goes before the
// surface or window it draws to.
SdlRenderDevice::~SdlRenderDevice() {
    _sprites.Clear();
    _texts.Clear();
    SDL_DestroyTexture(_white);
    if (_canvas != nullptr) {
        SDL_DestroyTexture(_canvas);
    }
    SDL_DestroyRenderer(_renderer);
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
}

void SdlRenderDevice::BeginFrame(Color clear) {
    _clip = {0, 0, CANVAS_WIDTH, CANVAS_HEIGHT};
    const SoftwareCanvas::Rgba rgb = Bytes(clear);
    // Packed as 0xRRGGBB without alpha: red 1, green 0.5, blue 0 give 0xFF8000.
    _clearPixel = (std::uint32_t{rgb.r} << 16) | (std::uint32_t{rgb.g} << 8) | rgb.b;
    _damage.Begin(_clearPixel, {0, 0, CANVAS_WIDTH, CANVAS_HEIGHT});
    // Releases the masks kept for the last frame's commands, whose pixels are read only during
    // EndFrame.
    _frameMasks.clear();
    // Nothing is cleared yet in software: DrawBox clears just the boxes that change and have no
    // opaque cover.
    if (_surface != nullptr) {
        return;
    }
    // EndFrame leaves the window as the render target, so the canvas has to be selected again for
    // each frame.
    SDL_SetRenderTarget(_renderer, _canvas);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
    SDL_RenderClear(_renderer);
}

void SdlRenderDevice::EndFrame() {
    if (_surface != nullptr) {
        _drawnPixels = 0;
        // Only the changed boxes are painted; the rest of the surface still holds the last frame's
        // pixels. With no boxes the frame counts as unchanged.
        for (const PixelBox& box : _damage.Finish()) {
            DrawBox(box);
            _drawnPixels += box.Area();
        }
        _changed = _drawnPixels > 0;
        if (_window != nullptr) {
            PresentSurface();
        }
        return;
    }
    // The whole picture is drawn again; what the frame changed is only told.
    _drawnPixels = static_cast<long>(CANVAS_WIDTH) * CANVAS_HEIGHT;
    _changed = !_damage.Finish().empty();
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderTarget(_renderer, nullptr);
    // Black for the whole window first, which leaves the bars beside the canvas black.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    int w = 0, h = 0;
    // The size in real pixels, which on a high-DPI display is larger than the window size that
    // WindowToCanvas uses for pointer positions.
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    const PixelRect box = Letterbox(w, h);
    const SDL_Rect dst{box.x, box.y, box.w, box.h};
    SDL_RenderCopy(_renderer, _canvas, nullptr, &dst);
    SDL_RenderPresent(_renderer);
}

void SdlRenderDevice::FillRect(const Rect& rect, Color color, float rotationDeg, Vec2 pivot) {
    if (OutsideCanvas(rect, rotationDeg, pivot)) {
        return;
    }
    // A turned fill is recorded like a turned sprite; a straight one gets a command of its own,
    // which can hide what lies below it when its alpha is 255.
    if (rotationDeg != 0.0f) {
        RecordTurned(_whitePixel, SDL_Rect{0, 0, 1, 1}, rect, color, rotationDeg, pivot);
    } else {
        const SDL_FRect r = ToPixels(rect);
        DrawCommand fill;
        fill.kind = DrawCommand::Kind::Fill;
        fill.color = Bytes(color);
        fill.x = r.x, fill.y = r.y, fill.width = r.w, fill.height = r.h;
        fill.opaque = fill.color.a == 255;
        Record(fill);
    }
    if (_surface != nullptr) {
        return; // drawn with the frame's other changes
    }
    if (rotationDeg == 0.0f) {
        const SDL_FRect r = ToPixels(rect);
        const Uint8 alpha = Channel(color.a);
        // Blending an opaque colour changes nothing but costs a multiply per pixel in software.
        SDL_SetRenderDrawBlendMode(_renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, Channel(color.r), Channel(color.g), Channel(color.b), alpha);
        SDL_RenderFillRectF(_renderer, &r);
        return;
    }
    // SDL's rectangle fill cannot rotate, so the white texture is turned instead.
    DrawTexture(_white, rect, color, rotationDeg, pivot, nullptr);
}

void SdlRenderDevice::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float rotationDeg,
                                 Vec2 pivot, float u0, float v0, float u1, float v1) {
    if (OutsideCanvas(rect, rotationDeg, pivot)) {
        return;
    }
    // Fractions become whole source pixels: on a sprite 64 wide, u from 0.25 to 0.75 starts at
    // pixel 16 and spans 32.
    const SDL_Rect source{static_cast<int>(std::lround(u0 * sprite.Width())),
                          static_cast<int>(std::lround(v0 * sprite.Height())),
                          static_cast<int>(std::lround((u1 - u0) * sprite.Width())),
                          static_cast<int>(std::lround((v1 - v0) * sprite.Height()))};
    // A very thin slice can round to no pixels at all, and then nothing is drawn.
    if (source.w <= 0 || source.h <= 0 || sprite.Width() <= 0 || sprite.Height() <= 0) {
        return;
    }
    if (rotationDeg != 0.0f) {
        RecordTurned(sprite, source, rect, tint, rotationDeg, pivot);
    } else {
        const SDL_FRect r = ToPixels(rect);
        DrawCommand copy;
        copy.kind = DrawCommand::Kind::Sprite;
        copy.color = Bytes(tint);
        copy.x = r.x, copy.y = r.y, copy.width = r.w, copy.height = r.h;
        copy.source = {source.x, source.y, source.w, source.h};
        copy.image = sprite.Id();
        // Read again in EndFrame by the software path, so the sprite must still exist then.
        copy.payload = &sprite;
        // The surface test comes first, so the accelerated path does not build an ARGB copy just
        // to learn whether the sprite is opaque.
        copy.opaque = _surface != nullptr && copy.color.a == 255 && SoftSpriteOf(sprite).opaque;
        Record(copy);
    }
    if (_surface != nullptr) {
        return; // drawn with the frame's other changes
    }
    const SpriteTextureEntry* entry = SpriteTexture(sprite);
    if (entry == nullptr) {
        return;
    }
    // Copying an opaque sprite needs no blending unless the tint makes it see-through. SDL's rotation
    // masks unblended copies on every draw, so turned sprites keep blending (their edges need it too).
    const bool opaque = entry->opaque && Channel(tint.a) == 255 && rotationDeg == 0.0f;
    SDL_SetTextureBlendMode(entry->texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    DrawTexture(entry->texture, rect, tint, rotationDeg, pivot, &source);
}

void SdlRenderDevice::DrawText(std::string_view utf8, Vec2 topLeft, float fontSize, bool bold, Color color) {
    if (utf8.empty() || color.a <= 0.0f) {
        return;
    }
    // The position is then rounded with halves going down: 10.5 becomes 10 and 10.6 becomes 11.
    const SDL_FPoint at = ToPixels(topLeft);
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.color = Bytes(color);
    // Whole pixels, as a copy at the text's own size lands.
    text.x = std::ceil(at.x - 0.5f), text.y = std::ceil(at.y - 0.5f);
    if (_surface != nullptr) {
        // Software text is an alpha mask, coloured only when it is painted, so one mask serves the
        // same text in different colours.
        const std::shared_ptr<const TextMask> mask = MaskOf(utf8, PixelSize(fontSize), bold);
        if (mask == nullptr || mask->w <= 0 || mask->h <= 0) {
            return;
        }
        text.width = static_cast<float>(mask->w), text.height = static_cast<float>(mask->h);
        text.source = {0, 0, mask->w, mask->h};
        text.image = mask->id;
        text.payload = mask.get();
        // The command holds a bare pointer. This shared reference keeps the mask alive until the
        // next BeginFrame, even if later texts push it out of the cache.
        _frameMasks.push_back(mask);
        Record(text);
        return; // drawn with the frame's other changes
    }
    int w = 0, h = 0;
    SDL_Texture* texture = TextTexture(utf8, PixelSize(fontSize), bold, w, h);
    if (texture == nullptr) {
        return;
    }
    text.width = static_cast<float>(w), text.height = static_cast<float>(h);
    // Only told apart from the last frame's texts (a window where nothing changes slows down).
    text.image = std::hash<std::string_view>{}(utf8) ^
                 (static_cast<std::uint64_t>(PixelSize(fontSize)) << 1) ^ (bold ? 1u : 0u);
    Record(text);
    // Text is placed by its top-left corner but a Rect starts at the lower left, so the height is
    // taken off y. The off-canvas test comes this late because the size is known only once the
    // text is rendered.
    const Rect rect{topLeft.x, topLeft.y - static_cast<float>(h), static_cast<float>(w),
                    static_cast<float>(h)};
    if (OutsideCanvas(rect, 0.0f, {})) {
        return;
    }
    DrawTexture(texture, rect, color, 0.0f, {}, nullptr);
}

Vec2 SdlRenderDevice::MeasureText(std::string_view utf8, float fontSize, bool bold) {
    if (utf8.empty()) {
        return {0, 0};
    }
    TTF_Font* font = _fonts.Get(PixelSize(fontSize), bold);
    if (font == nullptr) {
        return {0, 0};
    }
    // SDL_ttf wants a terminated string, which a string_view does not promise.
    const std::string text(utf8);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderDevice::SetClip(const Rect& rect) {
    // An empty rect means no clipping, so both SDL's clip and the recorded one go back to the full
    // canvas.
    if (rect.width <= 0 || rect.height <= 0) {
        if (_surface == nullptr) {
            SDL_RenderSetClipRect(_renderer, nullptr);
        }
        _clip = {0, 0, CANVAS_WIDTH, CANVAS_HEIGHT};
        return;
    }
    const SDL_FRect r = ToPixels(rect);
    const SDL_Rect clip{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                        static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
    if (_surface == nullptr) {
        SDL_RenderSetClipRect(_renderer, &clip);
    }
    const SDL_Rect canvas{0, 0, CANVAS_WIDTH, CANVAS_HEIGHT};
    SDL_Rect inside{0, 0, 0, 0};
    // SDL gets the clip as it is; the copy kept for Record is cut to the canvas, as its commands
    // are measured in canvas pixels.
    SDL_IntersectRect(&clip, &canvas, &inside);
    _clip = {inside.x, inside.y, inside.w, inside.h};
}

bool SdlRenderDevice::SaveScreenshot(const std::string& path) {
    // In software the surface already is the picture and is written directly, without the bars a
    // window would add.
    SDL_Surface* shot = _surface;
    if (_surface == nullptr) {
        shot = SDL_CreateRGBSurfaceWithFormat(0, CANVAS_WIDTH, CANVAS_HEIGHT, 32, SDL_PIXELFORMAT_RGB888);
        if (shot == nullptr) {
            Log::Error(std::string("screenshot failed: ") + SDL_GetError());
            return false;
        }
        // SDL reads pixels from the current target, so the canvas is selected for the read and the
        // window restored after it.
        SDL_SetRenderTarget(_renderer, _canvas);
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGB888, shot->pixels, shot->pitch);
        SDL_SetRenderTarget(_renderer, nullptr);
    }
    const bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) {
        Log::Error("cannot write screenshot " + path + ": " + IMG_GetError());
    }
    // Only the temporary copy is freed; _surface belongs to the device.
    if (shot != _surface) {
        SDL_FreeSurface(shot);
    }
    return ok;
}

// Returns 0 outside the canvas and with accelerated drawing, which has no surface, so 0 does not
// always mean black.
std::uint32_t SdlRenderDevice::CanvasPixel(int x, int y) const {
    if (_surface == nullptr || x < 0 || y < 0 || x >= CANVAS_WIDTH || y >= CANVAS_HEIGHT) {
        return 0;
    }
    // The pitch is in bytes and the index in 32-bit words, hence the division by 4. The mask drops
    // the unused top byte.
    return static_cast<const std::uint32_t*>(_surface->pixels)[y * (_surface->pitch / 4) + x] & 0xFFFFFFu;
}

Vec2 SdlRenderDevice::WindowToCanvas(float windowX, float windowY) const {
    // Without a window the input is taken as canvas pixels, one to one: (0, 0) becomes (-360,
    // 640).
    if (_window == nullptr) {
        return WindowToCanvas(windowX, windowY, {0, 0, CANVAS_WIDTH, CANVAS_HEIGHT});
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return WindowToCanvas(windowX, windowY, Letterbox(w, h));
}

// Multiplies before dividing so that integer division keeps the ratio. A 1000 x 1280 target gives
// a 720 x 1280 box at x 140. For 540 x 1200 the first width, 675, is too wide, so the box becomes
// 540 x 960 at y 120.
SdlRenderDevice::PixelRect SdlRenderDevice::Letterbox(int targetWidth, int targetHeight) {
    // A target without area gives an empty box, which WindowToCanvas answers with the canvas
    // centre.
    if (targetWidth <= 0 || targetHeight <= 0) {
        return {0, 0, 0, 0};
    }
    // Widest 9:16 box that fits: limited by the height unless the window is narrower than 9:16.
    int w = targetHeight * CANVAS_WIDTH / CANVAS_HEIGHT;
    int h = targetHeight;
    if (w > targetWidth) {
        w = targetWidth;
        h = targetWidth * CANVAS_HEIGHT / CANVAS_WIDTH;
    }
    return {(targetWidth - w) / 2, (targetHeight - h) / 2, w, h};
}

// With a 720 x 1280 box at x 140, window point (500, 320) has u 0.5 and v 0.25 and becomes (0,
// 320). Points in the bars are not clamped and come out beyond the canvas edges.
Vec2 SdlRenderDevice::WindowToCanvas(float windowX, float windowY, const PixelRect& box) {
    if (box.w <= 0 || box.h <= 0) {
        return {0, 0};
    }
    const float u = (windowX - static_cast<float>(box.x)) / static_cast<float>(box.w);
    const float v = (windowY - static_cast<float>(box.y)) / static_cast<float>(box.h);
    return {(u - 0.5f) * CANVAS_WIDTH, (0.5f - v) * CANVAS_HEIGHT};
}

// Uploads a sprite on its first draw and keeps the texture under the sprite's id; the pixels are
// read only when that id is not in the cache.
const SdlRenderDevice::SpriteTextureEntry* SdlRenderDevice::SpriteTexture(const Sprite& sprite) {
    if (const SpriteTextureEntry* found = _sprites.Find(sprite.Id())) {
        return found;
    }
    if (sprite.Width() <= 0 || sprite.Height() <= 0) {
        return nullptr;
    }
    // ARGB shares the canvas' colour layout, so SDL's software blitter takes its fast path for it.
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             sprite.Width(), sprite.Height());
    // A failure is not cached, so the next draw of this sprite tries again.
    if (texture == nullptr) {
        Log::Error("cannot upload sprite " + sprite.Name() + ": " + SDL_GetError());
        return nullptr;
    }
    const std::vector<Uint32> argb = ToArgb(sprite.Pixels());
    SDL_UpdateTexture(texture, nullptr, argb.data(), sprite.Width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Whether the sprite is opaque is settled once, at upload, so DrawSprite can turn blending off
    // without scanning pixels.
    return &_sprites.Insert(sprite.Id(), SpriteTextureEntry{texture, AllOpaque(argb)});
}

// The caller frees the returned surface. Null means there was no font or the rendering failed.
SDL_Surface* SdlRenderDevice::RenderWhiteText(const std::string& utf8, int pixelSize, bool bold) {
    TTF_Font* font = _fonts.Get(pixelSize, bold);
    if (font == nullptr) {
        return nullptr;
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) {
        Log::Error(std::string("cannot render text: ") + TTF_GetError());
    }
    return surface;
}

// The key holds text, pixel size and weight but no colour. w and h are to be used only when the
// result is not null.
SDL_Texture* SdlRenderDevice::TextTexture(std::string_view utf8, int pixelSize, bool bold, int& w, int& h) {
    TextKey key{std::string(utf8), pixelSize, bold};
    if (TextTextureEntry* found = _texts.Find(key)) {
        w = found->w;
        h = found->h;
        return found->texture;
    }
    // Rendered white once; the colour is applied as a modulation at draw time.
    SDL_Surface* surface = RenderWhiteText(std::get<0>(key), pixelSize, bold);
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    w = surface->w;
    h = surface->h;
    // Freed before the check, so a failed texture does not leave the surface behind.
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    _texts.Insert(std::move(key), TextTextureEntry{texture, w, h});
    return texture;
}

void SdlRenderDevice::RecordTurned(const Sprite& sprite, const SDL_Rect& source, const Rect& rect, Color tint,
                                   float rotationDeg, Vec2 pivot) {
    const SDL_FRect dst = ToPixels(rect);
    const SDL_FPoint at = ToPixels(pivot);
    DrawCommand turned;
    turned.kind = DrawCommand::Kind::Turned;
    turned.color = Bytes(tint);
    turned.x = dst.x, turned.y = dst.y, turned.width = dst.w, turned.height = dst.h;
    turned.pivotX = at.x, turned.pivotY = at.y;
    // Kept in the canvas's own sense, counter-clockwise; only DrawTexture flips the sign, for SDL.
    turned.degrees = rotationDeg;
    turned.source = {source.x, source.y, source.w, source.h};
    turned.image = sprite.Id();
    turned.payload = &sprite;
    turned.smooth = _smooth;
    Record(turned);
}

// Fills in the clip in force now and the pixels the command can touch, then adds it to the frame.
// The clip must be stored with the command because painting happens later, when _clip has moved
// on.
void SdlRenderDevice::Record(DrawCommand command) {
    command.clip = PixelBox{_clip.x, _clip.y, _clip.x + _clip.w, _clip.y + _clip.h};
    // The canvas gets no pixels here, so it must not be drawn on.
    const SoftwareCanvas canvas(nullptr, CANVAS_WIDTH, CANVAS_HEIGHT, CANVAS_WIDTH); // for its geometry only
    PixelBox bounds;
    if (command.kind == DrawCommand::Kind::Turned) {
        TurnedSpriteBlit::Draw draw;
        draw.x = command.x, draw.y = command.y, draw.width = command.width, draw.height = command.height;
        draw.pivotX = command.pivotX, draw.pivotY = command.pivotY, draw.degrees = command.degrees;
        const TurnedSpriteBlit::Box box = TurnedSpriteBlit::Bounds(draw);
        bounds = {box.x0, box.y0, box.x1, box.y1};
    } else {
        bounds = canvas.Covered(command.x, command.y, command.width, command.height);
    }
    // A command cut by the clip or the canvas edge also loses its opaque mark below. That can cost
    // some extra painting underneath but does not change the picture.
    command.bounds = bounds.Intersect(command.clip).Intersect(canvas.Whole());
    if (command.bounds.Empty() || command.color.a == 0) {
        return; // changes no pixel
    }
    // Only a draw that covers its whole box counts as hiding what lies below it.
    command.opaque = command.opaque && command.bounds == bounds;
    _damage.Add(command);
}

// Repaints one changed box from the recorded commands, starting at a base that covers it
// completely, so translucent draws blend over fresh pixels and not over the last frame's.
void SdlRenderDevice::DrawBox(const PixelBox& box) {
    const auto& commands = _damage.Commands();
    // Nothing drawn before the last command that paints the whole box opaquely shows there, the clear
    // colour included.
    std::size_t first = commands.size();
    // Walks back until the command before first is such a cover. With a full background, a sprite
    // and a text recorded in that order, it stops at 1.
    while (first > 0 && !(commands[first - 1].opaque && commands[first - 1].bounds.Holds(box))) {
        --first;
    }
    SoftwareCanvas canvas(static_cast<std::uint32_t*>(_surface->pixels), CANVAS_WIDTH, CANVAS_HEIGHT,
                          _surface->pitch / 4);
    // Zero can only mean that no cover was found, as a cover at index 0 stops the walk at 1.
    // Otherwise first is one past the cover and steps back to include it.
    if (first == 0) {
        canvas.Clear(box, {static_cast<std::uint8_t>(_clearPixel >> 16),
                           static_cast<std::uint8_t>(_clearPixel >> 8),
                           static_cast<std::uint8_t>(_clearPixel), 255});
    } else {
        --first;
    }
    for (std::size_t i = first; i < commands.size(); ++i) {
        // Cutting each draw to the box keeps pixels outside it untouched; a translucent draw
        // spilling over would blend a second time onto a finished pixel.
        const PixelBox clip = commands[i].bounds.Intersect(box);
        if (!clip.Empty()) {
            DrawCommandIn(commands[i], clip);
        }
    }
}

// The kind decides what payload points to: a Sprite for Sprite and Turned, a TextMask for Text.
// Whoever records a command must set the two together.
void SdlRenderDevice::DrawCommandIn(const DrawCommand& command, const PixelBox& clip) {
    SoftwareCanvas canvas(static_cast<std::uint32_t*>(_surface->pixels), CANVAS_WIDTH, CANVAS_HEIGHT,
                          _surface->pitch / 4);
    switch (command.kind) {
    case DrawCommand::Kind::Fill:
        canvas.Fill(clip, command.x, command.y, command.width, command.height, command.color);
        return;
    case DrawCommand::Kind::Sprite: {
        // Looked up again at paint time, because the cache may have dropped the copy since the
        // command was recorded; it is then converted anew.
        const SoftSprite& pixels = SoftSpriteOf(*static_cast<const Sprite*>(command.payload));
        const auto& sprite = *static_cast<const Sprite*>(command.payload);
        canvas.Blit(clip, {pixels.argb.data(), sprite.Width(), sprite.Height(), pixels.opaque},
                    command.source, command.x, command.y, command.width, command.height, command.color);
        return;
    }
    case DrawCommand::Kind::Turned: {
        TurnedSpriteBlit::Draw draw;
        draw.sourceX = command.source.x, draw.sourceY = command.source.y;
        draw.sourceWidth = command.source.width, draw.sourceHeight = command.source.height;
        draw.x = command.x, draw.y = command.y, draw.width = command.width, draw.height = command.height;
        draw.pivotX = command.pivotX, draw.pivotY = command.pivotY;
        draw.degrees = command.degrees;
        draw.r = command.color.r, draw.g = command.color.g, draw.b = command.color.b,
        draw.a = command.color.a;
        draw.smooth = command.smooth;
        TurnedSpriteBlit::Target target;
        target.pixels = static_cast<std::uint32_t*>(_surface->pixels);
        // The blit counts its pitch in pixels, while SDL gives bytes.
        target.pitch = _surface->pitch / 4;
        target.clipX0 = clip.x0, target.clipY0 = clip.y0, target.clipX1 = clip.x1, target.clipY1 = clip.y1;
        TurnedSpriteBlit::Blend(*static_cast<const Sprite*>(command.payload), draw, target);
        return;
    }
    case DrawCommand::Kind::Text: {
        const auto& mask = *static_cast<const TextMask*>(command.payload);
        // DrawText already rounded the position to whole pixels, so the casts lose nothing.
        canvas.Mask(clip, mask.alpha.data(), mask.w, mask.h, static_cast<int>(command.x),
                    static_cast<int>(command.y), command.color);
        return;
    }
    }
}

const SdlRenderDevice::SoftSprite& SdlRenderDevice::SoftSpriteOf(const Sprite& sprite) {
    if (const SoftSprite* found = _softSprites.Find(sprite.Id())) {
        return *found;
    }
    SoftSprite converted{ToArgb(sprite.Pixels()), false};
    // Computed after the conversion, as AllOpaque expects the alpha in the top byte.
    converted.opaque = AllOpaque(converted.argb);
    return _softSprites.Insert(sprite.Id(), std::move(converted));
}

std::shared_ptr<const SdlRenderDevice::TextMask> SdlRenderDevice::MaskOf(std::string_view utf8, int pixelSize,
                                                                         bool bold) {
    TextKey key{std::string(utf8), pixelSize, bold};
    if (const std::shared_ptr<const TextMask>* found = _textMasks.Find(key)) {
        return *found;
    }
    SDL_Surface* rendered = RenderWhiteText(std::get<0>(key), pixelSize, bold);
    if (rendered == nullptr) {
        return nullptr;
    }
    // Converted to a known layout, so that the loop below can take the alpha from the top byte of
    // each word.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (argb == nullptr) {
        return nullptr;
    }
    // Shared by all devices and counted up for each rendering, so a text that is rendered again
    // after leaving the cache gets a new id.
    static std::uint64_t lastId = 0;
    auto mask = std::make_shared<TextMask>();
    mask->w = argb->w, mask->h = argb->h, mask->id = ++lastId;
    mask->alpha.resize(static_cast<std::size_t>(mask->w) * static_cast<std::size_t>(mask->h));
    for (int y = 0; y < mask->h; ++y) {
        // Rows are found through the pitch in bytes, since SDL may pad them beyond the width times
        // 4.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < mask->w; ++x) {
            // The text was rendered white, so its alpha carries the whole shape and the colour
            // bytes can be dropped.
            mask->alpha[static_cast<std::size_t>(y * mask->w + x)] = static_cast<std::uint8_t>(row[x] >> 24);
        }
    }
    SDL_FreeSurface(argb);
    return _textMasks.Insert(std::move(key), std::move(mask));
}

void SdlRenderDevice::PresentSurface() {
    // Fetched for every frame, because SDL replaces the window's surface when the window is
    // resized and the old pointer then becomes invalid.
    SDL_Surface* window = SDL_GetWindowSurface(_window);
    if (window == nullptr) {
        return;
    }
    // Paints the bars around the picture black; the stretch below fills only the letterbox.
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
    const PixelRect box = Letterbox(window->w, window->h);
    SDL_Rect dst{box.x, box.y, box.w, box.h};
    // The linear stretch works only between surfaces of the same format; for other window formats
    // the scaled blit converts as it copies.
    if (window->format->format == _surface->format->format) {
        SDL_SoftStretchLinear(_surface, nullptr, window, &dst);
    } else {
        SDL_BlitScaled(_surface, nullptr, window, &dst);
    }
    SDL_UpdateWindowSurface(_window);
}

void SdlRenderDevice::DrawTexture(SDL_Texture* texture, const Rect& rect, Color tint, float rotationDeg,
                                  Vec2 pivot, const SDL_Rect* source) {
    // Tint and alpha stay set on a texture between draws, and cached textures and _white are
    // shared, so both are set for each draw.
    SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(tint.a));
    const SDL_FRect dst = ToPixels(rect);
    if (rotationDeg == 0.0f) {
        SDL_RenderCopyF(_renderer, texture, source, &dst);
        return;
    }
    const SDL_FPoint p = ToPixels(pivot);
    // SDL measures the turning point from the target's top-left corner: a pivot at pixel (150,
    // 260) and a target at (100, 200) give (50, 60).
    const SDL_FPoint centre{p.x - dst.x, p.y - dst.y};
    // Canvas rotation is counter-clockwise with y up; SDL turns clockwise with y down.
    SDL_RenderCopyExF(_renderer, texture, source, &dst, -rotationDeg, &centre, SDL_FLIP_NONE);
}

} // namespace Engine
