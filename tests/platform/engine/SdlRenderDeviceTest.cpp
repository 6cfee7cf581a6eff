#include "platform/engine/SdlRenderDevice.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/engine/Sprite.h"

using Engine::Color;
using Engine::Rect;
using Engine::SdlRenderDevice;
using Engine::Vec2;

namespace {

// Draws with a headless device, saves a screenshot and reads its pixels back from the PNG.
class SdlRenderDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { device = SdlRenderDevice::CreateHeadless(); }
    void TearDown() override {
        if (shot != nullptr) {
            SDL_FreeSurface(shot);
        }
    }

    void Shoot() {
        const auto path = std::filesystem::temp_directory_path() /
                          (std::string("brannok-device-") +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
        ASSERT_TRUE(device->SaveScreenshot(path.string()));
        SDL_Surface* loaded = IMG_Load(path.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
        SDL_FreeSurface(loaded);
        std::filesystem::remove(path);
    }

    // The 0xRRGGBB colour of the screenshot at an image pixel (top-left origin).
    Uint32 At(int x, int y) const {
        return static_cast<const Uint32*>(shot->pixels)[y * (shot->pitch / 4) + x] & 0xFFFFFFu;
    }

    // Number of pixels in an image rectangle that differ from the colour.
    int CountNot(Uint32 rgb, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                n += At(x, y) != rgb ? 1 : 0;
            }
        }
        return n;
    }

    // A pixel of the screenshot and the colour it should have (each channel within 2).
    struct PixelCase {
        const char* what;
        int x, y;
        Uint32 rgb;
    };

    void ExpectColours(const std::vector<PixelCase>& cases) const {
        for (const PixelCase& c : cases) {
            const Uint32 got = At(c.x, c.y);
            for (int shift : {0, 8, 16}) {
                EXPECT_NEAR(static_cast<int>((got >> shift) & 0xFF),
                            static_cast<int>((c.rgb >> shift) & 0xFF), 2)
                    << c.what << ": got " << std::hex << got;
            }
        }
    }

    std::unique_ptr<SdlRenderDevice> device;
    SDL_Surface* shot = nullptr;
};

const Color BLACK{0, 0, 0, 1};
const Color RED{1, 0, 0, 1};

} // namespace

TEST_F(SdlRenderDeviceTest, MapsCanvasUnitsToPixelsWithYUp) {
    device->BeginFrame(BLACK);
    // Lower-left quarter of the canvas in red: canvas (-360,-640)..(0,0) is image (0,640)..(360,1280).
    device->FillRect({-360, -640, 360, 640}, RED, 0, {});
    device->EndFrame();
    Shoot();
    ASSERT_EQ(shot->w, 720);
    ASSERT_EQ(shot->h, 1280);
    EXPECT_EQ(At(10, 1270), 0xFF0000u);
    EXPECT_EQ(At(350, 650), 0xFF0000u);
    EXPECT_EQ(At(370, 650), 0x000000u);
    EXPECT_EQ(At(10, 630), 0x000000u);
}

TEST_F(SdlRenderDeviceTest, RotatesFilledRectsCounterClockwiseAroundThePivot) {
    device->BeginFrame(BLACK);
    // A 200 x 20 bar pointing right from the origin, turned 90 degrees, points up (canvas y grows upwards).
    device->FillRect({0, -10, 200, 20}, RED, 90, {0, 0});
    device->EndFrame();
    Shoot();
    EXPECT_EQ(At(360, 640 - 150), 0xFF0000u);
    EXPECT_EQ(At(360, 640 + 150), 0x000000u);
    EXPECT_EQ(At(360 + 150, 640), 0x000000u);
}

// Turned sprites are drawn straight into the software canvas: they must land where SDL would put them,
// blend by their alpha and tint, and keep to the clip.
TEST_F(SdlRenderDeviceTest, TurnsSpritesCounterClockwiseBlendedAndClipped) {
    auto sprite = std::make_shared<Engine::Sprite>(2, 1, "bar");
    sprite->SetPixel(0, 0, 0xFF0000FFu); // opaque red
    sprite->SetPixel(1, 0, 0x00FF0080u); // half-transparent green
    device->BeginFrame(BLACK);
    // A 200 x 20 bar pointing right from its pivot, turned 90 degrees, points up.
    device->DrawSprite(*sprite, {0, -10, 200, 20}, {1, 1, 1, 1}, 90, {0, 0}, 0, 0, 1, 1);
    device->SetClip({-360, 0, 720, 100}); // only the lower half of the next bar shows
    device->DrawSprite(*sprite, {200, -10, 200, 20}, {1, 1, 1, 0.5f}, 90, {200, 0}, 0, 0, 1, 1);
    device->SetClip({});
    // Turned off the top of the canvas: the part still inside is drawn.
    device->DrawSprite(*sprite, {-200, 600, 200, 20}, {1, 1, 1, 1}, 90, {-200, 610}, 0, 0, 1, 1);
    device->EndFrame();
    Shoot();
    const std::vector<PixelCase> cases = {
        {"opaque half, above the pivot", 360, 640 - 50, 0xFF0000u},
        {"see-through half", 360, 640 - 150, 0x008000u},
        {"below the pivot", 360, 640 + 50, 0x000000u},
        {"right of the bar", 360 + 30, 640 - 50, 0x000000u},
        {"faded copy inside the clip", 560, 640 - 50, 0x800000u},
        {"faded copy outside the clip", 560, 640 - 150, 0x000000u},
        {"the part left on the canvas", 160, 15, 0xFF0000u},
    };
    ExpectColours(cases);
}

