/*
 * Registers the "play-tapper" script command and holds the simulated player behind it. Each step
 * picks one action by a fixed priority: tutorial, open panel, return to the cave screen, purchase,
 * tap. Presses and taps are sent as pointer down and up at a point on the screen, with frames run
 * in between so the game can react. A run is bounded by the play time recorded in the player
 * state, not by a wall clock. Milestones are found by comparing the state with what the previous
 * look remembered, and are gathered as text that the command prints at the end.
 */
#include "app/TapperCommands.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>
#include <set>
#include <string>

#include "app/ScriptDriver.h"
#include "content/CaveData.h"
#include "core/GameManager.h"
#include "mining/PickaxeUpgrades.h"
#include "platform/engine/Button.h"
#include "platform/engine/Input.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "ui/UIManager.h"
#include "ui/navigation/UINavigationButton.h"
#include "ui/navigation/UINavigationPanel.h"
#include "ui/panels/UIPanelBase.h"
#include "ui/tutorials/SpotlightTutorial.h"
#include "ui/tutorials/TutorialController.h"
#include "ui/upgrades/UIPickaxeAutoClickUpgradeTab.h"
#include "ui/upgrades/UIPickaxeExperienceUpgradeTab.h"
#include "ui/upgrades/UIPickaxeSpeedUpgradeTab.h"
#include "ui/upgrades/UIPickaxeUpgradeTabBase.h"
#include "ui/upgrades/UIPickaxeWealthUpgradeTab.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"

namespace Brannok {

namespace {

using UI::NavigationButtonType;

// The pointer the tapper's mouse uses.
constexpr int POINTER = 0;
// Seconds between two looks at whether a level-up or an upgrade can be paid.
constexpr double DECISION_INTERVAL = 1.0;

// A play time for the milestone lines: "12 min 05 s".
std::string PlayTimeText(double seconds) {
    char text[32];
    // The casts drop the fraction: 725.9 becomes 725, printed as "12 min 05 s". Minutes do not
    // roll over into hours, so 3725 gives "62 min 05 s".
    std::snprintf(text, sizeof text, "%d min %02d s", static_cast<int>(seconds) / 60,
                  static_cast<int>(seconds) % 60);
    return text;
}

// The whole text has to be consumed, so "3x" is refused although it starts with a number. Zero and
// negative values are refused too, which matters for the tap rate because it becomes a divisor.
double ParsePositive(const std::string& text, const char* what) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        throw ScriptDriver::Failure(std::string("bad ") + what + " \"" + text + "\"");
    }
    return value;
}

