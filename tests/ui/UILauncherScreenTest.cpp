/*
 * Runs the launcher screen by itself on a manual clock and checks its progress bar, labels and
 * sound button, partly from its nodes and partly from the pixels of a real picture.
 * LauncherFixture builds the runtime, the headless device and the screen. For a picture, a test
 * advances the clock and renders, and then a Shot saves the result, reads it back and counts the
 * pixels near a colour inside a node's rectangle. Shot does not render by itself, so the render
 * has to come first.
 */
#include "ui/UILauncherScreen.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "app/ScriptDriver.h"
#include "platform/engine/Application.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SdlRenderDevice.h"
#include "platform/engine/Text.h"

using Brannok::UI::UILauncherScreen;

namespace {

// The launcher screen on a manual clock, drawn by the headless SDL device.
struct LauncherFixture {
    Engine::Runtime runtime{true};
    std::unique_ptr<Engine::SdlRenderDevice> device = Engine::SdlRenderDevice::CreateHeadless();
    Engine::Audio audio; // never opened: the toggle works the same without a sound device
    UILauncherScreen* screen = nullptr;

    LauncherFixture() {
        runtime.SetRenderDevice(device.get());
        auto& canvas = runtime.Root().Add<Engine::Node>("Canvas");
        // CountNear uses 360 and 640, half of this size, to turn canvas positions into pixels, so
        // these numbers must change together.
        canvas.Size = {720, 1280};
        screen = &canvas.Add<UILauncherScreen>(audio);
    }

    std::string TextAt(const char* path) const {
        // The path starts at the launcher screen, not at the root, and must lead to a Text node.
        return dynamic_cast<Engine::Text*>(screen->Find(path))->GetText();
    }
};

// A screenshot read back from its PNG, with counts of pixels near a colour inside canvas rects.
struct Shot {
    SDL_Surface* pixels = nullptr;

