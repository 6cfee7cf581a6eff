// Lines of a driver script (up to 16, one a line) against a small scene with the cave screen's tap area,
// a button and a text: each command succeeds or fails with its reason, and every command ends within a
// frame of a quit (a quit comes 30 frames into each input, so a command that ignored it would hang).
#include <sstream>

#include "FuzzSupport.h"
#include "app/MiningCommands.h"
#include "app/QuitAfter.h"
#include "app/ReplayCommands.h"
#include "app/ScriptDriver.h"
#include "platform/engine/Application.h"
#include "platform/engine/Button.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "ui/cave/UIBlockTapArea.h"

using namespace Brannok;

namespace {

constexpr int MAX_LINES = 16;
constexpr int FRAMES_BEFORE_QUIT = 30;
// The frames one input may run: every line until the quit, then at most two more per line.
constexpr std::uint64_t MAX_FRAMES = FRAMES_BEFORE_QUIT + 2 * MAX_LINES + 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    Engine::Application::ResetQuit();
    Engine::Runtime runtime(true);
    std::ostringstream out;
    ScriptDriver driver(runtime, nullptr, out);
    MiningCommands::Register(driver);
    ReplayCommands::Register(driver, false);
    Engine::Node& canvas = runtime.Root().Add<Engine::Node>("Canvas");
    canvas.Size = {720, 1280};
    Engine::Node& screen = canvas.Add<Engine::Node>("CaveScreen");
    screen.Size = {720, 1280};
    screen.Add<UI::UIBlockTapArea>().Size = {300, 300};
    canvas.Add<Engine::Button>("Go").Size = {200, 80};
    canvas.Add<Engine::Text>("Status").SetText("idle");
    runtime.Root().Add<Testing::QuitAfter>(FRAMES_BEFORE_QUIT);
    runtime.AdvanceFrames(1);

    std::istringstream lines(Fuzz::Text(data, size));
    int number = 0;
    for (std::string line; number < MAX_LINES && std::getline(lines, line);) {
        driver.RunLine(line, ++number);
        Fuzz::Require(runtime.FrameCount() <= MAX_FRAMES, "a command ends within a frame of the quit");
    }
    runtime.Root().ClearChildren();
    Engine::Application::ResetQuit();
    return 0;
}
