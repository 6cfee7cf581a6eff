#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Image.h"
#include "ui/ServicesGame.h"
#include "ui/panels/UIPanelBase.h"
#include "ui/settings/UISettingsPanel.h"

namespace Brannok {
namespace {

// True when the node is an image whose picture has been painted.
bool IsPainted(const Engine::Node& node) {
    const auto* image = dynamic_cast<const Engine::Image*>(&node);
    return image != nullptr && image->GetSprite() && image->GetSprite()->IsPainted();
}

// Ends the process with a message when the condition does not hold.
void Require(bool condition, const std::string& what) {
    if (!condition) {
        std::fprintf(stderr, "%s\n", what.c_str());
        std::exit(1);
    }
}

// Starts the whole game, then shows the cave screen and one panel, checking which pictures are painted
// at each step. Pictures are cached for the whole process, so this runs in a process of its own.
void StartShowAndOpen() {
    Testing::ServicesGame game;
    std::vector<UI::UIPanelBase*> panels;
    for (const auto& child : game.Ui().Find("Panels")->Children()) {
        if (auto* panel = dynamic_cast<UI::UIPanelBase*>(child.get())) {
            panels.push_back(panel);
        }
    }
    Require(panels.size() > 10, "the panels were not found");
    const std::string shot = (game.dir->Path() / "shot.png").string();
    game.runtime.Advance(2); // the launch cover fades away
    // The tutorials slide the buttons in; the settings button is then on screen.
    Require(game.Run("complete-tutorial all\nwait 1"), "the tutorials did not finish: " + game.out.str());
    Require(game.Run("screenshot " + shot), "the cave screen was not drawn: " + game.out.str());
    Require(IsPainted(*game.Ui().Find("Screens/CaveScreen/Hud/SettingsTab/SettingsButton")),
            "the cave screen's settings button was drawn but not painted");
    for (const UI::UIPanelBase* panel : panels) {
        Require(!IsPainted(panel->Window()), "painted before it was shown: " + panel->Window().Path());
    }
    UI::UISettingsPanel& settings = game.Panel<UI::UISettingsPanel>();
    settings.Open();
    game.runtime.Advance(0.5);
    Require(game.Run("screenshot " + shot), "the settings panel was not drawn: " + game.out.str());
    Require(IsPainted(settings.Window()), "the settings panel was shown but not painted");
    std::exit(0);
}

TEST(PanelArt, PicturesArePaintedWhenTheirPanelIsFirstShown) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(StartShowAndOpen(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace Brannok
