// Headless frames that nobody sees are neither laid out nor drawn. This plays the same script twice
// through the whole game, once that way and once with every frame laid out and drawn as in a window,
// and requires the same game state at every dump.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/AppContext.h"
#include "app/AppOptions.h"
#include "app/GameLaunch.h"
#include "platform/engine/GatedRenderDevice.h"

namespace fs = std::filesystem;

namespace {

// Taps, a hold, the navigation screens and the cave list panel, with a state dump after each part.
constexpr const char* SCRIPT = R"(wait 4
complete-tutorial top_panel_tutorial main_buttons_tutorial key_panel_tutorial change_key_tutorial inventory_tutorial navigation_panel_tutorial cave_upgrade_tutorial shop_tutorial upgrades_tutorial rebirth_tutorial game_shop_tutorial tasks_tutorial resources_panel_tutorial recycling_panel_tutorial geode_panel_tutorial rune_panel_tutorial eye_button_tutorial
tap-block 150
hold-block 1.5
dump-state
click Canvas/UIManager/NavigationTab/NavigationPanel/Buttons/Inventory
wait 0.5
click Canvas/UIManager/NavigationTab/NavigationPanel/Buttons/Upgrades
wait 0.5
click Canvas/UIManager/NavigationTab/NavigationPanel/Buttons/Shop
wait 0.5
click Canvas/UIManager/NavigationTab/NavigationPanel/Buttons/Cave
wait 0.5
click Canvas/UIManager/Screens/CaveScreen/Hud/CavesTab/CavesButton
wait 1
dump-state
click Canvas/UIManager/Panels/CaveSelectionPanel/Window/CloseButton
wait 1
tap-block 120
wait 2
dump-state
)";

// Replaces every tamper-resistant number ({"hidden", "key", "check"}, under a fresh random key each
// run) by the plain bits it holds, so two runs compare by value.
nlohmann::json Plain(const nlohmann::json& value) {
    if (value.is_object() && value.size() == 3 && value.contains("hidden") && value.contains("key") &&
        value.contains("check")) {
        return value["hidden"].get<std::int64_t>() ^ value["key"].get<std::int64_t>();
    }
    nlohmann::json out = value;
    if (value.is_object() || value.is_array()) {
        for (auto it = out.begin(); it != out.end(); ++it) {
            *it = Plain(*it);
        }
    }
    return out;
}

// The JSON pointers of every field where the two values differ.
void Differences(const nlohmann::json& a, const nlohmann::json& b, const std::string& at,
                 std::vector<std::string>& out) {
    if (a.type() != b.type() || (!a.is_structured() && a != b)) {
        out.push_back(at + ": " + a.dump() + " vs " + b.dump());
        return;
    }
    if (a.is_array() && a.size() != b.size()) {
        out.push_back(at + ": " + std::to_string(a.size()) + " vs " + std::to_string(b.size()) + " entries");
    }
    if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (!b.contains(it.key())) {
                out.push_back(at + "/" + it.key() + ": missing in the second run");
            } else {
                Differences(*it, b[it.key()], at + "/" + it.key(), out);
            }
        }
        for (auto it = b.begin(); it != b.end(); ++it) {
            if (!a.contains(it.key())) {
                out.push_back(at + "/" + it.key() + ": missing in the first run");
            }
        }
    } else if (a.is_array()) {
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
            Differences(a[i], b[i], at + "/" + std::to_string(i), out);
        }
    }
}

struct Playthrough {
    int status = -1;
    std::string output;
    std::vector<nlohmann::json> dumps;
};

// Plays the script in a fresh data folder; with drawAll every frame is laid out and drawn.
Playthrough Play(const fs::path& dir, bool drawAll) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << SCRIPT;
    std::string error;
    auto options = Brannok::AppOptions::Parse(
        {"--headless", "--seed", "5", "--time-source", "fixed:1700000000", "--content", BRANNOK_CONTENT_DIR,
         "--data-dir", (dir / "data").string(), "--script", (dir / "script.txt").string()},
        error);
    EXPECT_TRUE(options) << error;
    std::ostringstream out, err;
    Brannok::App app(*options, out, err);
    app.SetSceneStarter([drawAll](Brannok::AppContext& context) {
        Brannok::GameLaunch::Start(context);
        if (drawAll) {
            auto* gated = dynamic_cast<Engine::GatedRenderDevice*>(context.device);
            ASSERT_NE(gated, nullptr);
            gated->SetDrawing(true);
        }
    });
    Playthrough run;
    run.status = app.Run();
    run.output = out.str() + err.str();
    const std::string marker = "ok dump-state -> ";
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(marker, 0) == 0) {
            run.dumps.push_back(Plain(nlohmann::json::parse(line.substr(marker.size()))));
        }
    }
    fs::remove_all(dir);
    return run;
}

} // namespace

TEST(HeadlessFastPath, PlaysTheSameGameAsDrawingEveryFrame) {
    const fs::path dir = fs::temp_directory_path() / "brannok-fast-path";
    const Playthrough fast = Play(dir / "fast", false);
    const Playthrough drawn = Play(dir / "drawn", true);
    ASSERT_EQ(fast.status, 0) << fast.output;
    ASSERT_EQ(drawn.status, 0) << drawn.output;
    ASSERT_EQ(fast.dumps.size(), 3u);
    ASSERT_EQ(drawn.dumps.size(), 3u);
    // The script must have played: blocks were broken by the first dump.
    EXPECT_GT(fast.dumps[0]["PlayerState"]["Stats"]["BlockDestroyed"].get<std::int64_t>(), 0);
    for (std::size_t i = 0; i < fast.dumps.size(); ++i) {
        std::vector<std::string> differences;
        Differences(fast.dumps[i], drawn.dumps[i], "", differences);
        EXPECT_TRUE(differences.empty()) << "dump " << i << " differs at:\n"
                                         << [&] {
                                                std::string all;
                                                for (const std::string& d : differences) {
                                                    all += "  " + d + "\n";
                                                }
                                                return all;
                                            }();
    }
}
