#include "sim/SimulatedTutorials.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "content/GameContent.h"
#include "content/ItemData.h"
#include "core/GameManager.h"
#include "platform/engine/Runtime.h"
#include "progression/CaveTasks.h"

namespace Brannok {

namespace {

// One tutorial as a player presses through it: seconds from its start until the player is back at the
// block (closing the panel it opened or going back to the cave screen included), whether it stops the
// taps (a spotlight) and whether it leads to another screen.
struct TutorialTime {
    std::string_view id;
    double seconds;
    bool blocksTaps;
    bool leavesCave;
};

// Measured with the script driver's play-tapper on the real game (0.6 s a press), rounded to a tenth;
// the last ones, which that player never meets, are timed from their scripts the same way.
constexpr std::array<TutorialTime, 19> TIMES = {{
    {"top_panel_tutorial", 1.0, false, false},     {"main_buttons_tutorial", 1.0, false, false},
    {"key_panel_tutorial", 7.0, true, false},      {"navigation_panel_tutorial", 0.7, false, false},
    {"inventory_tutorial", 13.4, true, true},      {"upgrades_tutorial", 6.3, true, true},
    {"tasks_tutorial", 5.8, true, false},          {"eye_button_tutorial", 3.8, true, false},
    {"cave_upgrade_tutorial", 8.9, true, false},   {"shop_tutorial", 6.3, true, true},
    {"change_key_tutorial", 6.4, true, false},     {"quick_slots_tab_tutorial", 3.2, true, false},
    {"rune_panel_tutorial", 7.6, true, true},      {"rebirth_tutorial", 5.0, true, true},
    {"depth_bar_tutorial", 3.8, true, false},      {"game_shop_tutorial", 2.5, true, true},
    {"resources_panel_tutorial", 2.5, true, true}, {"recycling_panel_tutorial", 2.5, true, true},
    {"geode_panel_tutorial", 2.5, true, true},
}};

// A tutorial missing from the table: a short spotlight.
constexpr TutorialTime OTHER{"", 3.0, true, false};

const TutorialTime& TimeOf(std::string_view id) {
    const auto found =
        std::find_if(TIMES.begin(), TIMES.end(), [&](const TutorialTime& t) { return t.id == id; });
    return found != TIMES.end() ? *found : OTHER;
}

bool Holds(const GameManager& manager, ItemType type) {
    const auto& items = manager.GameState().PlayerState.Items;
    return std::any_of(items.begin(), items.end(), [&](const ItemState& stack) {
        const ItemData* item = manager.Content().FindItem(stack.Id);
        return item != nullptr && item->ItemType == type;
    });
}

} // namespace

SimulatedTutorials::SimulatedTutorials(GameManager& gameManager, CaveTasks& tasks,
                                       const Engine::Runtime& runtime)
    : _gameManager(gameManager), _tasks(tasks), _runtime(runtime) {}

bool SimulatedTutorials::IsCompleted(const std::string& id) const {
    const auto& done = _gameManager.GameState().PlayerState.CompletedTutorialsIds;
    return std::find(done.begin(), done.end(), id) != done.end();
}

bool SimulatedTutorials::Start(const std::string& id) {
    if (IsPlaying() || IsCompleted(id)) {
        return false;
    }
    const TutorialTime& time = TimeOf(id);
    _playing = id;
    _until = _runtime.Time() + time.seconds;
    _blocksTaps = time.blocksTaps;
    _leavesCave = time.leavesCave;
    return true;
}

void SimulatedTutorials::Complete() {
    const std::string id = _playing;
    _playing.clear();
    _gameManager.OnTutorialCompleted(id);
    if (id == "tasks_tutorial") {
        _tasks.DrawMissingCaveTasks();
        _gameManager.SaveGame();
    }
}

void SimulatedTutorials::Update(bool onCaveScreen) {
    if (IsPlaying() && _runtime.Time() >= _until) {
        Complete();
    }
    if (IsPlaying()) {
        return;
    }
    // The first key's tutorial leads on to the navigation bar and the inventory.
    if (IsCompleted("key_panel_tutorial") && Start("navigation_panel_tutorial")) {
        return;
    }
    if (IsCompleted("navigation_panel_tutorial") && Start("inventory_tutorial")) {
        return;
    }
    if (!onCaveScreen) {
        return;
    }
    const PlayerState& player = _gameManager.GameState().PlayerState;
    if ((player.Stats.RebirthCount >= 1 && Start("depth_bar_tutorial")) ||
        (IsCompleted("tasks_tutorial") && Start("eye_button_tutorial"))) {
        return;
    }
    if (Holds(_gameManager, ItemType::Dynamite)) {
        Start("quick_slots_tab_tutorial");
    }
}

void SimulatedTutorials::OpenPage(Page page) {
    switch (page) {
    case Page::Upgrades:
        if (Holds(_gameManager, ItemType::Rune)) {
            Start("rune_panel_tutorial");
        }
        return;
    case Page::Shop:
        Start("game_shop_tutorial");
        return;
    case Page::Inventory:
        if (!Start("resources_panel_tutorial") && !Start("recycling_panel_tutorial")) {
            Start("geode_panel_tutorial");
        }
        return;
    }
}

} // namespace Brannok
