/*
 * Assembles the scripted tutorials and adds those the tutorial layer lacks. Build collects the ids
 * already in the layer, MakeTutorials constructs the whole set, and a tutorial whose id is taken
 * is destroyed with the temporary list. The tutorials receive TutorialTarget finders instead of
 * node pointers, made through the Targets helper. A finder looks up its screen or panel again at
 * each call, so making one needs no screen to exist yet. The finders hold the UI manager by
 * address, so it has to outlive the tutorials.
 */
#include "ui/tutorials/TutorialScene.h"

#include <memory>
#include <set>

#include "platform/engine/Button.h"
#include "platform/engine/ScrollView.h"
#include "ui/UIManager.h"
#include "ui/cave/UICaveDepthBar.h"
#include "ui/cave/UICaveScreen.h"
#include "ui/cave/UIEye.h"
#include "ui/cave/UIQuickSlotsTab.h"
#include "ui/caves/UICaveSelectionPanel.h"
#include "ui/caves/UICaveTab.h"
#include "ui/inventory/UIInventoryCategoryButton.h"
#include "ui/inventory/UIInventoryScreen.h"
#include "ui/keys/UIChangeKeyPanel.h"
#include "ui/keys/UIChangeKeyTab.h"
#include "ui/keys/UIKeysPanel.h"
#include "ui/navigation/UINavigationPanel.h"
#include "ui/rebirth/UIRebirthScreen.h"
#include "ui/runes/UIPickaxeRunesPanel.h"
#include "ui/screens/UIShopScreen.h"
#include "ui/shop/UIShopCategoryButton.h"
#include "ui/storage/UIResourcesPanel.h"
#include "ui/tasks/UITaskTab.h"
#include "ui/tasks/UITasksPanel.h"
#include "ui/tutorials/CaveUpgradeTutorial.h"
#include "ui/tutorials/DepthBarTutorial.h"
#include "ui/tutorials/EyeButtonTutorial.h"
#include "ui/tutorials/InventoryTutorial.h"
#include "ui/tutorials/KeyChangeTutorial.h"
#include "ui/tutorials/KeyPanelTutorial.h"
#include "ui/tutorials/NavigationPanelTutorial.h"
#include "ui/tutorials/QuickSlotsTabTutorial.h"
#include "ui/tutorials/RebirthTutorial.h"
#include "ui/tutorials/RunePanelTutorial.h"
#include "ui/tutorials/SettingsButtonTutorial.h"
#include "ui/tutorials/ShopTutorial.h"
#include "ui/tutorials/TasksTutorial.h"
#include "ui/tutorials/TopPanelTutorial.h"
#include "ui/tutorials/UpgradesTutorial.h"
#include "ui/upgrades/UIUpgradesScreen.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"

namespace Brannok::UI {

namespace {

using Finder = std::function<Engine::Node*()>;

// The first element of a list that is shown, else the first one; null for an empty list.
template <class T> Engine::Node* FirstShown(const std::vector<T*>& list) {
    // With a hidden A and a shown B the answer is B; with both hidden it is A, so a list that has
    // elements still yields one. The list must not hold null entries.
    for (T* element : list) {
        if (element->ActiveInHierarchy()) {
            return element;
        }
    }
    return list.empty() ? nullptr : list.front();
}

// Finds the scene's elements through the UI manager; every finder answers null while its screen, panel or
// element is missing.
class Targets {
public:
    explicit Targets(UIManager& ui) : _ui(ui) {}

    TutorialTarget Cave(std::string what, std::function<Engine::Node*(UICaveScreen&)> pick) const {
        // The finder copies the manager's address and the pick function and does not capture this
        // Targets object, which is a temporary in Build and does not outlive it.
        UIManager* ui = &_ui;
        return {std::move(what), [ui, pick] {
                    auto* cave = ui->ScreenAs<UICaveScreen>(NavigationButtonType::Cave);
                    return cave != nullptr ? pick(*cave) : nullptr;
                }};
    }
    TutorialTarget CaveHud(std::string what, std::string path) const {
        // The path is relative to the Hud node: "SettingsTab/SettingsButton" is looked up as
        // "Hud/SettingsTab/SettingsButton". Renaming one of those nodes breaks the lookup at run
        // time, not at compile time.
        return Cave(std::move(what), [path](UICaveScreen& cave) { return cave.Find("Hud/" + path); });
    }
    // Callers spell out the Screen argument, because it cannot be deduced from a lambda passed as
    // a std::function. It has to be the class of the screen that belongs to the button type, such
    // as UIRebirthScreen with Rebirth.
    template <class Screen>
    TutorialTarget OnScreen(std::string what, NavigationButtonType type,
                            std::function<Engine::Node*(Screen&)> pick) const {
        UIManager* ui = &_ui;
        return {std::move(what), [ui, type, pick] {
                    auto* screen = ui->ScreenAs<Screen>(type);
                    return screen != nullptr ? pick(*screen) : nullptr;
                }};
    }
    // A panel is looked up by its class alone, so unlike OnScreen this needs no button type.
    template <class Panel>
    TutorialTarget OnPanel(std::string what, std::function<Engine::Node*(Panel&)> pick) const {
        UIManager* ui = &_ui;
        return {std::move(what), [ui, pick] {
                    auto* panel = ui->Panel<Panel>();
                    return panel != nullptr ? pick(*panel) : nullptr;
                }};
    }
    TutorialTarget NavigationButton(std::string what, NavigationButtonType type) const {
        UIManager* ui = &_ui;
        // Button gives a reference, so this finder has no null case of its own; the navigation
        // panel must exist when it runs.
        return {std::move(what), [ui, type] { return &ui->NavigationPanel().Button(type); }};
    }
    TutorialTarget Inventory(std::string what, std::function<Engine::Node*(UIInventoryScreen&)> pick) const {
        return OnScreen<UIInventoryScreen>(std::move(what), NavigationButtonType::Inventory, std::move(pick));
    }
    TutorialTarget ResourcesPage(std::string what,
                                 std::function<Engine::Node*(UIResourcesPanel&)> pick) const {
        // Two lookups in a row: the inventory screen first, then its Resources page. The result is
        // null when the screen is missing or when the panel of that category is of another class.
        return Inventory(std::move(what), [pick](UIInventoryScreen& inventory) -> Engine::Node* {
            auto* page =
                dynamic_cast<UIResourcesPanel*>(&inventory.CategoryPanel(InventoryCategoryType::Resources));
            return page != nullptr ? pick(*page) : nullptr;
        });
    }