TEST_F(SdlRenderDeviceTest, DrawsSpritePartsTintedAndBlended) {
    auto sprite = std::make_shared<Engine::Sprite>(2, 1, "halves");
    sprite->SetPixel(0, 0, 0xFFFFFFFFu); // left: opaque white
    sprite->SetPixel(1, 0, 0x00FF00FFu); // right: opaque green
    device->BeginFrame(BLACK);
    device->DrawSprite(*sprite, {-100, 0, 100, 100}, {0, 0, 1, 1}, 0, {}, 0, 0, 0.5f, 1); // white tinted blue
    device->DrawSprite(*sprite, {0, 0, 100, 100}, {1, 1, 1, 0.5f}, 0, {}, 0.5f, 0, 1,
                       1); // green at half alpha
    device->EndFrame();
    Shoot();
    EXPECT_EQ(At(360 - 50, 640 - 50), 0x0000FFu);
    const Uint32 half = At(360 + 50, 640 - 50);
    EXPECT_EQ(half & 0xFF00FFu, 0u);
    EXPECT_NEAR(static_cast<int>((half >> 8) & 0xFF), 128, 2);
}

TEST_F(SdlRenderDeviceTest, TextLandsInsideItsMeasuredBoxAndClipHidesIt) {
    const Vec2 size = device->MeasureText("BRANNOK", 48, true);
    EXPECT_GT(size.x, 100);
    EXPECT_GT(size.y, 30);
    EXPECT_LT(device->MeasureText("BRANNOK", 24, true).x, size.x);
    device->BeginFrame(BLACK);
    device->DrawText("BRANNOK", {-300, 300}, 48, true, {1, 1, 1, 1});
    device->SetClip({100, 0, 200, 200}); // clipped away entirely
    device->DrawText("BRANNOK", {-300, -300}, 48, true, {1, 1, 1, 1});
    device->SetClip({});
    device->EndFrame();
    Shoot();
    const int x0 = 60, y0 = 640 - 300, x1 = x0 + static_cast<int>(size.x), y1 = y0 + static_cast<int>(size.y);
    EXPECT_GT(CountNot(0, x0, y0, x1, y1), 400);
    EXPECT_EQ(CountNot(0, 0, 0, 720, y0), 0);    // nothing above the box
    EXPECT_EQ(CountNot(0, 0, y1, 720, 1280), 0); // and nothing of the clipped copy below it
}

TEST(SdlRenderDeviceLetterbox, KeepsNineBySixteenCentred) {
    struct Case {
        int w, h;
        SdlRenderDevice::PixelRect box;
    };
    const Case cases[] = {
        {450, 800, {0, 0, 450, 800}},    // exact portrait
        {1000, 800, {275, 0, 450, 800}}, // wide: bars left and right
        {450, 1000, {0, 100, 450, 800}}, // tall: bars above and below
        {0, 800, {0, 0, 0, 0}},          // minimised
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SdlRenderDevice::Letterbox(c.w, c.h), c.box) << c.w << "x" << c.h;
    }
    const SdlRenderDevice::PixelRect box{275, 0, 450, 800};
    EXPECT_EQ(SdlRenderDevice::WindowToCanvas(275 + 225, 400, box), (Vec2{0, 0}));
    EXPECT_EQ(SdlRenderDevice::WindowToCanvas(275, 0, box), (Vec2{-360, 640}));
    EXPECT_EQ(SdlRenderDevice::WindowToCanvas(725, 800, box), (Vec2{360, -640}));
}

// Opaque fills and fully opaque sprites are copied without blending; everything see-through must still
// blend, including the same sprite drawn again with a translucent tint.
TEST_F(SdlRenderDeviceTest, CopiesOpaqueDrawsExactlyAndStillBlendsTranslucentOnes) {
    auto opaque = std::make_shared<Engine::Sprite>(2, 2, "opaque");
    for (int i = 0; i < 4; ++i) {
        opaque->SetPixel(i % 2, i / 2, 0x336699FFu);
    }
    auto holed = std::make_shared<Engine::Sprite>(2, 1, "holed");
    holed->SetPixel(0, 0, 0x00FF0080u); // half-transparent green
    holed->SetPixel(1, 0, 0xC08040FFu);
    device->BeginFrame(BLACK);
    device->FillRect({-360, -640, 720, 1280}, RED, 0, {});
    device->FillRect({-360, 0, 100, 100}, {0, 0, 1, 0.5f}, 0, {}); // half blue over red
    device->DrawSprite(*opaque, {-200, 0, 2, 2}, {1, 1, 1, 1}, 0, {}, 0, 0, 1, 1);
    device->DrawSprite(*opaque, {-100, 0, 100, 100}, {1, 1, 1, 0.5f}, 0, {}, 0, 0, 1, 1);
    device->DrawSprite(*opaque, {0, 0, 100, 100}, {1, 1, 1, 1}, 0, {}, 0, 0, 1, 1); // scaled
    device->DrawSprite(*holed, {100, 0, 200, 100}, {1, 1, 1, 1}, 0, {}, 0, 0, 1, 1);
    device->EndFrame();
    Shoot();
    const std::vector<PixelCase> cases = {
        {"half blue fill over red", 10, 590, 0x800080u},
        {"opaque sprite at its size", 161, 639, 0x336699u},
        {"opaque sprite at half alpha over red", 310, 590, 0x9A334Cu},
        {"opaque sprite scaled", 410, 590, 0x336699u},
        {"half-transparent pixel over red", 510, 590, 0x7F8000u},
        {"opaque pixel of a sprite with a hole", 610, 590, 0xC08040u},
    };
    ExpectColours(cases);
}
