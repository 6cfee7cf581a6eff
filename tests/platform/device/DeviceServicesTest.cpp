/*
 * Tests the services that reach outside the game: opening web addresses, vibration and the
 * clipboard. The launcher is passed in as a function, so the address checks run without starting a
 * browser, while the xdg-open path is tested with a small script placed first in PATH. Vibration
 * and clipboard are tried both with and without the matching SDL subsystem.
 */
#include "platform/device/DeviceServices.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/engine/Log.h"

using Device::DeviceServices;

TEST(DeviceServices, OnlyWebAddressesReachTheLauncher) {
    std::vector<std::string> opened;
    DeviceServices device([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Engine::LogCapture log;
    // The scheme is matched regardless of case, and ports and query strings are allowed.
    for (const char* url :
         {"https://example.org/page", "HTTP://example.org", "http://127.0.0.1:8080/x?y=1"}) {
        EXPECT_TRUE(device.OpenUrl(url)) << url;
    }
    // Refused for another scheme, a missing host, or a space or line break inside the address.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://", "http://a b",
                            "mailto:x@y", "http://x\n--new-window"}) {
        EXPECT_FALSE(device.OpenUrl(url)) << url;
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/page", "HTTP://example.org",
                                                "http://127.0.0.1:8080/x?y=1"}));
    EXPECT_TRUE(log.ContainsFragment("refused to open a non-web address: file:///etc/passwd"));
}

TEST(DeviceServices, XdgOpenGetsTheAddressAsOneArgumentWithoutAShell) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("brannok-xdg-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto out = dir / "args.txt";
    {
        std::ofstream script(dir / "xdg-open");
        // The script records its argument count and first argument. It writes to a side file and
        // renames it, so the waiting loop below cannot read a half-written result.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".part'\nmv '"
               << out.string() << ".part' '" << out.string() << "'\n";
    }
    std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string, because setenv may invalidate the pointer returned by getenv.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

    // If a shell interpreted this address, it would run the touch command and the file "pwned"
    // would appear.
    const std::string url = "https://example.org/a?b=1&c=$(touch " + (dir / "pwned").string() + ");d='q'";
    const bool started = DeviceServices::LaunchWithXdgOpen(url);
    ::setenv("PATH", oldPath.c_str(), 1);
    // Checked only after PATH is restored, so a failure here does not leave later tests with the
    // changed one.
    ASSERT_TRUE(started);

    // The launch does not wait for the script to finish, so its output is polled for up to five
    // seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!std::filesystem::exists(out) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ifstream in(out);
    const std::string args{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A count of 1 followed by the unchanged address shows that nothing was split or expanded.
    EXPECT_EQ(args, "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    std::filesystem::remove_all(dir);
}

TEST(DeviceServices, VibrationWithoutAControllerShakesTheCanvas) {
    DeviceServices device([](const std::string&) { return false; });
    std::vector<int> shakes;
    auto sub = device.onCanvasShake.Subscribe([&](int ms) { shakes.push_back(ms); });
    device.Vibrate(40);
    device.Vibrate(0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    // Running the controller subsystem alone is not enough: with no controller the canvas still
    // shakes.
    device.Vibrate(15);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    // The call with 0 ms leaves no entry.
    EXPECT_EQ(shakes, (std::vector<int>{40, 15}));
}

TEST(DeviceServices, ClipboardRoundTripsWithAndWithoutVideo) {
    DeviceServices device([](const std::string&) { return false; });
    // No video subsystem runs here, so the text has to be kept without SDL's clipboard.
    device.SetClipboardText("offline copy ✓");
    EXPECT_EQ(device.ClipboardText(), "offline copy ✓");

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    device.SetClipboardText("via SDL");
    char* raw = SDL_GetClipboardText();
    EXPECT_STREQ(raw, "via SDL");
    // SDL allocates the returned string, and the caller has to release it with SDL_free.
    SDL_free(raw);
    EXPECT_EQ(device.ClipboardText(), "via SDL");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
