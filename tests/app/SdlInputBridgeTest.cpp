/*
 * Feeds keyboard, mouse and gamepad events through SdlInputBridge and checks which engine keys and
 * clicks come out, using a headless device and a runtime whose frames the tests advance
 * themselves. Events arrive in three ways: built by hand and given to Handle, typed as script
 * commands that use the same bridge, or raised by SDL for a virtual joystick in the VirtualGamepad
 * fixture. For the first and last, a frame has to run before the input state is checked, because a
 * press counts as new only during one frame.
 */
#include "app/SdlInputBridge.h"

#include <sstream>

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/GamepadCommands.h"
#include "app/KeyCommands.h"
#include "app/ScriptDriver.h"
#include "platform/engine/Application.h"
#include "platform/engine/Button.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SdlRenderDevice.h"

namespace {

// The event starts zeroed, so no modifier is held unless a test sets one. A repeat other than 0
// marks a press made by the system's auto-repeat.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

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
    EXPECT_FALSE(runtime.GetInput().IsKeyPressedThisFrame(Engine::Key::Space));
    // Dropping the repeat must not end the press: the key stays held until its own key-up arrives.
    EXPECT_TRUE(runtime.GetInput().IsKeyHeld(Engine::Key::Space));
    EXPECT_FALSE(Engine::Application::QuitRequested());
    // Esc is a key like any other: the game decides (close a panel, ask before quitting).
    bridge.Handle(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, 0));
    runtime.AdvanceFrames(1);
    EXPECT_TRUE(runtime.GetInput().IsKeyPressedThisFrame(Engine::Key::Escape));
    EXPECT_FALSE(Engine::Application::QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    bridge.Handle(quit);
    EXPECT_TRUE(Engine::Application::QuitRequested());
    // The flag is shared by the whole process, so leaving it set would make later tests start with
    // a quit already requested.
    Engine::Application::ResetQuit();
}

TEST(SdlInputBridge, MouseClicksLandOnTheCanvasPointUnderThem) {
    Engine::Runtime runtime(true);
    auto device = Engine::SdlRenderDevice::CreateHeadless();
    Brannok::SdlInputBridge bridge(runtime.GetInput(), *device);
    auto& canvas = runtime.Root().Add<Engine::Node>("Canvas");
    canvas.Size = {720, 1280};
    auto& button = canvas.Add<Engine::Button>("TopLeft");
    // The canvas origin is its centre with y growing upwards, while pixels count from the top
    // left: 360 - 300 = 60 across and 640 - 580 = 60 down. The button keeps its default size, so
    // it covers pixels 10 to 110 both ways.
    button.AnchoredPosition = {-300, 580}; // canvas centre of a 100 x 100 square at image pixel (60, 60)
    int clicks = 0;
    auto sub = button.onClick.Subscribe([&] { ++clicks; });
    // Down and up each get a frame of their own, so the button sees a press and then a release,
    // which together make the click.
    bridge.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 60, 60));
    runtime.AdvanceFrames(1);
    bridge.Handle(MouseButton(SDL_MOUSEBUTTONUP, 60, 60));
    runtime.AdvanceFrames(1);
    EXPECT_EQ(clicks, 1);
    // 660 is 720 - 60, and 1220 further down is 1280 - 60. These points would hit the button only
    // if the mapping flipped an axis, so the count has to stay at 1.
    bridge.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 660, 60)); // mirrored x: misses
    runtime.AdvanceFrames(1);
    bridge.Handle(MouseButton(SDL_MOUSEBUTTONUP, 660, 60));
    runtime.AdvanceFrames(1);
    bridge.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 60, 1220)); // mirrored y: misses
    runtime.AdvanceFrames(1);
    bridge.Handle(MouseButton(SDL_MOUSEBUTTONUP, 60, 1220));
    runtime.AdvanceFrames(1);
    EXPECT_EQ(clicks, 1);
}

