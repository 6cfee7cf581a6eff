/*
 * Plays the run as a chain of visits that share one save folder and one count of elapsed seconds.
 * Run opens a game for each visit, hands it to PlayVisit, and fills the time until the next visit
 * with copies of the standing at quit. PlayVisit lets the strategy decide at most once a second,
 * then steps the frames, where TakeOffers comes first because it can make the player busy before
 * taps are worked out. The second counter passes by reference through the visit, so game time, the
 * trusted clock's start and the report's minutes stay in step.
 */
#include "sim/Simulator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/GameContent.h"
#include "content/RebirthUpgrade.h"
#include "core/GameManager.h"
#include "platform/engine/Random.h"
#include "progression/AdGift.h"
#include "progression/BonusBox.h"
#include "progression/CaveScreenTimers.h"
#include "progression/ProgressionSystem.h"
#include "sim/MilestoneWatch.h"
#include "sim/PlayerActions.h"
#include "sim/ScratchFolder.h"
#include "sim/SimulatedGame.h"
#include "sim/SimulatedScreen.h"
#include "sim/SimulatedTutorials.h"
#include "sim/Strategy.h"
#include "sim/UpgradeValues.h"

namespace Brannok {

namespace {

// Mixed into the seed for the cave screen's own random waits, so they draw apart from the game's source.
constexpr std::uint64_t SCREEN_SEED_MIX = 0x9e3779b97f4a7c15ULL;
// Seconds of one simulated frame.
constexpr float FRAME = 1.0f / SimulatedGame::FRAMES_PER_SECOND;

// The player's standing now, as a report row.
ReportRow RowOf(const GameManager& manager, int minute, bool playing) {
    const PlayerState& player = manager.GameState().PlayerState;
    ReportRow row;
    row.minute = minute;
    row.money = player.Money;
    row.experience = player.Experience;
    row.level = player.CaveLevel;
    row.cave = manager.Content().CaveIndex(player.CurrentCave) + 1;
    row.damageLevel = player.PickaxeState->DamageLevel;
    row.wealthLevel = player.PickaxeState->WealthLevel;
    row.experienceLevel = player.PickaxeState->ExperienceLevel;
    row.autoClickLevel = player.PickaxeState->AutoClickLevel;
    row.rebirths = player.Stats.RebirthCount;
    row.storageLevel = player.StorageState.Level;
    row.playing = playing;
    return row;
}

bool Completed(const PlayerState& player, const char* tutorial) {
    const auto& done = player.CompletedTutorialsIds;
    return std::find(done.begin(), done.end(), tutorial) != done.end();
}

// The held-touch hits a second (with their damage factor) beat the taps: the player holds the block.
bool HoldingIsStronger(const GameManager& manager, float tapsPerSecond) {
    const RebirthUpgrade* speed = manager.Content().FindRebirthUpgrade("hold_click_speed");
    const RebirthUpgrade* damage = manager.Content().FindRebirthUpgrade("hold_click_damage");
    int speedLevel = 0;
    int damageLevel = 0;
    // An upgrade the player does not own has no entry here, so its level stays 0.
    for (const RebirthUpgradeState& state : manager.GameState().PlayerState.RebirthUpgradeStates) {
        speedLevel = state.Id == "hold_click_speed" ? state.Level.Value() : speedLevel;
        damageLevel = state.Id == "hold_click_damage" ? state.Level.Value() : damageLevel;
    }
    // Without a speed level there are no held hits to compare, whatever the damage level is.
    if (speed == nullptr || speedLevel <= 0) {
        return false;
    }
    // With a speed Value of 60 at level 5 and a damage Value of 10 at level 2, holding gives 5
    // hits a second times 1.2, which is 6 and beats 3 taps. A tie goes to tapping.
    const double perSecond = speed->Value * speedLevel / 60.0;
    const double factor = 1.0 + (damage != nullptr ? damage->Value * damageLevel / 100.0 : 0.0);
    return perSecond * factor > tapsPerSecond;
}

} // namespace

Simulator::Simulator(const GameContent& content, float adWatchSeconds)
    : _content(content), _adWatchSeconds(adWatchSeconds) {}

SimulationReport Simulator::Run(Strategy& strategy, double hours, std::uint64_t seed) const {
    SimulationReport report;
    MilestoneWatch milestones(report);
    // Lives as long as the run, not the visit: the save one game leaves on closing is what the
    // next one loads.
    const ScratchFolder folder;
    Engine::Random random(seed);
    // Declared outside the loop like the game's source, so later visits carry on both random
    // sequences instead of repeating the first visit's waits.
    Engine::Random screenRandom(seed ^ SCREEN_SEED_MIX);
    const long total = std::lround(hours * 3600.0);
    long second = 0;
    for (int visit = 0; second < total; ++visit) {
        // Both the end of this visit and the start of the next are measured from here. A visit
        // longer than the time between visits is followed by the next at once.
        const long visitStart = second;
        // The smaller value is picked as a double before it becomes a long, so WHOLE_RUN is cut to
        // the run's length first.
        const long visitEnd = std::min<double>(total, visitStart + strategy.VisitLength(visit));
        // Outlives the block below, whose end destroys the game and so saves it; the standing must
        // be copied out before that.
        ReportRow closed;
        {
            SimulatedGame game(_content, folder.Path(), START_TIME + second, random);
            // The extra row for minute 0 shows the start before any play; the later rows come at
            // full minutes.
            if (second == 0) {
                report.AddRow(RowOf(game.Manager(), 0, true));
            }
            PlayVisit(game, strategy, visit, screenRandom, second, visitEnd, report, milestones);
            closed = RowOf(game.Manager(), 0, false);
        }
        // While the game is closed nothing changes: every minute shows the standing at quit.
        for (const long nextVisit = std::min<double>(total, visitStart + strategy.TimeBetweenVisits());
             second < nextVisit; ++second) {
            // Second 59 ends minute 1, hence the added one. PlayVisit uses the same test, so no
            // minute is missed or doubled where a visit hands over to the pause.
            if ((second + 1) % 60 == 0) {
                closed.minute = static_cast<int>((second + 1) / 60);
                report.AddRow(closed);
            }
        }
    }
    return report;
}

void Simulator::TakeOffers(SimulatedGame& game, const Strategy& strategy, CaveScreenTimers& timers) const {
    GameManager& manager = game.Manager();
    const PlayerState& player = manager.GameState().PlayerState;
    const SceneData& scene = _content.Scene();
    const CaveScreenTimers::Waits waits{scene.TimeToShowGift, scene.TimeToShowBonusBoxMin,
                                        scene.TimeToShowBonusBoxMax};
    // The cave screen runs its clocks only while it is shown, as the game's does.
    const CaveScreenTimers::Due due =
        game.Screen().IsCaveScreenShown()
            ? timers.Advance(FRAME, waits, Completed(player, "cave_upgrade_tutorial"),
                             player.CaveStates.size() > 1)
            : CaveScreenTimers::Due{};
    // Read once for both offers, so box and gift can be taken in the same frame; Busy then puts
    // their times one after the other.
    const bool free = !game.Screen().IsBusy() && !game.Tutorials().BlocksTaps();
    const PlayerPace pace = strategy.Pace();
    ProgressionGame& progression = game.Progression().Game();
    // The due flag belongs to this frame alone: a box that falls due while the player is occupied
    // is not remembered here. The gift below is asked of the timers instead, so it can wait for a
    // free frame.
    if (due.bonusBox && free && strategy.TakesBonusBoxes()) {
        BonusBox::Collect(progression, scene.BonusBoxMinResourceCount, scene.BonusBoxMaxResourceCount);
        game.Screen().Busy(pace.press, false);
    }
    if (timers.HaveGift() && free && strategy.WatchesAdGifts()) {
        // The gift's button, its panel's watch button and the sponsor card to its end.
        AdGift::Pay(progression, AdGift::Draw(progression));
        timers.GiftTaken();
        game.Screen().Busy(2 * pace.press + _adWatchSeconds, false);
    }
}

void Simulator::PlayVisit(SimulatedGame& game, Strategy& strategy, int visit, Engine::Random& screenRandom,
                          long& second, long end, SimulationReport& report,
                          MilestoneWatch& milestones) const {
    const float taps = strategy.TapsPerSecond(visit);
    PlayerActions actions(game, strategy.Pace(), taps);
    // Listens to this game's manager, so it must not outlive the game; as a local of the visit it
    // is gone before Run closes it.
    UpgradeValues values(game, taps);
    CaveScreenTimers timers(screenRandom);
    const SceneData& scene = _content.Scene();
    timers.Start({scene.TimeToShowGift, scene.TimeToShowBonusBoxMin, scene.TimeToShowBonusBoxMax});
    SimulatedScreen& screen = game.Screen();
    SimulatedTutorials& tutorials = game.Tutorials();
    // Fraction of a tap saved up between frames. At 3 taps a second each free frame adds 0.05, so
    // a tap falls about every 20 frames.
    float tapCredit = 0;
    for (; second < end; ++second) {
        // Runs every second, even when the player is busy, because the blend in Measure takes each
        // call as one second of income.
        values.Measure();
        if (!screen.IsBusy() && !tutorials.BlocksTaps()) {
            actions.BeginMoves();
            strategy.Decide(actions, values);
        }
        for (int frame = 0; frame < SimulatedGame::FRAMES_PER_SECOND; ++frame) {
            TakeOffers(game, strategy, timers);
            // Worked out afresh each frame, since an offer, a tutorial or the strategy's moves may
            // have taken the player away. Unlike the check before Decide, tapping also needs the
            // cave screen to be shown.
            const bool free = !screen.IsBusy() && !tutorials.BlocksTaps() && screen.IsCaveScreenShown();
            const bool hold = free && strategy.HoldsWhenStronger() && HoldingIsStronger(game.Manager(), taps);
            if (hold) {
                game.Hold();
            } else {
                // Also lets go when the player is called away in the middle of a hold, not just
                // when tapping is stronger.
                game.Release();
                tapCredit += free ? taps * FRAME : 0.0f;
                // A loop, because a rate above 60 taps a second earns more than one tap in a
                // frame. The remainder carries over.
                for (; tapCredit >= 1.0f; tapCredit -= 1.0f) {
                    game.Tap();
                }
            }
            game.Frame();
        }
        milestones.Look(game.Manager(), static_cast<double>(second + 1));
        if ((second + 1) % 60 == 0) {
            report.AddRow(RowOf(game.Manager(), static_cast<int>((second + 1) / 60), true));
        }
    }
    // The last frame may have left the block held, and the game is about to be closed and saved.
    game.Release();
}

} // namespace Brannok
