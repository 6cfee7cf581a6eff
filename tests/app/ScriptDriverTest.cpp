/*
 * Runs short text scripts against a small scene and checks what the driver prints, what it returns
 * and what happens to the scene. ScriptFixture builds the scene and owns the runtime, the output
 * stream and the driver, so state such as the click count, a held button or a requested quit
 * carries over from one Run to the next on the same fixture. Tests that need a clean start make a
 * new fixture. The quit flag belongs to the whole process and has to be reset around tests that
 * set it.
 */
#include "app/ScriptDriver.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Button.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"

using Brannok::ScriptDriver;

namespace {

// A canvas with a "Go" button that writes "clicked N" into a status text, a button that another
// covers, a disabled button and a hidden panel.
struct ScriptFixture {
    Engine::Runtime runtime{true};
    std::ostringstream out;
    // Declared after runtime and out because it is built from both, and members are constructed in
    // the order of their declaration. The null render device is what makes the screenshot command
    // fail.
    ScriptDriver driver{runtime, nullptr, out};
    Engine::Text* status = nullptr;
    Engine::Subscription click;
    int clicks = 0;

    ScriptFixture() {
        // A quit asked for by an earlier test in this process would end every script at once.
        Engine::Application::ResetQuit();
        auto& canvas = runtime.Root().Add<Engine::Node>("Canvas");
        canvas.Size = {720, 1280};
        auto& go = Put(canvas.Add<Engine::Button>("Go"), {0, 200});
        go.Add<Engine::Text>("Label").SetText("Go");
        // The handler uses status, which is still null here and is set on the next line. That
        // works because the handler runs only on a click, after the constructor. It also captures
        // this, so a fixture must stay where it was built.
        click = go.onClick.Subscribe([this] { status->SetText("clicked " + std::to_string(++clicks)); });
        status = &Put(canvas.Add<Engine::Text>("Status"), {0, 0});
        // The colour tags are there to show that scripts read the plain text: the text command
        // prints just "idle".
        status->SetText("<color=#FF0000>idle</color>");
        Put(canvas.Add<Engine::Button>("Under"), {0, -200});
        // Same place and size as "Under" but added later, so it lies on top and takes the pointer
        // at that button's centre.
        Put(canvas.Add<Engine::Button>("Cover"), {0, -200});
        Put(canvas.Add<Engine::Button>("Off"), {0, -400}).SetInteractable(false);
        auto& panel = canvas.Add<Engine::Node>("Panel");
        Put(panel.Add<Engine::Button>("Inner"), {200, 0});
        panel.SetActive(false);
        runtime.AdvanceFrames(1);
    }

    // Returns the node as its own type, so a call such as SetInteractable can follow directly.
    // Nodes are 80 high and placed 200 apart down the canvas, so just "Under" and "Cover" share a
    // spot.
    template <class T> T& Put(T& node, Engine::Vec2 at) {
        node.AnchoredPosition = at;
        node.Size = {200, 80};
        return node;
    }

    bool Run(const std::string& script) {
        std::istringstream in(script);
        return driver.Run(in);
    }
};

} // namespace

TEST(ScriptDriver, ClicksThroughInputAndReadsTexts) {
    ScriptFixture f;
    // Comment and blank lines print nothing, and spaces around a command are trimmed, as the
    // output below shows.
    EXPECT_TRUE(f.Run("# a comment\n"
                      "\n"
                      "text Canvas/Status\n"
                      "click Canvas/Go\n"
                      "  click Canvas/Go  \n"
                      "expect-text Canvas/Status clicked 2\n"
                      "expect-visible Canvas/Go/Label\n"
                      "expect-hidden Canvas/Panel/Inner\n"));
    EXPECT_EQ(f.clicks, 2);
    EXPECT_EQ(f.out.str(), "ok text Canvas/Status -> idle\n"
                           "ok click Canvas/Go\n"
                           "ok click Canvas/Go\n"
                           "ok expect-text Canvas/Status clicked 2\n"
                           "ok expect-visible Canvas/Go/Label\n"
                           "ok expect-hidden Canvas/Panel/Inner\n");
}