TEST(SdlInputBridge, ScriptedKeysAndGamepadTakeTheBridgesPath) {
    Engine::Runtime runtime(true);
    auto device = Engine::SdlRenderDevice::CreateHeadless();
    Brannok::SdlInputBridge bridge(runtime.GetInput(), *device);
    std::ostringstream out;
    Brannok::ScriptDriver driver(runtime, nullptr, out);
    Brannok::KeyCommands::Register(driver, bridge);
    Brannok::GamepadCommands::Register(driver, bridge);
    const Engine::Input& input = runtime.GetInput();
    // No frame is advanced by the test here: the command has taken effect by the time RunLine
    // returns. The second argument is the line number used in a failure message, as in "fail 5"
    // below.
    ASSERT_TRUE(driver.RunLine("key Escape down", 1));
    EXPECT_TRUE(input.IsKeyPressedThisFrame(Engine::Key::Escape));
    ASSERT_TRUE(driver.RunLine("key Escape up", 2));
    EXPECT_FALSE(input.IsKeyHeld(Engine::Key::Escape));
    ASSERT_TRUE(driver.RunLine("key 3", 3)); // a press and a release
    EXPECT_FALSE(input.IsKeyHeld(Engine::Key::Digit3));
    EXPECT_TRUE(driver.RunLine("key F11", 4)); // no window to make full screen: nothing happens
    // A failed RunLine returns false but does not stop the driver, so the lines after these three
    // still work.
    EXPECT_FALSE(driver.RunLine("key Nokey", 5));
    EXPECT_FALSE(driver.RunLine("key Space sideways", 6));
    EXPECT_FALSE(driver.RunLine("key", 7));
    EXPECT_NE(out.str().find("fail 5: unknown key \"Nokey\""), std::string::npos);
    ASSERT_TRUE(driver.RunLine("key Shift+Tab down", 8));
    EXPECT_TRUE(input.IsKeyPressedThisFrame(Engine::Key::BackTab));
    // The release names plain Tab, yet it has to end the BackTab that the press with Shift began.
    ASSERT_TRUE(driver.RunLine("key Tab up", 9));
    EXPECT_FALSE(input.IsKeyHeld(Engine::Key::BackTab));

    // A gamepad's buttons, triggers and stick, as a controller's own events.
    struct Case {
        const char* line;
        Engine::Key key;
        bool held;
    };
    // The cases share one input state and run in order, each "down" or stick push being undone by
    // the next case. "pad b" names no direction, so it is a press and a release and leaves nothing
    // held.
    const Case cases[] = {
        {"pad a down", Engine::Key::Enter, true},
        {"pad a up", Engine::Key::Enter, false},
        {"pad righttrigger down", Engine::Key::GamepadTrigger, true},
        {"pad righttrigger up", Engine::Key::GamepadTrigger, false},
        {"pad-axis leftx -0.8", Engine::Key::Left, true},
        {"pad-axis leftx 0", Engine::Key::Left, false},
        {"pad b", Engine::Key::Escape, false},
    };
    int line = 9;
    for (const Case& c : cases) {
        ASSERT_TRUE(driver.RunLine(c.line, ++line)) << out.str();
        EXPECT_EQ(input.IsKeyHeld(c.key), c.held) << c.line;
    }
    // Refused in turn: a button that does not exist, an axis value beyond 1 and an axis that does
    // not exist.
    EXPECT_FALSE(driver.RunLine("pad z", ++line));
    EXPECT_FALSE(driver.RunLine("pad-axis leftx 2", ++line));
    EXPECT_FALSE(driver.RunLine("pad-axis sideways 1", ++line));
    EXPECT_NE(out.str().find("unknown gamepad button \"z\""), std::string::npos) << out.str();
}

TEST(SdlInputBridge, TabWithShiftIsBackTabAndEachKeyComesUpAsItWentDown) {
    Engine::Runtime runtime(true);
    auto device = Engine::SdlRenderDevice::CreateHeadless();
    Brannok::SdlInputBridge bridge(runtime.GetInput(), *device);
    const Engine::Input& input = runtime.GetInput();
    SDL_Event shiftTab = KeyEvent(SDL_KEYDOWN, SDLK_TAB, 0);
    shiftTab.key.keysym.mod = KMOD_LSHIFT;
    bridge.Handle(shiftTab);
    runtime.AdvanceFrames(1);
    EXPECT_TRUE(input.IsKeyPressedThisFrame(Engine::Key::BackTab));
    EXPECT_FALSE(input.IsKeyHeld(Engine::Key::Tab));
    // Shift let go first: the release still ends BackTab, so the next Shift-Tab is a new press.
    bridge.Handle(KeyEvent(SDL_KEYUP, SDLK_TAB, 0));
    runtime.AdvanceFrames(1);
    EXPECT_FALSE(input.IsKeyHeld(Engine::Key::BackTab));
    bridge.Handle(shiftTab);
    runtime.AdvanceFrames(1);
    EXPECT_TRUE(input.IsKeyPressedThisFrame(Engine::Key::BackTab));
    bridge.Handle(KeyEvent(SDL_KEYUP, SDLK_TAB, 0));
    // Up and down arrive with no frame between them, and the second press, now without Shift,
    // still has to show as a new Tab.
    bridge.Handle(KeyEvent(SDL_KEYDOWN, SDLK_TAB, 0));
    runtime.AdvanceFrames(1);
    EXPECT_TRUE(input.IsKeyPressedThisFrame(Engine::Key::Tab));
}

