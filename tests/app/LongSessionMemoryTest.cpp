// A long session does not grow: the whole game runs headless, as the program runs it, for thirty hours of
// game time, and the memory it holds after the first hour may grow by at most 2 MB by the end. What is
// measured is the heap in use (bytes allocated and not freed), read inside the process, so the figure
// depends on the game alone and not on how loaded the machine is; the manual clock and the seed make every
// run the same.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <malloc.h>

#include "app/App.h"
#include "app/AppContext.h"
#include "app/AppOptions.h"
#include "app/GameLaunch.h"
#include "app/ScriptDriver.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's count of bytes allocated and not freed (its allocator replaces malloc's).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace fs = std::filesystem;

namespace {

constexpr std::size_t ALLOWED_GROWTH = 2 * 1024 * 1024;

// Bytes the program holds on the heap now.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd; // small blocks in use, and the large ones mapped on their own
#endif
}

// The first hour, then the other twenty-nine, each followed by a reading of the heap.
constexpr const char* SCRIPT = R"(wait 3600
heap
wait 104400
heap
)";

// Memory-backed storage where the system has it: the game saves 5 400 times in thirty hours, and the test
// is about memory, not about a disk's wait.
fs::path ScratchFolder() {
    std::error_code ec;
    const fs::path memory = "/dev/shm";
    return (fs::is_directory(memory, ec) ? memory : fs::temp_directory_path()) / "brannok-long-session";
}

} // namespace

TEST(LongSession, HoldsNoMoreMemoryAfterThirtyHoursThanAfterTheFirst) {
    const fs::path dir = ScratchFolder();
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << SCRIPT;
    std::string error;
    auto options = Brannok::AppOptions::Parse(
        {"--headless", "--seed", "3", "--time-source", "fixed:1700000000", "--content", BRANNOK_CONTENT_DIR,
         "--data-dir", (dir / "data").string(), "--script", (dir / "script.txt").string()},
        error);
    ASSERT_TRUE(options) << error;
    std::ostringstream out, err;
    Brannok::App app(*options, out, err);
    std::vector<std::size_t> readings;
    app.SetSceneStarter([&readings](Brannok::AppContext& context) {
        Brannok::GameLaunch::Start(context);
        context.script->RegisterCommand("heap", [&readings](const Brannok::ScriptDriver::Command&) {
            readings.push_back(HeapInUse());
            return std::to_string(readings.back());
        });
    });
    ASSERT_EQ(app.Run(), 0) << out.str() << err.str();
    ASSERT_EQ(readings.size(), 2u) << out.str();
    const std::size_t afterFirstHour = readings[0], atTheEnd = readings[1];
    EXPECT_LE(atTheEnd, afterFirstHour + ALLOWED_GROWTH)
        << "after the first hour " << afterFirstHour << " bytes, after thirty hours " << atTheEnd;
    fs::remove_all(dir);
}
