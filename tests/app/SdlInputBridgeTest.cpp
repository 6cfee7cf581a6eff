/*
 * Hands SDL events to the bridge and checks what the engine's input and buttons make of them,
 * without a window. A test passes an event in, runs one frame and then looks, because a key counts
 * as pressed only in the frame that takes it up. Mouse positions are turned from window pixels
 * into canvas units on the way. Scripted keys go through the same bridge, so they are checked
 * against the same input state.
 */
#include "app/SdlInputBridge.h"

#include <sstream>

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/KeyCommands.h"
#include "app/ScriptDriver.h"
#include "platform/engine/Application.h"
#include "platform/engine/Button.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SdlRenderDevice.h"

namespace {

// Starts from a zeroed event and sets just the fields used here. A repeat other than 0 marks an
// event that the system sends while a key is held down.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// A left-button event at a window pixel, counted from the top left corner with y growing
// downwards.
SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

} // namespace

TEST(SdlInputBridge, DropsKeyRepeatAndLeavesEscapeToTheGame) {
    Engine::Runtime runtime(true);
    auto device = Engine::SdlRenderDevice::CreateHeadless();
    Brannok::SdlInputBridge bridge(runtime.GetInput(), *device);
    Engine::Application::ResetQuit();
    bridge.Handle(KeyEvent(SDL_KEYDOWN, SDLK_SPACE, 0));
    runtime.AdvanceFrames(1);
    EXPECT_TRUE(runtime.GetInput().IsKeyPressedThisFrame(Engine::Key::Space));
    bridge.Handle(KeyEvent(SDL_KEYDOWN, SDLK_SPACE, 1)); // the system's auto-repeat
    runtime.AdvanceFrames(1);
    // If the repeat got through, Space would count as newly pressed again; it has to remain merely
    // held.
    EXPECT_FALSE(runtime.GetInput().IsKeyPressedThisFrame(Engine::Key::Space));
    EXPECT_TRUE(runtime.GetInput().IsKeyHeld(Engine::Key::Space));
    EXPECT_FALSE(Engine::Application::QuitRequested());
    // Esc is a key like any other: the game decides (close a panel, ask before quitting).
    bridge.Handle(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, 0));
    runtime.AdvanceFrames(1);
    EXPECT_TRUE(runtime.GetInput().IsKeyPressedThisFrame(Engine::Key::Escape));
    EXPECT_FALSE(Engine::Application::QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Closing the window sets the quit request at once, with no frame in between.
    bridge.Handle(quit);
    EXPECT_TRUE(Engine::Application::QuitRequested());
    // The request is shared by the process and would reach the tests that run later.
    Engine::Application::ResetQuit();
}

TEST(SdlInputBridge, MouseClicksLandOnTheCanvasPointUnderThem) {
    Engine::Runtime runtime(true);
    auto device = Engine::SdlRenderDevice::CreateHeadless();
    Brannok::SdlInputBridge bridge(runtime.GetInput(), *device);
    auto& canvas = runtime.Root().Add<Engine::Node>("Canvas");
    canvas.Size = {720, 1280};
    auto& button = canvas.Add<Engine::Button>("TopLeft");
    // Canvas positions count from the centre with y upwards: pixel (60, 60) is 60 - 360 = -300
    // across and 640 - 60 = 580 up.
    button.AnchoredPosition = {-300, 580}; // canvas centre of a 100 x 100 square at image pixel (60, 60)
    int clicks = 0;
    auto sub = button.onClick.Subscribe([&] { ++clicks; });
    bridge.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 60, 60));
    // Press and release each get a frame of their own, so the button sees the one before the
    // other.
    runtime.AdvanceFrames(1);
    bridge.Handle(MouseButton(SDL_MOUSEBUTTONUP, 60, 60));
    runtime.AdvanceFrames(1);
    EXPECT_EQ(clicks, 1);
    // 660 is 720 - 60, so a mapping with left and right swapped would hit the button here.
    bridge.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 660, 60)); // mirrored x: misses
    runtime.AdvanceFrames(1);
    bridge.Handle(MouseButton(SDL_MOUSEBUTTONUP, 660, 60));
    runtime.AdvanceFrames(1);
    // 1220 is 1280 - 60, which would hit if y were not turned over.
    bridge.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 60, 1220)); // mirrored y: misses
    runtime.AdvanceFrames(1);
    bridge.Handle(MouseButton(SDL_MOUSEBUTTONUP, 60, 1220));
    runtime.AdvanceFrames(1);
    EXPECT_EQ(clicks, 1);
}

TEST(SdlInputBridge, ScriptedKeysTakeTheKeyboardsPath) {
    Engine::Runtime runtime(true);
    auto device = Engine::SdlRenderDevice::CreateHeadless();
    Brannok::SdlInputBridge bridge(runtime.GetInput(), *device);
    std::ostringstream out;
    Brannok::ScriptDriver driver(runtime, nullptr, out);
    // Adds the "key" command to the driver and ties it to this bridge.
    Brannok::KeyCommands::Register(driver, bridge);
    const Engine::Input& input = runtime.GetInput();
    // The test runs no frame before looking, so the command itself has to run the one that takes
    // up the key. The number passed along is the line number that a failure reports.
    ASSERT_TRUE(driver.RunLine("key Escape down", 1));
    EXPECT_TRUE(input.IsKeyPressedThisFrame(Engine::Key::Escape));
    ASSERT_TRUE(driver.RunLine("key Escape up", 2));
    EXPECT_FALSE(input.IsKeyHeld(Engine::Key::Escape));
    // Without "down" or "up" the command does both, so the key must not be left held.
    ASSERT_TRUE(driver.RunLine("key 3", 3)); // a press and a release
    EXPECT_FALSE(input.IsKeyHeld(Engine::Key::Digit3));
    EXPECT_TRUE(driver.RunLine("key F11", 4)); // no window to make full screen: nothing happens
    // Three ways to be refused: an unknown key, a direction that is neither "down" nor "up", and
    // no key at all.
    EXPECT_FALSE(driver.RunLine("key Nokey", 5));
    EXPECT_FALSE(driver.RunLine("key Space sideways", 6));
    EXPECT_FALSE(driver.RunLine("key", 7));
    EXPECT_NE(out.str().find("fail 5: unknown key \"Nokey\""), std::string::npos);
}
