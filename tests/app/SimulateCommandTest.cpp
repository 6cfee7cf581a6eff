/*
 * Runs the simulate command as the command line would, from parsed options to exit code, and
 * inspects what it leaves behind: the printed summary, the CSV report and the PNG plot. The plot
 * is checked by counting pixels close to each line's colour, not by comparing images. A second run
 * against an empty content folder checks that the command gives up before it prints anything.
 */
#include "app/SimulateCommand.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "core/GameManagerHarness.h"
#include "sim/ReportPlot.h"
#include "sim/SimulationReport.h"

namespace Brannok {
namespace {

// Pixels of the plotting area (below the legend) within a few steps of the colour.
int CountNear(SDL_Surface* picture, Engine::Color colour) {
    // Converted so that each pixel is one 32-bit word with red in bits 16 to 23, green in 8 to 15
    // and blue in 0 to 7, whatever layout the PNG loaded with. The result is a new surface, freed
    // below; the caller still owns the picture.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGB888, 0);
    const auto near = [](Uint32 channel, float wanted) {
        // A colour part of 0.5 becomes 127.5, so channel values from 98 to 157 count as near.
        return std::abs(static_cast<float>(channel) - wanted * 255) < 30;
    };
    int count = 0;
    for (int y = ReportPlot::PLOT_TOP; y < rgb->h; ++y) {
        // The pitch is in bytes and may include padding, so the row offset is added to a byte
        // pointer before the cast to pixels.
        const auto* line =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch);
        for (int x = 0; x < rgb->w; ++x) {
            const Uint32 p = line[x];
            count +=
                near(p >> 16 & 0xFF, colour.r) && near(p >> 8 & 0xFF, colour.g) && near(p & 0xFF, colour.b);
        }
    }
    SDL_FreeSurface(rgb);
    return count;
}

TEST(SimulateCommand, PrintsMilestonesAndSpeedAndWritesTheReportAndThePlot) {
    Testing::TempDir dir;
    std::string error;
    auto options =
        AppOptions::Parse({"--simulate", "0.1", "--content", BRANNOK_CONTENT_DIR, "--report",
                           (dir.Path() / "run.csv").string(), "--plot", (dir.Path() / "run.png").string()},
                          error);
    // Stops here on a parse error, because the options are dereferenced below.
    ASSERT_TRUE(options) << error;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(SimulateCommand::Run(*options, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("first level-up"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("simulated 0.10 h of game time in "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("x real time"), std::string::npos) << out.str();
    EXPECT_EQ(err.str(), "") << "the game logged no error";

    std::ifstream csv(dir.Path() / "run.csv");
    std::string header;
    std::getline(csv, header);
    EXPECT_EQ(header, SimulationReport::CSV_HEADER);
    int lines = 0;
    for (std::string line; std::getline(csv, line);) {
        ++lines;
    }
    // 0.1 h is 6 minutes, and a row for the start as well as for each full minute makes 7.
    EXPECT_EQ(lines, 7) << "minutes 0 to 6";

    SDL_Surface* plot = IMG_Load((dir.Path() / "run.png").string().c_str());
    ASSERT_NE(plot, nullptr) << IMG_GetError();
    EXPECT_EQ(plot->w, ReportPlot::WIDTH);
    EXPECT_EQ(plot->h, ReportPlot::HEIGHT);
    EXPECT_GT(CountNear(plot, ReportPlot::MONEY), 100) << "the money line is drawn";
    EXPECT_GT(CountNear(plot, ReportPlot::EXPERIENCE), 100) << "the experience line is drawn";
    EXPECT_GT(CountNear(plot, ReportPlot::CAVE_LEVEL), 100) << "the cave level line is drawn";
    SDL_FreeSurface(plot);
}

// The temporary folder exists but is empty, so the options parse and the failure comes from
// loading the content.
TEST(SimulateCommand, AContentErrorStopsBeforeAnyPlay) {
    Testing::TempDir dir;
    std::string error;
    auto options = AppOptions::Parse({"--simulate", "1", "--content", dir.Path().string()}, error);
    ASSERT_TRUE(options) << error;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(SimulateCommand::Run(*options, out, err), 1);
    EXPECT_NE(err.str().find("cannot load the content: "), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
}

} // namespace
} // namespace Brannok
