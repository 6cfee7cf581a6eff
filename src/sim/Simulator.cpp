/*
 * Plays a strategy through a number of game hours, second by second, and records the result. Run
 * alternates visits, in which a SimulatedGame lives and PlayVisit drives it, with closed stretches
 * in which no game exists and the last standing is repeated. Both advance the same counter of
 * seconds, which also sets each new game's start time. The games of one run share a scratch folder
 * and a random source, so progress carries over from visit to visit through the save.
 */
#include "sim/Simulator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "platform/engine/Random.h"
#include "progression/AdGift.h"
#include "progression/BonusBox.h"
#include "progression/ProgressionSystem.h"
#include "sim/CaveScreenOffers.h"
#include "sim/MilestoneWatch.h"
#include "sim/PlayerActions.h"
#include "sim/ScratchFolder.h"
#include "sim/SimulatedGame.h"
#include "sim/SimulatedTutorials.h"
#include "sim/Strategy.h"
#include "sim/UpgradeValues.h"

namespace Brannok {

namespace {

// Mixed into the seed for the cave screen's own random waits, so they draw apart from the game's source.
constexpr std::uint64_t SCREEN_SEED_MIX = 0x9e3779b97f4a7c15ULL;

// The player's standing now, as a report row.
ReportRow RowOf(const GameManager& manager, int minute, bool playing) {
    const PlayerState& player = manager.GameState().PlayerState;
    ReportRow row;
    row.minute = minute;
    row.money = player.Money;
    row.experience = player.Experience;
    row.level = player.CaveLevel;
    // The index counts from 0 and the report from 1, so "C001" is shown as 1.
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

// The cave screen's offers taken the way the strategy takes them; taps pause while a sponsor card plays.
void TakeOffers(SimulatedGame& game, CaveScreenOffers& offers, const Strategy& strategy, float adWatchSeconds,
                float& tapPause) {
    GameManager& manager = game.Manager();
    const PlayerState& player = manager.GameState().PlayerState;
    const auto& done = player.CompletedTutorialsIds;
    const bool explained = std::find(done.begin(), done.end(), "cave_upgrade_tutorial") != done.end();
    // Advances by one second because PlayVisit calls this once per simulated second. It runs
    // whether or not the strategy accepts anything, so the waits pass for every strategy.
    const CaveScreenOffers::Due due = offers.Advance(1.0f, explained, player.CaveStates.size() > 1);
    ProgressionGame& progression = game.Progression().Game();
    if (due.bonusBox && strategy.TakesBonusBoxes()) {
        const SceneData& scene = manager.Content().Scene();
        BonusBox::Collect(progression, scene.BonusBoxMinResourceCount, scene.BonusBoxMaxResourceCount);
    }
    // A running pause means a card is still playing, so a second gift is not taken on top of it.
    // The gift is paid as the card starts; its cost is the taps lost during the pause.
    if (due.gift && strategy.WatchesAdGifts() && tapPause <= 0.0f) {
        tapPause = adWatchSeconds;
        AdGift::Pay(progression, AdGift::Draw(progression));
        offers.GiftTaken();
    }
}

} // namespace

Simulator::Simulator(const GameContent& content, float adWatchSeconds)
    : _content(content), _adWatchSeconds(adWatchSeconds) {}

SimulationReport Simulator::Run(Strategy& strategy, double hours, std::uint64_t seed) const {
    SimulationReport report;
    MilestoneWatch milestones(report);
    // Declared outside the visit loop so that it outlives every game in the run; it is deleted,
    // saves and all, when Run returns.
    const ScratchFolder folder;
    Engine::Random random(seed);
    Engine::Random screenRandom(seed ^ SCREEN_SEED_MIX);
    const long total = std::lround(hours * 3600.0);
    long second = 0;
    // A visit or the gap after it must last at least one whole second, or the counter stands still
    // and the loop does not end.
    for (int visit = 0; second < total; ++visit) {
        const long visitStart = second;
        // Both this end and the next visit's start count from the start of the visit. With visits
        // of 600 seconds every 3600, play fills seconds 0 to 599, the game is closed from 600 to
        // 3599 and the next one starts at 3600.
        const long visitEnd = std::min<double>(total, visitStart + strategy.VisitLength(visit));
        ReportRow closed;
        {
            // The inner block ends the game, and so saves it, before the closed time is counted.
            // The next game starts with a later clock and can see how long the player was away.
            SimulatedGame game(_content, folder.Path(), START_TIME + second, random);
            // The row for minute 0 is added once, before any play; later rows come at the end of a
            // full minute, so one hour gives 61 rows.
            if (second == 0) {
                report.AddRow(RowOf(game.Manager(), 0, true));
            }
            PlayVisit(game, strategy, visit, screenRandom, second, visitEnd, report, milestones);
            closed = RowOf(game.Manager(), 0, false);
        }
        // While the game is closed nothing changes: every minute shows the standing at quit.
        for (const long nextVisit = std::min<double>(total, visitStart + strategy.TimeBetweenVisits());
             second < nextVisit; ++second) {
            // The second numbered 59 completes minute 1, hence the + 1.
            if ((second + 1) % 60 == 0) {
                closed.minute = static_cast<int>((second + 1) / 60);
                report.AddRow(closed);
            }
        }
    }
    return report;
}

void Simulator::PlayVisit(SimulatedGame& game, Strategy& strategy, int visit, Engine::Random& screenRandom,
                          long& second, long end, SimulationReport& report,
                          MilestoneWatch& milestones) const {
    PlayerActions actions(game);
    const float taps = strategy.TapsPerSecond(visit);
    UpgradeValues values(game, taps);
    CaveScreenOffers offers(_content.Scene(), screenRandom);
    // Parts of a tap are saved up from frame to frame: 4 taps a second add 0.133 a frame, so one
    // falls about every 7 or 8 frames. At 45 a second, frames take turns with one and two taps.
    float tapCredit = 0;
    float tapPause = 0;
    // Moves the caller's counter through the reference, so Run goes on where the visit stopped.
    for (; second < end; ++second) {
        // Measured before the decision, so the strategy weighs upgrades by this second's values.
        values.Measure();
        strategy.Decide(actions, values);
        game.Tutorials().Update();
        TakeOffers(game, offers, strategy, _adWatchSeconds, tapPause);
        for (int frame = 0; frame < SimulatedGame::FRAMES_PER_SECOND; ++frame) {
            // During a pause no credit is added but the frames still run, so game time goes on
            // without taps.
            tapCredit += tapPause > 0.0f ? 0.0f : taps / SimulatedGame::FRAMES_PER_SECOND;
            for (; tapCredit >= 1.0f; tapCredit -= 1.0f) {
                game.Tap();
            }
            game.Frame();
        }
        // Lowered after the second's frames, so a pause covers whole seconds: 2.5 falls to 1.5,
        // 0.5 and 0 and blocks taps for three.
        tapPause = std::max(0.0f, tapPause - 1.0f);
        // Checked once a second, so a milestone is timed at the end of the second in which it was
        // reached.
        milestones.Look(game.Manager(), static_cast<double>(second + 1));
        if ((second + 1) % 60 == 0) {
            report.AddRow(RowOf(game.Manager(), static_cast<int>((second + 1) / 60), true));
        }
    }
}

} // namespace Brannok