// A gamepad as SDL sees a real one: a virtual joystick with a controller's buttons and axes, opened by the
// bridge and read through SDL's own event queue.
struct VirtualGamepad : ::testing::Test {
    Engine::Runtime runtime{true};
    std::unique_ptr<Engine::SdlRenderDevice> device = Engine::SdlRenderDevice::CreateHeadless();
    // Declared after runtime and device because it is built from both.
    Brannok::SdlInputBridge bridge{runtime.GetInput(), *device};
    SDL_Joystick* joystick = nullptr;
    // Stays -1 until the pad is attached. GoogleTest calls TearDown even when SetUp stops at a
    // failed ASSERT, so this and the null joystick tell it what there is to undo.
    int index = -1;

    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        SDL_VirtualJoystickDesc desc{};
        // SDL refuses a virtual joystick description whose version field does not match.
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Brannok test pad";
        index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        ASSERT_TRUE(SDL_IsGameController(index));
        // This handle is the test's own, for setting buttons and axes. The bridge opens the pad
        // for itself below, which it can do only once the pad is attached.
        joystick = SDL_JoystickOpen(index);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        bridge.OpenGameControllers();
        Settle();
    }
    void TearDown() override {
        if (joystick != nullptr) {
            SDL_JoystickClose(joystick);
        }
        if (index >= 0) {
            SDL_JoystickDetachVirtual(index);
        }
        // The bridge lives until the fixture is destroyed, after TearDown, so it is given the
        // pad's removal event while the controller subsystem is still up.
        bridge.PumpEvents();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // Lets SDL read the pad and the bridge its events, then runs a frame.
    void Settle() {
        // Values set on a virtual joystick are only stored until this update turns them into
        // events, so it has to come before the bridge reads the queue.
        SDL_JoystickUpdate();
        bridge.PumpEvents();
        runtime.AdvanceFrames(1);
    }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
        Settle();
    }
    void Axis(SDL_GameControllerAxis axis, float value) {
        // Takes values from -1 to 1. The factor is 32767 because 32768 would not fit a Sint16 at
        // full deflection; 0.4 becomes 13106 and 0.9 becomes 29490.
        SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(value * 32767));
        Settle();
    }
    // True only for a press that began in the frame run by the latest Settle, so it has to be
    // asked straight after the change.
    bool Pressed(Engine::Key key) { return runtime.GetInput().IsKeyPressedThisFrame(key); }
    bool Held(Engine::Key key) { return runtime.GetInput().IsKeyHeld(key); }
};

TEST_F(VirtualGamepad, ButtonsArriveAsTheKeysTheyStandFor) {
    using Engine::Key;
    const std::pair<SDL_GameControllerButton, Key> buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, Key::Enter},           {SDL_CONTROLLER_BUTTON_B, Key::Escape},
        {SDL_CONTROLLER_BUTTON_BACK, Key::F1},           {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},  {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::BackTab},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::Tab},
    };
    for (const auto& [button, key] : buttons) {
        Button(button, true);
        EXPECT_TRUE(Pressed(key)) << SDL_GameControllerGetStringForButton(button);
        // Released before the next button is tried, so a key still held cannot pass for the next
        // one's press.
        Button(button, false);
        EXPECT_FALSE(Held(key)) << SDL_GameControllerGetStringForButton(button);
    }
}

TEST_F(VirtualGamepad, TheStickPressesArrowsPastHalfWayAndTriggersEachTapTheBlock) {
    using Engine::Key;
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.4f);
    EXPECT_FALSE(Held(Key::Right)) << "a stick resting a little off centre presses nothing";
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.9f);
    EXPECT_TRUE(Pressed(Key::Right));
    // The same 0.4 that pressed nothing from rest now keeps the key held: letting go takes a
    // smaller deflection than pressing, so a stick hovering near the limit does not press again
    // and again.
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.4f);
    EXPECT_TRUE(Held(Key::Right)) << "no flicker on the way back";
    // A swing across the centre in one step has to release Right as well as press Left, or both
    // arrows would be held.
    Axis(SDL_CONTROLLER_AXIS_LEFTX, -0.9f);
    EXPECT_FALSE(Held(Key::Right));
    EXPECT_TRUE(Pressed(Key::Left));
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_FALSE(Held(Key::Left));
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 1); // SDL's y grows downwards
    EXPECT_TRUE(Pressed(Key::Down));
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);

    // A joystick's axis from -1 to 1 is a controller's trigger from released to pulled all the way.
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -1);
    Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -1);
    EXPECT_FALSE(Held(Key::GamepadTrigger));
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
    EXPECT_TRUE(Pressed(Key::GamepadTrigger));
    // Both triggers share one key, which is already held here. The second pull still has to count
    // as a new press, and the key comes up only when the last trigger is let go.
    Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1);
    EXPECT_TRUE(Pressed(Key::GamepadTrigger)) << "the other trigger's pull is a tap of its own";
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -1);
    EXPECT_TRUE(Held(Key::GamepadTrigger)) << "one trigger still pulled";
    Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -1);
    EXPECT_FALSE(Held(Key::GamepadTrigger));
}