TEST(ScriptDriver, StopsAtTheFirstFailureAndSaysWhy) {
    struct Case {
        std::string script;
        std::string lastLine;
    };
    const Case cases[] = {
        {"click Canvas/Go\nexpect-text Canvas/Status idle\nclick Canvas/Go\n",
         "fail 2: Canvas/Status shows \"clicked 1\", expected \"idle\""},
        {"# first\n\ndance Canvas/Go\n", "fail 3: unknown command \"dance\""},
        {"click Canvas/Nope\n", "fail 1: no node at Canvas/Nope"},
        {"click Canvas/Panel/Inner\n", "fail 1: Root/Canvas/Panel/Inner is hidden"},
        {"click Canvas/Off\n", "fail 1: Root/Canvas/Off is not interactable"},
        {"click Canvas/Under\n", "fail 1: Root/Canvas/Under is covered at its centre by Root/Canvas/Cover"},
        {"click Canvas/Status\n", "fail 1: Root/Canvas/Status does not take pointer input"},
        {"text Canvas/Go\n", "fail 1: Root/Canvas/Go is not a text"},
        {"expect-visible Canvas/Panel\n", "fail 1: Canvas/Panel is hidden"},
        {"expect-hidden Canvas/Go\n", "fail 1: Canvas/Go is visible"},
        {"wait soon\n", "fail 1: expected a number of seconds from 0 to 2147483647, not \"soon\""},
        {"frames\n", "fail 1: usage: frames N"},
        {"screenshot out.png\n", "fail 1: no render device to take a screenshot with"},
    };
    for (const auto& c : cases) {
        // A new fixture for each case, since clicks and output add up: after an earlier click the
        // first case would read "clicked 2" and not "clicked 1".
        ScriptFixture f;
        EXPECT_FALSE(f.Run(c.script)) << c.script;
        std::string last, line;
        for (std::istringstream lines(f.out.str()); std::getline(lines, line);) {
            last = line;
        }
        EXPECT_EQ(last, c.lastLine) << c.script;
    }
    ScriptFixture f;
    EXPECT_FALSE(f.Run("click Canvas/Go\nexpect-text Canvas/Status idle\nclick Canvas/Go\n"));
    EXPECT_EQ(f.clicks, 1); // nothing after the failure ran
}

TEST(ScriptDriver, PressAndReleaseSplitAClick) {
    ScriptFixture f;
    auto* go = dynamic_cast<Engine::Button*>(f.runtime.Root().Find("Canvas/Go"));
    // The press outlasts the end of the script, and the click is counted only once the second
    // script releases the button.
    ASSERT_TRUE(f.Run("press Canvas/Go\n"));
    EXPECT_TRUE(go->IsPressed());
    EXPECT_EQ(f.clicks, 0);
    ASSERT_TRUE(f.Run("release Canvas/Go\n"));
    EXPECT_FALSE(go->IsPressed());
    EXPECT_EQ(f.clicks, 1);
}

TEST(ScriptDriver, AdvancesTheManualClockAndStopsAtQuit) {
    Engine::Application::ResetQuit();
    ScriptFixture f;
    const auto frames = f.runtime.FrameCount();
    EXPECT_TRUE(f.Run("wait 0.5\nframes 3\nquit\nframes 100\n"));
    // The manual clock runs 60 frames a second, so 0.5 seconds are 30 frames; 3 more make 33. The
    // 100 frames after the quit are not run.
    EXPECT_EQ(f.runtime.FrameCount(), frames + 30 + 3);
    EXPECT_NEAR(f.runtime.Time(), (frames + 33) / 60.0, 1e-3);
    EXPECT_TRUE(f.driver.QuitRequested());
    // The driver's quit is the application's quit: waits stop at once and no later line runs.
    EXPECT_TRUE(Engine::Application::QuitRequested());
    // A script cut short by a quit still counts as a success, though its line adds no frame.
    EXPECT_TRUE(f.Run("frames 100\n"));
    EXPECT_EQ(f.runtime.FrameCount(), frames + 33);
    Engine::Application::ResetQuit();
}

TEST(ScriptDriver, PrintsTheTreeAndRunsRegisteredCommands) {
    ScriptFixture f;
    f.driver.RegisterCommand("echo", [](const ScriptDriver::Command& c) {
        // Asks for at least two arguments: three words pass here, while the single one at the end
        // of the test makes the line fail.
        ScriptDriver::Need(c, 2, "echo A REST");
        // Arguments are split at runs of spaces, but RestAfter(1) gives the text after the first
        // argument as written, so the two spaces inside "two  words" survive.
        return c.args[0] + "|" + c.RestAfter(1);
    });
    EXPECT_TRUE(f.Run("tree Canvas/Panel\necho x  two  words\n"));
    // The tree lists what is below the named node, not the node itself, so only "Inner" is
    // printed.
    EXPECT_EQ(f.out.str(), "Inner\nok tree Canvas/Panel\nok echo x  two  words -> x|two  words\n");
    f.out.str("");
    EXPECT_TRUE(f.Run("tree\n"));
    EXPECT_NE(f.out.str().find("Canvas\n  Go\n    Label\n  Status\n"), std::string::npos);
    EXPECT_NE(f.out.str().find("  Panel (inactive)\n    Inner\n"), std::string::npos);
    EXPECT_FALSE(f.Run("echo one\n"));
}