    explicit Shot(Engine::RenderDevice& device) {
        // One file per test: ctest runs the tests of this file at the same time.
        const auto path = std::filesystem::temp_directory_path() /
                          (std::string("brannok-launcher-") +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
        EXPECT_TRUE(device.SaveScreenshot(path.string()));
        SDL_Surface* loaded = IMG_Load(path.string().c_str());
        // Whatever format the PNG loads in, this gives four bytes a pixel with red, green and blue
        // in bits 16, 8 and 0, which At and CountNear rely on. The new surface is a copy, so the
        // loaded one and the file can both go.
        pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
        SDL_FreeSurface(loaded);
        std::filesystem::remove(path);
    }
    ~Shot() { SDL_FreeSurface(pixels); }

    Uint32 At(int x, int y) const {
        // The pitch is a row's length in bytes and may include padding, so the step from row to
        // row comes from it and not from the width.
        return static_cast<const Uint32*>(pixels->pixels)[y * (pixels->pitch / 4) + x];
    }

    // Pixels of the canvas rect whose channels are all within tolerance of the colour.
    int CountNear(const Engine::Rect& r, Engine::Color c, int tolerance = 12) const {
        // Adding 0.5 before the cut rounds to the nearest step: 0.76 x 255 = 193.8 becomes 194,
        // not 193.
        const int want[3] = {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)};
        int n = 0;
        // Canvas rects count from the middle with y going up, while picture rows count from the
        // top going down, so y is flipped. The rect {-360, -640, 720, 40} becomes columns 0 to 719
        // and rows 1240 to 1279, the bottom strip. The rect must lie within the canvas, since At
        // reads whatever position it is given.
        for (int y = int(640 - (r.y + r.height)); y < int(640 - r.y); ++y) {
            for (int x = int(r.x + 360); x < int(r.x + r.width + 360); ++x) {
                const Uint32 p = At(x, y);
                const int got[3] = {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
                bool near = true;
                for (int i = 0; i < 3; ++i) {
                    near = near && std::abs(got[i] - want[i]) <= tolerance;
                }
                n += near ? 1 : 0;
            }
        }
        return n;
    }
};

const Engine::Color TITLE_GOLD{0.95f, 0.76f, 0.31f, 1};
const Engine::Color BAR_ORANGE{0.95f, 0.55f, 0.16f, 1};
const Engine::Color WHITE{1, 1, 1, 1};

} // namespace

TEST(UILauncherScreen, HeadlessScreenshotShowsTitleTextsAndFullBar) {
    LauncherFixture f;
    f.screen->PlayLoadingLook();
    f.runtime.Advance(3.0); // fade (1.5 s) is over and the stand-in progress has filled the bar
    EXPECT_FLOAT_EQ(f.screen->Fill(), 1.0f);
    f.runtime.Render();
    Shot shot(*f.device);
    ASSERT_NE(shot.pixels, nullptr);
    ASSERT_EQ(shot.pixels->w, 720);

    const Engine::Rect title = f.screen->Find("Logo/Title")->WorldRect();
    EXPECT_GT(shot.CountNear(title, TITLE_GOLD), 3000) << "the title's letters are drawn in gold";
    const Engine::Rect fill = f.screen->Find("ProgressBar/Fill")->WorldRect();
    // Only 95 percent of the bar's area has to match, so a few blended pixels at its edges do not
    // fail the test.
    EXPECT_GT(shot.CountNear(fill, BAR_ORANGE), int(fill.width * fill.height * 0.95f)) << "the bar is full";
    const Engine::Rect loading = f.screen->Find("LoadingText")->WorldRect();
    EXPECT_GT(shot.CountNear(loading, WHITE, 40), 150) << "the loading text is drawn";
    EXPECT_GT(shot.CountNear(f.screen->Find("VersionText")->WorldRect(), {0.55f, 0.53f, 0.60f, 1}, 30), 50);
    // This is the bottom strip of the picture, 40 rows high; a single almost black pixel there
    // would mean that the fade still covers it.
    EXPECT_EQ(shot.CountNear({-360, -640, 720, 40}, {0, 0, 0, 1}, 4), 0) << "the fade has cleared";
}

TEST(UILauncherScreen, BarFollowsTheStagesAndStartsEmptyUnderTheFade) {
    LauncherFixture f;
    f.screen->PlayLoadingLook();
    f.runtime.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(f.screen->Fill(), 0.0f);
    f.runtime.Render();
    {
        Shot dark(*f.device);
        EXPECT_EQ(dark.CountNear(f.screen->Find("Logo/Title")->WorldRect(), TITLE_GOLD), 0)
            << "still behind the fade";
    }
    f.runtime.Advance(1.3);
    EXPECT_NEAR(f.screen->Fill(), 0.25f, 1e-4);
    // The bar moves from 0.25 towards 0.8 and is looked at halfway through the half second. A
    // steady move would be at 0.525, but the wide bounds let any easing pass as long as the bar
    // has left its start and not yet arrived.
    f.screen->AnimateFill(0.8f, 0.5f);
    f.runtime.Advance(0.25);
    EXPECT_GT(f.screen->Fill(), 0.3f);
    EXPECT_LT(f.screen->Fill(), 0.8f);
}

TEST(UILauncherScreen, LoadingTextCyclesItsDotsEveryHalfSecond) {
    LauncherFixture f;
    f.runtime.SetRenderDevice(nullptr);
    const char* expected[] = {"Loading", "Loading.", "Loading..", "Loading...", "Loading", "Loading."};
    // The quarter second puts each reading midway between two changes: 0.25, 0.75, 1.25 s and so
    // on. Six readings run past the third dot, so the return to the bare word is checked too.
    f.runtime.Advance(0.25);
    for (const char* text : expected) {
        EXPECT_EQ(f.TextAt("LoadingText"), text);
        f.runtime.Advance(0.5);
    }
    EXPECT_EQ(f.TextAt("VersionText"), Engine::Application::Version());
}

TEST(UILauncherScreen, SoundButtonTogglesTheMute) {
    LauncherFixture f;
    std::ostringstream out;
    Brannok::ScriptDriver driver(f.runtime, f.device.get(), out);
    f.runtime.Advance(2.0);
    EXPECT_EQ(f.TextAt("SoundButton/Label"), "Sound: on");
    // Script paths start at the runtime's root, so they name the canvas and the screen, which
    // TextAt leaves out. Each click is checked both in the audio and on the label, and the second
    // one must restore the first state.
    ASSERT_TRUE(driver.RunLine("click Canvas/LauncherScreen/SoundButton", 1)) << out.str();
    EXPECT_TRUE(f.audio.IsMuted());
    EXPECT_EQ(f.TextAt("SoundButton/Label"), "Sound: off");
    ASSERT_TRUE(driver.RunLine("click Canvas/LauncherScreen/SoundButton", 2)) << out.str();
    EXPECT_FALSE(f.audio.IsMuted());
    EXPECT_EQ(f.TextAt("SoundButton/Label"), "Sound: on");
}
