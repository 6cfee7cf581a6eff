/*
 * Checks how graphics support is detected: by judging a renderer's name, by asking for the name in
 * an environment without OpenGL, and by looking for device nodes in a folder. The name and folder
 * tests each walk a table of cases. The renderer query depends on the environment, so its test
 * skips itself unless the dummy video driver is selected.
 */
#include "platform/engine/OpenGlProbe.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(OpenGlProbe, KnowsMesaSoftwareRasterisersByName) {
    struct Case {
        const char* renderer;
        bool software;
    };
    // The AMD row also mentions LLVM, like the llvmpipe row, so that word alone must not mark a
    // renderer as software.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer (SWRAST)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OpenGlProbe::IsSoftwareRasteriser(c.renderer), c.software) << c.renderer;
    }
}

TEST(OpenGlProbe, AnswersNothingWhereNoOpenGlWindowCanBeMade) {
    // The tests run on SDL's dummy video driver, which has no OpenGL: the child reports nothing.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // The null check has to come first, because building a std::string from a null pointer is
    // undefined.
    if (driver == nullptr || std::string(driver) != "dummy") {
        GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    }
    EXPECT_EQ(OpenGlProbe::RendererName(), std::nullopt);
}

TEST(OpenGlProbe, AGraphicsDeviceIsADrmNodeOrNvidiasDriver) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "brannok-devices";
    struct Case {
        std::vector<const char*> files; // under the device folder
        bool device;
    };
    const Case cases[] = {
        {{}, false},           {{"null", "dri/by-path/x"}, false}, // no card or render node
        {{"dri/card0"}, true}, {{"dri/renderD128"}, true},         {{"nvidiactl"}, true},
    };
    for (const Case& c : cases) {
        // Without emptying the folder, dri/card0 from one case would still be found in the next.
        fs::remove_all(root);
        fs::create_directories(root);
        std::string listed;
        for (const char* file : c.files) {
            fs::create_directories((root / file).parent_path());
            // The temporary stream closes at the end of this statement, so the file is complete
            // before the probe looks.
            std::ofstream(root / file).put('x');
            listed += std::string(file) + " ";
        }
        EXPECT_EQ(OpenGlProbe::HasGraphicsDevice(root.string()), c.device) << listed;
    }
    fs::remove_all(root);
}

} // namespace
} // namespace Engine
