/*
 * Opens the game's panels and screens one after another at each text size and compares where their
 * drawn lines land. Two recursive walks over a view's active nodes gather text and icon rectangles
 * in world coordinates, and Crossings turns them into a set of path pairs. Step 0 fills a baseline
 * per view, so later sizes fail only on pairs the baseline lacks; the sizes must therefore run in
 * order from 0. A separate check keeps enlarged text inside its own rect. All views share one
 * running game, so a panel is hidden again before the next view is shown.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ScriptDriver.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/ServicesGame.h"
#include "ui/caves/UICaveUpgradePanel.h"
#include "ui/comfort/UIComfortPanel.h"
#include "ui/inventory/UIInventorySelectionPanel.h"
#include "ui/offline/UIOfflineIncomePanel.h"
#include "ui/panels/UIInfoPanel.h"
#include "ui/panels/UIPanelBase.h"
#include "ui/panels/UIQuitPanel.h"
#include "ui/rebirth/UIRebirthConfirmPanel.h"
#include "ui/rebirth/UIRebirthUpgradePanel.h"
#include "ui/screens/UIScreenBase.h"

namespace Brannok {
namespace {

// Where a drawn text's lines fall on the canvas, and the box its rect gives it.
struct DrawnText {
    std::string path;
    // The smallest rectangle around all laid-out lines; it keeps its default value when the layout
    // gives no runs.
    Engine::Rect ink;
    Engine::Rect box;
    // Set when the drawn size exceeds the scaled font size. Other texts are not held to their box.
    bool grown = false;
};

// Touching edges, or edges that cross by up to one unit, do not count. With a spanning 0 to 10, a
// wide b starting at 9 gives 9 + 1 < 10, which is false; starting at 8.5 it overlaps.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    constexpr float slack = 1;
    return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width && a.y + slack < b.y + b.height &&
           b.y + slack < a.y + a.height;
}

// Here the slack loosens the test: inner may stick out by one unit on each side. In an outer span
// of 0 to 100, -1 to 101 still passes.
bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
    constexpr float slack = 1;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// A shown icon a text must not run into. Bars, glows, backgrounds and buttons are drawn behind texts on
// purpose and are not icons.
struct DrawnImage {
    std::string path;
    Engine::Rect rect;
};

// Size and shape tell icons from bars and backdrops: 160 by 80 counts, 160 by 79 is too narrow and
// 170 by 170 too large.
bool IsIcon(const Engine::Image& image) {
    constexpr float largest = 160;
    const Engine::Rect rect = image.WorldRect();
    const float longer = std::max(rect.width, rect.height);
    const float shorter = std::min(rect.width, rect.height);
    return image.GetSprite() != nullptr && image.EffectiveAlpha() > 0 && longer <= largest &&
           shorter >= longer / 2 && dynamic_cast<const Engine::Button*>(&image) == nullptr &&
           image.Path().find("/Background/") == std::string::npos;
}

void CollectImages(const Engine::Node& node, std::vector<DrawnImage>& images) {
    for (const auto& child : node.Children()) {
        // An inactive node hides everything below it, so the whole branch is left out, not just
        // the node.
        if (!child->ActiveSelf()) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Engine::Image*>(child.get());
            image != nullptr && IsIcon(*image)) {
            images.push_back({image->Path(), image->WorldRect()});
        }
        // The walk goes on below icons and other nodes alike, since either may hold further icons.
        CollectImages(*child, images);
    }
}

void CollectTexts(const Engine::Node& node, Engine::RenderDevice& device, std::vector<DrawnText>& texts) {
    for (const auto& child : node.Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        const auto* text = dynamic_cast<const Engine::Text*>(child.get());
        // Empty or fully faded texts draw nothing, so they cannot cross anything.
        if (text != nullptr && !text->PlainText().empty() && text->EffectiveAlpha() > 0) {
            const float size = text->DrawnFontSize(device);
            // The font size is scaled to world units before comparing: size 20 at scale 1.2 is
            // expected at 24, and only a larger drawn size sets grown.
            DrawnText drawn{
                text->Path(), {}, text->WorldRect(), size > text->FontSize() * text->WorldScale().y};
            bool first = true;
            for (const Engine::Text::Run& run : text->LayoutRuns(device)) {
                const Engine::Vec2 extent = device.MeasureText(run.text, size, text->Bold());
                // World y grows upward and a run gives its top left corner, so the rect's y is the
                // top minus the height: top 50 and height 20 give y 30.
                const Engine::Rect ink{run.topLeft.x, run.topLeft.y - extent.y, extent.x, extent.y};
                // The first run replaces the default rect; merging with it would stretch the ink
                // to the origin.
                if (first) {
                    drawn.ink = ink;
                    first = false;
                    continue;
                }
                // Right and top are taken before x and y move, because width and height are
                // relative to the old corner. Ink at 10 with width 20 plus a run at 5 with width
                // 10 gives right 30, x 5, width 25.
                const float right = std::max(drawn.ink.x + drawn.ink.width, ink.x + ink.width);
                const float top = std::max(drawn.ink.y + drawn.ink.height, ink.y + ink.height);
                drawn.ink.x = std::min(drawn.ink.x, ink.x);
                drawn.ink.y = std::min(drawn.ink.y, ink.y);
                drawn.ink.width = right - drawn.ink.x;
                drawn.ink.height = top - drawn.ink.y;
            }
            texts.push_back(drawn);
        }
        CollectTexts(*child, device, texts);
    }
}

// The pairs of a view's texts whose lines cross, and of texts whose lines run into a picture, as "a | b".
std::set<std::string> Crossings(const std::vector<DrawnText>& texts, const std::vector<DrawnImage>& images) {
    std::set<std::string> pairs;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Starting after i reports a pair once, with its paths in walk order, so the same crossing
        // gives the same string at each size.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (Overlap(texts[i].ink, texts[j].ink)) {
                pairs.insert(texts[i].path + " | " + texts[j].path);
            }
        }
        for (const DrawnImage& image : images) {
            // A text wholly within a picture is taken as a label on it; only one that sticks out
            // over the edge counts.
            if (Overlap(texts[i].ink, image.rect) && !Inside(texts[i].ink, image.rect)) {
                pairs.insert(texts[i].path + " | " + image.path);
            }
        }
    }
    return pairs;
}

// Every panel and screen of the game, shown one at a time at each text size: no two texts cross that did
// not cross at the normal size, and a text drawn larger than its font size stays inside its box. With
// BRANNOK_LAYOUT_SHOTS set to a folder, a screenshot of each view at each size is written there.
TEST(TextSizeLayout, EveryPanelAndScreenLaysOutAtEachTextSize) {
    Testing::ServicesGame game;
    // Every tutorial done, so none covers a view.
    ASSERT_TRUE(
        game.Run("wait 2\ncomplete-tutorial top_panel_tutorial main_buttons_tutorial cave_upgrade_tutorial "
                 "key_panel_tutorial change_key_tutorial navigation_panel_tutorial inventory_tutorial "
                 "upgrades_tutorial shop_tutorial tasks_tutorial quick_slots_tab_tutorial "
                 "rune_panel_tutorial rebirth_tutorial depth_bar_tutorial game_shop_tutorial\nwait 1\n"))
        << game.out.str();
    UIManager& ui = game.Ui();
    GameManager& manager = game.scene->Manager();
    manager.AddMoney(123456);
    manager.AddItem("I002", 3, "");
    manager.GameState().PlayerState.StorageState.ExperiencePerSecond = 3; // the away summary's storage row
    // A reference to the comfort panel's own settings, so SetTextSize below changes the live game
    // and not a copy.
    UI::ComfortSettings& settings = game.Panel<UI::UIComfortPanel>().Settings();
    // Null when the variable is unset, which skips the screenshots and leaves the checks as they
    // are.
    const char* shots = std::getenv("BRANNOK_LAYOUT_SHOTS");

    struct View {
        std::string name;
        Engine::Node* node;
        std::function<void()> show;
        std::function<void()> hide;
    };
    // Panels that show something only when opened with what to show are opened so; the others open plain.
    OfflineIncomeState away;
    // The opener below captures this object by reference, so it has to live until the loops are
    // done.
    away.OfflineTime = 7200;
    away.MaxOfflineTime = 7200;
    away.Minerals = 4321;
    away.Experience = 98765;
    away.Resources = {{"R001", 12}, {"R002", 3}};
    away.CommonKey = 2;
    away.EpicKey = 1;
    const std::map<std::string, std::function<void()>> openers = {
        {"OfflineIncomePanel",
         [&] {
             auto* panel = ui.Panel<UI::UIOfflineIncomePanel>();
             panel->Open(away);
             panel->ShowRecycling({14, 250.0f, 0.0f});
         }},
        {"InfoPanel", [&] { ui.InfoPanel().Open("delete_selected_item", "cancel", "delete", {}, {}); }},
        {"SelectCountPanel", [&] { ui.OpenSelectCountPanel(1, 10, nullptr); }},
        {"CaveUpgradePanel", [&] { ui.Panel<UI::UICaveUpgradePanel>()->Open(manager.Caves().front()); }},
        {"InventorySelectionPanel", [&] { ui.Panel<UI::UIInventorySelectionPanel>()->Open(nullptr, true); }},
        {"RebirthUpgradePanel",
         [&] { ui.Panel<UI::UIRebirthUpgradePanel>()->Open(manager.RebirthUpgrades().front()); }},
        {"RebirthConfirmPanel",
         [&] {
             ui.Panel<UI::UIRebirthConfirmPanel>()->Open({123456, 7890, 5, 12, 8, 3, 2, 40, 3, 1, 1},
                                                         nullptr);
         }},
    };
    std::vector<View> views;
    for (const auto& child : ui.Find("Panels")->Children()) {
        // Children of another type are passed over; a new panel under this node is picked up
        // without a change here.
        if (auto* panel = dynamic_cast<UI::UIPanelBase*>(child.get())) {
            const auto opener = openers.find(panel->Name());
            views.push_back({panel->Name(), panel,
                             opener != openers.end() ? opener->second : [panel] { panel->Open(); },
                             [panel] { panel->Hide(); }});
        }
    }
    // The walk above sees only direct children of Panels, so the quit panel is added through its
    // own accessor.
    views.push_back(
        {"QuitPanel", &ui.QuitPanel(), [&ui] { ui.QuitPanel().Open(); }, [&ui] { ui.QuitPanel().Hide(); }});
    // The cast needs the navigation button values to run from 0 without gaps.
    for (int i = 0; i < UI::NAVIGATION_BUTTON_COUNT; ++i) {
        UI::UIScreenBase* screen = ui.Screen(static_cast<UI::NavigationButtonType>(i));
        // Screens get an empty hide step; the last line of the test returns to the cave screen.
        views.push_back({screen->Name(), screen, [&ui, screen] { ui.ShowPanel(*screen); }, [] {}});
    }

    // Keyed by view name, so names must differ: a second view with the same name would overwrite
    // the first one's baseline.
    std::map<std::string, std::set<std::string>> atNormal;
    for (int step = 0; step < UI::ComfortSettings::TEXT_SIZE_COUNT; ++step) {
        settings.SetTextSize(static_cast<UI::TextSize>(step));
        for (const View& view : views) {
            view.show();
            // Texts with zero alpha are skipped, so the view gets half a second to open before it
            // is measured.
            game.runtime.Advance(0.5);
            std::vector<DrawnText> texts;
            CollectTexts(*view.node, *game.device, texts);
            std::vector<DrawnImage> images;
            CollectImages(*view.node, images);
            const std::set<std::string> crossing = Crossings(texts, images);
            // Stored before the comparison, so step 0 compares with itself and can fail only on
            // the box check.
            if (step == 0) {
                atNormal[view.name] = crossing;
            }
            for (const std::string& pair : crossing) {
                EXPECT_TRUE(atNormal[view.name].contains(pair))
                    << view.name << " at text size " << step << ": " << pair;
            }
            for (const DrawnText& text : texts) {
                EXPECT_TRUE(!text.grown || Inside(text.ink, text.box))
                    << view.name << " at text size " << step << ": " << text.path << " leaves its box";
            }
            if (shots != nullptr) {
                const std::filesystem::path file =
                    std::filesystem::path(shots) / (view.name + "-" + std::to_string(step) + ".png");
                EXPECT_TRUE(ScriptDriver::TakeScreenshot(game.runtime, game.gated, file.string()));
            }
            view.hide();
            game.runtime.Advance(0.3);
        }
    }
    ui.ShowPanel(*ui.CaveScreen());
}

} // namespace
} // namespace Brannok