    UIManager& Ui() const { return _ui; }

private:
    UIManager& _ui;
};

// The order of the list becomes the order of the children in the layer. Targets are passed by
// position and share one type, so swapping two entries still compiles but points the tutorial's
// steps at the wrong elements.
std::vector<std::unique_ptr<TutorialBase>> MakeTutorials(const Targets& t) {
    UIManager* ui = &t.Ui();
    std::vector<std::unique_ptr<TutorialBase>> made;
    made.push_back(std::make_unique<TopPanelTutorial>(
        std::vector<TutorialTarget>{{"the top bar", [ui]() -> Engine::Node* { return &ui->TopBar(); }}}));
    // Both buttons belong to a single tutorial, so one completed id covers the pair.
    made.push_back(std::make_unique<SettingsButtonTutorial>(std::vector<TutorialTarget>{
        t.CaveHud("the settings button", "SettingsTab/SettingsButton"),
        t.CaveHud("the leaderboards button", "LeaderboardsTab/LeaderboardsButton")}));
    // The first two targets sit on the cave screen and the last two on a panel, which need not
    // exist until a step looks for them.
    made.push_back(std::make_unique<CaveUpgradeTutorial>(CaveUpgradeTutorial::Targets{
        t.Cave("the level-up button", [](UICaveScreen& c) { return &c.UpCaveButton(); }),
        t.Cave("the caves button", [](UICaveScreen& c) { return &c.CavesButton(); }),
        t.OnPanel<UICaveSelectionPanel>("the cave list's first cave",
                                        [](UICaveSelectionPanel& p) { return FirstShown(p.CaveTabs()); }),
        t.OnPanel<UICaveSelectionPanel>("the cave list's next cave",
                                        [](UICaveSelectionPanel& p) { return &p.UnlockTab(); })}));
    // FirstShown passes over hidden tabs, so the tutorial points at a task the player can see
    // whenever there is one.
    made.push_back(std::make_unique<TasksTutorial>(
        TasksTutorial::Targets{t.Cave("the tasks button", [](UICaveScreen& c) { return &c.TasksButton(); }),
                               t.OnPanel<UITasksPanel>("the tasks panel's first task", [](UITasksPanel& p) {
                                   return FirstShown(p.Tabs());
                               })}));
    // The rebirth, upgrades and shop tutorials share one shape of targets: a button of the
    // navigation bar, then an element on the screen of the same button type. The two types in each
    // pair have to stay equal.
    made.push_back(std::make_unique<RebirthTutorial>(NavigationButtonTutorial::Targets{
        t.NavigationButton("the rebirth button", NavigationButtonType::Rebirth),
        t.OnScreen<UIRebirthScreen>("the rebirth screen's rebirth button", NavigationButtonType::Rebirth,
                                    [](UIRebirthScreen& s) { return &s.RebirthButton(); })}));
    // The second target is the whole scroll area, so it does not depend on which cards exist.
    made.push_back(std::make_unique<UpgradesTutorial>(NavigationButtonTutorial::Targets{
        t.NavigationButton("the upgrades button", NavigationButtonType::Upgrades),
        t.OnScreen<UIUpgradesScreen>("the upgrade cards", NavigationButtonType::Upgrades,
                                     [](UIUpgradesScreen& s) { return &s.ScrollRect(); })}));
    made.push_back(std::make_unique<ShopTutorial>(NavigationButtonTutorial::Targets{
        t.NavigationButton("the shop button", NavigationButtonType::Shop),
        t.OnScreen<UIShopScreen>(
            "the shop's page tabs", NavigationButtonType::Shop, [](UIShopScreen& s) -> Engine::Node* {
                // The target is two levels above the first category button, so adding or removing
                // a node between the button and that container changes what is pointed at. Without
                // categories there is no button to climb from, and the answer is null.
                return s.Categories().empty() ? nullptr : s.Categories().front()->Parent()->Parent();
            })}));
    made.push_back(std::make_unique<KeyPanelTutorial>(KeyPanelTutorial::Targets{
        t.Cave("the key strip", [](UICaveScreen& c) { return &c.KeysPanel(); }),
        t.Cave("the chests button", [](UICaveScreen& c) { return &c.ChestsButton(); })}));
    made.push_back(std::make_unique<KeyChangeTutorial>(KeyChangeTutorial::Targets{
        t.Cave("the key exchange button", [](UICaveScreen& c) { return &c.ChangeKeyButton(); }),
        t.OnPanel<UIChangeKeyPanel>("the key exchange's first offer",
                                    [](UIChangeKeyPanel& p) { return FirstShown(p.ChangeKeyTabs()); })}));
    // The target is the parent of the navigation panel, not the panel itself, so whatever else
    // that parent holds belongs to it too.
    made.push_back(std::make_unique<NavigationPanelTutorial>(std::vector<TutorialTarget>{
        {"the navigation bar", [ui] { return ui->NavigationPanel().Parent(); }}}));
    // The targets go from the outside in: the bar's button, the row of page tabs, two of the tabs,
    // then two buttons on the Resources page. The row is found as the parent of the Backpack
    // button, so that button has to stay its direct child.
    made.push_back(std::make_unique<InventoryTutorial>(InventoryTutorial::Targets{
        t.NavigationButton("the inventory button", NavigationButtonType::Inventory),
        t.Inventory(
            "the inventory's page tabs",
            [](UIInventoryScreen& s) { return s.CategoryButton(InventoryCategoryType::Backpack).Parent(); }),
        t.Inventory("the backpack tab",
                    [](UIInventoryScreen& s) { return &s.CategoryButton(InventoryCategoryType::Backpack); }),
        t.Inventory("the resources tab",
                    [](UIInventoryScreen& s) { return &s.CategoryButton(InventoryCategoryType::Resources); }),
        t.ResourcesPage("the storage button", [](UIResourcesPanel& p) { return &p.StorageButton(); }),
        t.ResourcesPage("the craft button", [](UIResourcesPanel& p) { return &p.CraftButton(); })}));
    // The second argument is an action, not a finder. It calls Switch only while the tab is
    // closed, so a tab the player has already opened stays as it is.
    made.push_back(std::make_unique<QuickSlotsTabTutorial>(
        t.Cave("the quick slots", [](UICaveScreen& c) { return c.QuickSlotsTab().Parent(); }), [ui] {
            auto* cave = ui->ScreenAs<UICaveScreen>(NavigationButtonType::Cave);
            if (cave != nullptr && !cave->QuickSlotsTab().IsOpen()) {
                cave->QuickSlotsTab().Switch();
            }
        }));
    // Both targets are on the upgrades screen, so neither is found while that screen is missing.
    made.push_back(std::make_unique<RunePanelTutorial>(RunePanelTutorial::Targets{
        t.OnScreen<UIUpgradesScreen>("the rune sockets", NavigationButtonType::Upgrades,
                                     [](UIUpgradesScreen& s) { return &s.RunesPanel(); }),
        t.OnScreen<UIUpgradesScreen>("the combine button", NavigationButtonType::Upgrades,
                                     [](UIUpgradesScreen& s) { return &s.CombineRuneButton(); })}));
    made.push_back(std::make_unique<DepthBarTutorial>(
        t.Cave("the depth bar", [](UICaveScreen& c) { return &c.DepthBar(); })));
    made.push_back(std::make_unique<EyeButtonTutorial>(
        t.Cave("the eye button", [](UICaveScreen& c) { return &c.Eye(); })));
    return made;
}

} // namespace

void TutorialScene::Build(UIManager& uiManager) {
    Engine::Node& layer = uiManager.Tutorials();
    std::set<std::string> present;
    // Only direct children of the layer are compared, and nodes that are not tutorials are passed
    // over.
    for (const auto& child : layer.Children()) {
        if (const auto* tutorial = dynamic_cast<const TutorialBase*>(child.get())) {
            present.insert(tutorial->TutorialId());
        }
    }
    // The whole set is made at each call, so a second call adds nothing and its tutorials are
    // destroyed when the loop ends.
    for (std::unique_ptr<TutorialBase>& tutorial : MakeTutorials(Targets(uiManager))) {
        // The set of ids is not extended inside the loop, so the tutorials from MakeTutorials need
        // ids that differ from each other.
        if (!present.contains(tutorial->TutorialId())) {
            // The layer takes ownership here. The controller's map is not refreshed, so a new
            // tutorial can be started by id only after the next UpdateTutorialList.
            layer.AddChild(std::move(tutorial));
        }
    }
}

} // namespace Brannok::UI