// The first node named so below the node that is shown and takes a click now.
Engine::Node* FindClickable(Engine::Node& node, const std::string& name) {
    // Searches depth first and skips a hidden child together with its whole subtree. The starting
    // node itself is not tested.
    for (const auto& child : node.Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        const auto* button = dynamic_cast<const Engine::Button*>(child.get());
        // A node with the right name that is no button, or cannot be pressed now, does not end the
        // search; its own children are tried next.
        if (child->Name() == name && button != nullptr && button->IsInteractableNow() &&
            child->EffectiveInteractable()) {
            return child.get();
        }
        if (Engine::Node* found = FindClickable(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

class RealTapper {
public:
    // The rate has to be above zero because it is inverted here: 3 taps per second give an
    // interval of about 0.333 s.
    RealTapper(Engine::Runtime& runtime, UIManager& ui, GameManager& game, double tapsPerSecond)
        : _runtime(runtime), _ui(ui), _game(game), _tapInterval(1.0 / tapsPerSecond) {}

    // Plays until the play time has grown by the seconds; the milestone lines.
    std::string Play(double seconds) {
        // The end is counted from the play time already on record, so a second run in the same
        // session also plays its full length. It is tested only between steps, so the last step
        // may run past it.
        const double end = PlayTime() + seconds;
        // Starting from the present level keeps caves opened before this run out of the report.
        _highestLevel = Player().CaveLevel;
        while (PlayTime() < end) {
            Step();
        }
        // Step notes changes before it acts, so what the last step brought about is picked up
        // here.
        Note();
        return _lines;
    }

private:
    PlayerState& Player() const { return _game.GameState().PlayerState; }
    double PlayTime() const { return Player().PlaytimeSeconds; }

    // One move: follow the tutorial, deal with a panel, get back to the cave, open a cave, buy, or tap.
    void Step() {
        // A change made by one step is noted at the start of the next, so its time stamp can be
        // late by the waits inside that step.
        Note();
        TutorialController& tutorials = TutorialController::Ensure();
        if (tutorials.TutorialPlaying) {
            FollowTutorial(tutorials);
        } else if (UI::UIPanelBase* panel = _ui.TopmostOpenPanel()) {
            DealWith(*panel);
        } else if (_ui.NavigationPanel().CurrentSelectedNavigationButton != NavigationButtonType::Cave) {
            Press(&NavigationButton(NavigationButtonType::Cave));
        } else if (PlayTime() >= _nextDecision && Decide()) {
            // The purchase used up this step. When Decide declines, control falls through to the
            // tap below, so looking for a purchase costs no tap.
            return;
        } else {
            TapBlock();
        }
    }

    // A spotlight waits for a press of what it frames (or a tap anywhere): press its middle. Other
    // tutorials only slide things in, and the player taps on.
    void FollowTutorial(TutorialController& tutorials) {
        // The cast gives null both for another kind of tutorial and when there is no current
        // tutorial; tapping goes on in either case.
        auto* spotlight = dynamic_cast<UI::SpotlightTutorial*>(tutorials.CurrentTutorial());
        if (spotlight == nullptr) {
            TapBlock();
            return;
        }
        // The highlight's rectangle is read straight after this, and the press has to land where
        // the highlight is now.
        _runtime.LayoutTree();
        // PressAt skips the Clickable test that Press makes, so the middle of the frame is pressed
        // whatever the highlight node's own state.
        PressAt(spotlight->Highlight().WorldRect().Center());
    }

    // The daily reward is taken; any other panel is closed.
    void DealWith(UI::UIPanelBase& panel) {
        // The take button is tried first, so a panel that offers both has its reward taken before
        // it is closed. One press is made per step, and the next step looks at the panel afresh.
        if (Engine::Node* take = FindClickable(panel, "TakeButton")) {
            Press(take);
        } else if (Engine::Node* close = FindClickable(panel, "CloseButton")) {
            Press(close);
        } else {
            Press(&panel.Backdrop());
        }
    }

    // Once a second: the next cave when it is paid for, else the cheapest pickaxe level.
    bool Decide() {
        // The next look is scheduled before anything is tried, so a failed look also waits: one at
        // play time 100 allows the next at 101.
        _nextDecision = PlayTime() + DECISION_INTERVAL;
        // The short circuit means that a level-up rules out a pickaxe purchase in the same look.
        return LevelUp() || BuyCheapest();
    }

    // Returns false without pressing anything when no further cave exists, the experience is short
    // or the list button cannot be pressed. With 5 caves, level 5 already counts as the last.
    bool LevelUp() {
        const bool lastCave = Player().CaveLevel >= static_cast<int>(_game.Caves().size());
        Engine::Node* caves = _runtime.Root().FindDeep("CavesButton");
        if (lastCave || Player().Experience < _game.GetExperienceCountToNextLevel() || !Clickable(caves)) {
            return false;
        }
        // Press runs frames and then waits the reaction time, so the list can open before the
        // unlock button is looked up.
        Press(caves);
        if (Engine::Node* unlock = _runtime.Root().FindDeep("UnlockButton"); Clickable(unlock)) {
            Press(unlock); // selecting the new cave closes the list
        }
        // True even when no unlock button could be pressed, because the press on the list button
        // has already used the step.
        return true;
    }

    // The comparison is strict, so among equal prices the track listed first wins: Speed at 50,
    // Wealth at 40 and Experience at 40 give Wealth. The result is empty when nothing can be
    // bought.
    std::optional<PickaxeTrack> CheapestAffordable() const {
        const PickaxeUpgrades upgrades(_game);
        std::optional<PickaxeTrack> cheapest;
        int lowest = std::numeric_limits<int>::max();
        for (PickaxeTrack track :
             {PickaxeTrack::Speed, PickaxeTrack::Wealth, PickaxeTrack::Experience, PickaxeTrack::AutoClick}) {
            if (upgrades.CanBuy(track) && upgrades.Price(track) < lowest) {
                lowest = upgrades.Price(track);
                cheapest = track;
            }
        }
        return cheapest;
    }

    // Affordability is tested before the cave screen is left, so the trip to the upgrades screen
    // is made only when there is something to buy.
    bool BuyCheapest() {
        Engine::Button& upgradesButton = NavigationButton(NavigationButtonType::Upgrades);
        if (!CheapestAffordable() || !Clickable(&upgradesButton)) {
            return false;
        }
        Press(&upgradesButton);
        Wait(TapperStrategy::SCREEN_SHOW);
        // The choice is made again after each press because a purchase changes both the money left
        // and the price of that track.
        for (std::optional<PickaxeTrack> track = CheapestAffordable(); track; track = CheapestAffordable()) {
            UI::UIPickaxeUpgradeTabBase* tab = Tab(*track);
            // Leaving the loop on any refusal matters: the same track would otherwise be chosen
            // again with nothing changed.
            if (tab == nullptr || !ScrollIntoView(*tab) || !Press(&tab->UpgradeButton())) {
                break;
            }
        }
        Press(&NavigationButton(NavigationButtonType::Cave));
        return true;
    }

    // Finds a tab by its class, not by its name or position, so the tabs may be reordered freely.
    // Null means that the screen, its row or a tab of that class is absent, and it ends the buying
    // loop.
    UI::UIPickaxeUpgradeTabBase* Tab(PickaxeTrack track) const {
        Engine::Node* row = _runtime.Root().FindDeep("UpgradesScreen");
        row = row != nullptr ? row->FindDeep("Tabs") : nullptr;
        if (row == nullptr) {
            return nullptr;
        }
        for (const auto& child : row->Children()) {
            Engine::Node* node = child.get();
            const bool found =
                (track == PickaxeTrack::Speed && dynamic_cast<UI::UIPickaxeSpeedUpgradeTab*>(node)) ||
                (track == PickaxeTrack::Wealth && dynamic_cast<UI::UIPickaxeWealthUpgradeTab*>(node)) ||
                (track == PickaxeTrack::Experience &&
                 dynamic_cast<UI::UIPickaxeExperienceUpgradeTab*>(node)) ||
                (track == PickaxeTrack::AutoClick && dynamic_cast<UI::UIPickaxeAutoClickUpgradeTab*>(node));
            if (found) {
                // One of the casts above has matched, so the node is known to be an upgrade tab
                // and needs no further check.
                return static_cast<UI::UIPickaxeUpgradeTabBase*>(node);
            }
        }
        return nullptr;
    }

    // The tabs sit in a sideways scroll: the screen's arrows bring a tab out of view into it.
    bool ScrollIntoView(UI::UIPickaxeUpgradeTabBase& tab) {
        // Runs only after Tab has found a tab on the upgrades screen, so the screen lookup is used
        // without a null test.
        Engine::Node* view = _runtime.Root().FindDeep("UpgradesScreen")->FindDeep("ScrollRect");
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Laid out anew in each round, because an arrow press moves the tabs and the
            // rectangles below must reflect that.
            _runtime.LayoutTree();
            const Engine::Rect shown = view->WorldRect();
            const Engine::Vec2 centre = tab.UpgradeButton().WorldRect().Center();
            // Only the middle of the upgrade button has to be inside, since that is the point
            // Press aims at. With a view from 100 to 400, a middle at 390 is in view and one at
            // exactly 400 is not.
            if (centre.x > shown.x && centre.x < shown.x + shown.width) {
                return true;
            }
            // In the same view a middle at 450 calls for the next arrow and one at 60 for the
            // previous arrow.
            const bool right = centre.x >= shown.x + shown.width;
            Press(_runtime.Root().FindDeep("UpgradesScreen")->FindDeep(right ? "NextButton" : "PrevButton"));
        }
        return false;
    }

    Engine::Button& NavigationButton(NavigationButtonType type) const {
        return _ui.NavigationPanel().Button(type);
    }

    // Accepts null and answers false. A node that is no button, such as a panel's backdrop, is
    // judged by its visibility and inherited interactability alone.
    static bool Clickable(Engine::Node* node) {
        const auto* button = dynamic_cast<const Engine::Button*>(node);
        return node != nullptr && node->ActiveInHierarchy() && node->EffectiveInteractable() &&
               (button == nullptr || button->IsInteractableNow());
    }

    // Presses the node's middle through the input, then takes the player's reaction time.
    bool Press(Engine::Node* node) {
        // A refused press still spends the reaction time. This keeps time moving in Play, which
        // loops until the play time has grown. The result tells only whether the node could be
        // pressed, not what the press achieved.
        if (!Clickable(node)) {
            Wait(TapperStrategy::REACTION);
            return false;
        }
        _runtime.LayoutTree();
        PressAt(node->WorldRect().Center());
        return true;
    }

    // Down and up are each followed by a frame of their own, so the game sees a held pointer
    // before it sees the release.
    void PressAt(Engine::Vec2 at) {
        _runtime.GetInput().PointerDown(POINTER, at);
        _runtime.AdvanceFrames(1);
        _runtime.GetInput().PointerUp(POINTER, at);
        _runtime.AdvanceFrames(1);
        Wait(TapperStrategy::REACTION);
    }

    // One tap on the block, then the rest until the next tap is due.
    void TapBlock() {
        Engine::Node* area = _runtime.Root().FindDeep("BlockImage");
        if (area == nullptr || !area->ActiveInHierarchy()) {
            // Waiting one interval keeps time moving while there is no block to tap.
            Wait(_tapInterval);
            return;
        }
        const double start = _runtime.Time();
        _runtime.LayoutTree();
        const Engine::Vec2 at = area->WorldPivot();
        _runtime.GetInput().PointerDown(POINTER, at);
        _runtime.AdvanceFrames(1);
        _runtime.GetInput().PointerUp(POINTER, at);
        _runtime.AdvanceFrames(1);
        // The two frames of the tap count towards the interval. At 3 taps per second, if they took
        // 0.033 s, the wait is about 0.3 s; if they took longer than the interval, the wait is
        // negative and Wait ignores it.
        Wait(_tapInterval - (_runtime.Time() - start));
    }

    void Wait(double seconds) {
        if (seconds > 0) {
            ScriptDriver::Advance(_runtime, seconds);
        }
    }

    // Writes the milestones reached and the tutorials started or ended since the last look.
    void Note() {
        // Reports each level passed since the last look, even several at once: from 1 to 3 it
        // writes "first level-up", "cave 2 opened" and "cave 3 opened".
        for (int level = _highestLevel + 1; level <= Player().CaveLevel; ++level) {
            if (level == 2) {
                Line("first level-up");
            }
            Line("cave " + std::to_string(level) + " opened");
        }
        // Keeps the highest level seen, so if the level falls from 4 to 1 and climbs again, caves
        // 2 to 4 are not reported twice.
        _highestLevel = std::max<int>(_highestLevel, Player().CaveLevel);
        const TutorialController& tutorials = TutorialController::Ensure();
        const TutorialBase* playing = tutorials.TutorialPlaying ? tutorials.CurrentTutorial() : nullptr;
        // Tutorials are compared by address. When one follows another directly, the end of the old
        // one is written before the start of the new one. The remembered tutorial is still asked
        // for its id here, so it has to exist after it has ended.
        if (playing != _playing) {
            if (_playing != nullptr) {
                Line("tutorial " + _playing->TutorialId() + " ended");
            }
            if (playing != nullptr) {
                Line("tutorial " + playing->TutorialId() + " started");
            }
            _playing = playing;
        }
    }

    void Line(const std::string& milestone) {
        char time[16];
        // Padded to nine characters so that the times line up: 725.3 is written with four spaces
        // before it.
        std::snprintf(time, sizeof time, "%9.1f", PlayTime());
        _lines += std::string(time) + " s  " + PlayTimeText(PlayTime()) + "  " + milestone + "\n";
    }

    Engine::Runtime& _runtime;
    UIManager& _ui;
    GameManager& _game;
    double _tapInterval;
    // Play time before which no purchase is considered; 0 lets the first free step on the cave
    // screen look at once.
    double _nextDecision = 0;
    int _highestLevel = 1;
    // The tutorial seen playing at the last look, or null; not owned.
    const TutorialBase* _playing = nullptr;
    std::string _lines;
};

} // namespace

void TapperCommands::Register(ScriptDriver& driver, UIManager& uiManager, GameManager& gameManager) {
    driver.RegisterInputCommand(
        "play-tapper", [&driver, &uiManager, &gameManager](const ScriptDriver::Command& c) {
            ScriptDriver::Need(c, 1, "play-tapper MINUTES [TAPS_PER_SECOND]");
            const double minutes = ParsePositive(c.args[0], "minutes");
            const double taps = c.args.size() > 1 ? ParsePositive(c.args[1], "taps per second") : 3.0;
            // Each command builds a new player, so no milestones, purchase time or remembered
            // tutorial carry over from an earlier run.
            RealTapper tapper(driver.GetRuntime(), uiManager, gameManager, taps);
            // The milestones go to the driver's output, which is why the reply returned below is
            // empty.
            driver.Out() << tapper.Play(minutes * 60.0);
            return std::string();
        });
}

} // namespace Brannok
