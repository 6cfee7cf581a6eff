/*
 * Writes settings files into a temporary folder and checks the defaults, the overrides and the
 * message of each refusal. Config::Load accepts a missing file, while Config::LoadFor insists on
 * the file when it is given a path. Refusals are std::runtime_error, so the tables pair each bad
 * input with a fragment its message must contain. The last test checks that a refused masking key
 * leaves the current one in place.
 */
#include "core/Config.h"

#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/AntiCheatManager.h"
#include "core/GameManagerHarness.h"

namespace Brannok {
namespace {

TEST(ConfigTest, MissingFileGivesDefaultsAndKeysOverrideThem) {
    Testing::TempDir dir;
    const Config defaults = Config::Load(dir.Path() / "config.json");
    EXPECT_EQ(defaults.TimeServiceUrl, "");
    EXPECT_EQ(defaults.Hash, Config::DEFAULT_HASH);
    EXPECT_TRUE(Config::IsValidHash(defaults.Hash));
    ASSERT_EQ(defaults.NtpServers.size(), 4u);
    EXPECT_EQ(defaults.NtpServers[0].ToText(), "0.pool.ntp.org");
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it. The unknown key "x" must not cause a refusal.
    std::ofstream(dir.Path() / "config.json")
        << R"({"timeServiceUrl": "http://time.example", "hash": "abcdefghijklmnopqrstuvwxyz0123456789", "x": 1,
              "ntpServers": ["ntp.example", "127.0.0.1:5123"]})";
    const Config config = Config::Load(dir.Path() / "config.json");
    EXPECT_EQ(config.TimeServiceUrl, "http://time.example");
    EXPECT_EQ(config.Hash, "abcdefghijklmnopqrstuvwxyz0123456789");
    EXPECT_EQ(config.BackendUrl, "");
    EXPECT_EQ(config.PrivacyPolicyUrl, "");
    // A list in the file replaces the four default servers; it is not added to them.
    ASSERT_EQ(config.NtpServers.size(), 2u);
    EXPECT_EQ(config.NtpServers[1].host, "127.0.0.1");
    EXPECT_EQ(config.NtpServers[1].port, 5123);
}

TEST(ConfigTest, BadFilesNameTheFileAndTheKey) {
    Testing::TempDir dir;
    // The upper-case hash has the full 36 characters, so it is refused for its letters, while
    // "short" fails on length. Inside a list the path carries the index: the second server is
    // /ntpServers/1.
    const std::pair<const char*, const char*> cases[] = {
        {"[1]", "expected a JSON object"},
        {"{oops", "expected a JSON object"},
        {R"({"timeServiceUrl": 5})", "/timeServiceUrl"},
        {R"({"timeServiceUrl": "local"})", "/timeServiceUrl: expected an http:// or https:// address"},
        {R"({"ntpServers": []})", "/ntpServers: expected a list of at least one"},
        {R"({"ntpServers": "pool.ntp.org"})", "/ntpServers: expected a list"},
        {R"({"ntpServers": ["ok.example", 7]})", "/ntpServers/1: expected a string"},
        {R"({"ntpServers": ["ok.example", "bad:port"]})", "/ntpServers/1: NTP server \"bad:port\""},
        {R"({"hash": "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"})", "/hash"},
        {R"({"hash": "short"})", "/hash"},
        {R"({"backendUrl": "ftp://db.example"})", "/backendUrl"},
        {R"({"backendUrl": "http://admin:pw@db.example"})", "/backendUrl"},
        {R"({"analyticsKey": "0123"})", "/analyticsKey"},
        {R"({"storeUrl": "file:///etc/passwd"})", "/storeUrl"},
    };
    for (const auto& [text, fragment] : cases) {
        std::ofstream(dir.Path() / "config.json") << text;
        try {
            Config::Load(dir.Path() / "config.json");
            // Reached only when Load did not throw; the failure is recorded and the remaining
            // cases still run.
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("config.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
        }
    }
}

TEST(ConfigTest, AFileGivenOnTheCommandLineMustExistAndEveryFileIsReadWithABound) {
    Testing::TempDir dir;
    // An empty path means no file was named, so a folder without one still gives the defaults.
    EXPECT_EQ(Config::LoadFor(dir.Path(), "").Hash, Config::DEFAULT_HASH);
    // /dev/zero never ends, so the reader has to stop by counting bytes (1048576 is 1 MiB). The
    // folder itself exists but is not a readable file.
    const std::pair<std::filesystem::path, const char*> refused[] = {
        {dir.Path() / "nonexistent.json", "nonexistent.json: no such file"},
        {"/dev/zero", "/dev/zero: longer than any settings file (more than 1048576 bytes)"},
        {dir.Path(), "cannot be read"},
    };
    for (const auto& [file, message] : refused) {
        try {
            Config::LoadFor(dir.Path(), file);
            ADD_FAILURE() << file;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(AntiCheatManagerTest, RefusesAMalformedMaskingKeyAndKeepsTheOldOne) {
    // The key is shared by the whole process, so the test compares with whatever is set now.
    const std::string before = Secure::AntiCheatManager::Hash();
    EXPECT_THROW(Secure::AntiCheatManager::SetHash("not-a-key"), std::invalid_argument);
    EXPECT_EQ(Secure::AntiCheatManager::Hash(), before);
    EXPECT_EQ(before.size(), 36u);
}

} // namespace
} // namespace Brannok
