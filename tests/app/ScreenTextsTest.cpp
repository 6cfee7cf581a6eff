#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "content/GameContent.h"
#include "core/GameManager.h"
#include "core/GameManagerHarness.h"
#include "core/GameScene.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Button.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "ui/UIManager.h"
#include "ui/cave/UICaveScreen.h"
#include "ui/cave/UINextLevelAnimation.h"
#include "ui/cave/UIQuickSlotsTab.h"
#include "ui/caves/UICaveSelectionPanel.h"
#include "ui/caves/UICaveUpgradePanel.h"
#include "ui/inventory/UIInventorySelectionPanel.h"
#include "ui/panels/UIInfoPanel.h"
#include "ui/panels/UIQuitPanel.h"
#include "ui/tutorials/TutorialController.h"

namespace Brannok {
namespace {

constexpr const char* OPEN = "\u27e6";
constexpr const char* CLOSE = "\u27e7";
// The smallest font, in canvas units, that still reads well when the 720 x 1280 canvas is shown in the
// default window.
constexpr float MIN_READABLE_FONT = 24;

// The game's content with every localised text marked, so a text that reaches the screen without going
// through the tables stands out.
class MarkedContent {
public:
    MarkedContent() {
        const std::filesystem::path source = BRANNOK_CONTENT_DIR;
        for (const auto& entry : std::filesystem::directory_iterator(source)) {
            if (entry.path().filename() != "Localization") {
                std::filesystem::create_directory_symlink(entry.path(),
                                                          _dir.Path() / entry.path().filename());
            }
        }
        std::filesystem::create_directories(_dir.Path() / "Localization");
        nlohmann::ordered_json english;
        std::ifstream(source / "Localization" / "English.json") >> english;
        for (auto& [term, text] : english["terms"].items()) {
            text = std::string(OPEN) + text.get<std::string>() + CLOSE;
        }
        std::ofstream(_dir.Path() / "Localization" / "English.json") << english.dump(2);
    }
    const std::filesystem::path& Path() const { return _dir.Path(); }

private:
    Testing::TempDir _dir;
};

// What a text shows outside its marked parts.
std::string Unmarked(std::string text) {
    for (std::size_t open; (open = text.find(OPEN)) != std::string::npos;) {
        const std::size_t close = text.find(CLOSE, open);
        text.erase(open,
                   close == std::string::npos ? std::string::npos : close + std::string(CLOSE).size() - open);
    }
    return text;
}

std::string Lines(const std::set<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += "  " + line + "\n";
    }
    return out;
}

// True for a count in the game's notation ("1.25K", "3/1.5M"): digits with an abbreviation, which are
// the same in every language.
bool IsGameNumber(const std::string& text) {
    static const std::regex number(
        R"(^-?[0-9]+(\.[0-9]+)?[A-Za-z]{0,2}(/-?[0-9]+(\.[0-9]+)?[A-Za-z]{0,2})?$)");
    return std::regex_match(text, number);
}

bool HasLetter(const std::string& text) {
    if (IsGameNumber(text)) {
        return false;
    }
    for (char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            return true;
        }
    }
    return false;
}

// The shown texts of the tree that are not from the tables or are too small to read.
void CheckTexts(const Engine::Node& node, std::set<std::string>& unlocalised, std::set<std::string>& small) {
    for (const auto& child : node.Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        if (const auto* text = dynamic_cast<const Engine::Text*>(child.get())) {
            const std::string shown = text->PlainText();
            if (HasLetter(Unmarked(shown))) {
                unlocalised.insert(text->Path() + ": \"" + shown + "\"");
            }
            if (!shown.empty() && text->FontSize() < MIN_READABLE_FONT) {
                small.insert(text->Path() + ": " + std::to_string(text->FontSize()) + " \"" + shown + "\"");
            }
        }
        CheckTexts(*child, unlocalised, small);
    }
}

TEST(ScreenTexts, EveryShownTextComesFromTheTablesAndIsReadable) {
    MarkedContent content;
    Testing::TempDir data;
    Engine::Runtime runtime(true);
    Engine::Node& canvas = runtime.Root().Add<Engine::Node>("Canvas");
    canvas.Size = Engine::Node::CANVAS_SIZE;
    GameSceneOptions options;
    options.dataDir = data.Path();
    options.contentDir = content.Path();
    options.timeSource = "fixed:1700000000";
    Engine::Audio audio;
    GameScene& scene = GameScene::Create(canvas, options);
    auto& session = scene.Add<GameSession>(scene, canvas, audio, nullptr);
    runtime.Advance(2);
    ASSERT_TRUE(session.IsReady());
    UIManager& ui = session.Ui();
    GameManager& game = scene.Manager();
    game.AddItem("I002", 2, "");
    game.AddItem("IF001", 1, "70%");
    game.AddMoney(50);
    game.AddExperience(game.GetExperienceCountToNextLevel()); // the level-up button shows
    game.AddActiveBooster("I008");
    auto& cave = *ui.ScreenAs<UI::UICaveScreen>(UI::NavigationButtonType::Cave);
    cave._timeToShowGift = 0;
    cave.CanShowGift = true;
    cave.QuickSlotsTab().Switch();
    cave.NextLevelAnimation().Play();

    std::set<std::string> unlocalised, small;
    auto look = [&] {
        runtime.Advance(2.5);
        CheckTexts(ui, unlocalised, small);
    };
    runtime.AdvanceFrames(1);
    CheckTexts(ui, unlocalised, small); // the new-cave band is on its way
    look();
    // What the cave screen shows only at times was shown.
    EXPECT_TRUE(cave.UpCaveButton().ActiveInHierarchy());
    EXPECT_TRUE(cave.GiftButton().ActiveInHierarchy());
    EXPECT_FALSE(cave.BoosterNotifications().empty());
    ASSERT_TRUE(TutorialController::Ensure().StartTutorial("cave_upgrade_tutorial"));
    look();
    runtime.Advance(30); // the level-up tutorial waits for a tap: let it wait, bubble shown
    for (UI::NavigationButtonType type :
         {UI::NavigationButtonType::Shop, UI::NavigationButtonType::Inventory,
          UI::NavigationButtonType::Upgrades, UI::NavigationButtonType::Rebirth,
          UI::NavigationButtonType::Cave}) {
        ui.ShowPanel(*ui.Screen(type));
        look();
    }
    ui.Panel<UI::UICaveSelectionPanel>()->Open();
    look();
    ui.Panel<UI::UICaveUpgradePanel>()->Open(game.Caves().front());
    look();
    ui.InfoPanel().Open("delete_selected_item", "cancel", "delete", nullptr, nullptr);
    look();
    ui.OpenSelectCountPanel(1, 10, nullptr);
    look();
    ui.Panel<UI::UIInventorySelectionPanel>()->Open(nullptr, true);
    look();
    ui.QuitPanel().Open();
    look();
    EXPECT_TRUE(unlocalised.empty()) << "not from the localisation tables:\n" << Lines(unlocalised);
    EXPECT_TRUE(small.empty()) << "smaller than " << MIN_READABLE_FONT << ":\n" << Lines(small);
}

} // namespace
} // namespace Brannok
