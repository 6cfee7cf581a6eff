/*
 * Checks the reported version, the quit flag and the refusal of addresses that are not http or
 * https.
 */
#include "platform/engine/Application.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"

using Engine::Application;

TEST(Application, ReportsTheBuildVersionAndRemembersAQuitRequest) {
    EXPECT_EQ(Application::Version(), BRANNOK_VERSION);
    // The flag is static and outlives a test, so it is cleared both before use and at the end.
    Application::ResetQuit();
    EXPECT_FALSE(Application::QuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
    Application::ResetQuit();
    EXPECT_FALSE(Application::QuitRequested());
}

TEST(Application, OpensOnlyWebAddresses) {
    Engine::LogCapture log;
    // "--help" would look like an option to a launched program.
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:alert(1)", "ftp://example.org"}) {
        EXPECT_FALSE(Application::OpenUrl(url)) << url;
    }
    EXPECT_TRUE(log.ContainsFragment("only http and https addresses are opened"));
}
