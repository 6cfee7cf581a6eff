/*
 * Checks the cave screen's feedback (flying cubes and gems, effects, sounds and shakes) through
 * the object pools that carry it. Each test builds its own scene, sets feedback off through the
 * cave controller or UIFeedback, advances game time and counts the pool objects in use, free or
 * created. Some also compare the player's state, because a full pool may drop a flight but must
 * not drop a reward. Sound and graphics quality belong to a scene's game state, while reduced
 * motion is a static setting that outlives the scene, so a test that turns it on has to turn it
 * off again.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "core/helpers/AudioShot.h"
#include "mining/BlockBase.h"
#include "mining/blocks/BlockKinds.h"
#include "mining/blocks/BreakAnimationBlock.h"
#include "platform/engine/Image.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Random.h"
#include "ui/MotionSettings.h"
#include "ui/cave/UIMoneyTab.h"
#include "ui/effects/CaveFeelScene.h"
#include "ui/navigation/UINavigationPanel.h"
#include "ui/widgets/FlyingTextController.h"
#include "ui/widgets/RedGemParticle.h"

namespace Brannok {
namespace {

using Testing::CaveFeelScene;

// Adds up the units of all stacks, so a payout can be checked without knowing which resource
// dropped.
int Resources(const GameManager& manager) {
    int count = 0;
    for (const ResourceItemState& stack : manager.GameState().PlayerState.ResourceItems) {
        count += stack.Count;
    }
    return count;
}

int InUse(const CaveFeelScene& scene, PoolName name) {
    return static_cast<int>(scene.Pool(name).InUse().size());
}

// Reads the limit from the game's content, so the tests follow the data. The lookup is not checked
// for null: the pool must be configured.
int MaxCount(const CaveFeelScene& scene, PoolName name) {
    return scene.manager().Content().Feedback().FindPool(name)->MaxCount;
}

// The flight target in world coordinates, taken from the icon's pivot.
Engine::Vec2 InventoryIcon(const CaveFeelScene& scene) {
    return scene.harness.ui->NavigationPanel().InventoryIcon().WorldPivot();
}

TEST(CaveFeel, DynamiteThroughTenBlocksFliesAtMostTheCapAndStillPaysEveryBlock) {
    CaveFeelScene scene;
    // With four cubes allowed and ten blocks broken, six breaks find no cube to fly.
    scene.feedback().AddPool({PoolName::BreakBlockCube, 4, PoolReuse::Skip});
    scene.feedback().AddPool({PoolName::RedGemParticle, 2, PoolReuse::Skip});
    PlayerState& player = scene.manager().GameState().PlayerState;
    // Later rounds need the cubes of the earlier ones back: thirty blocks in all, and still only
    // four cubes made.
    for (int round = 0; round < 3; ++round) {
        const int destroyed = player.Stats.BlockDestroyed;
        const int resources = Resources(scene.manager());
        scene.controller().UseDynamite(10);
        EXPECT_EQ(player.Stats.BlockDestroyed, destroyed + 10);
        // Every block of the first cave gives a resource, flown or not.
        EXPECT_EQ(Resources(scene.manager()), resources + 10);
        // Ten breaks exceed the limit, so the cube count is exact; gems are only held to their
        // upper limit.
        EXPECT_EQ(InUse(scene, PoolName::BreakBlockCube), 4);
        EXPECT_LE(InUse(scene, PoolName::RedGemParticle), 2);
        // Longer than the roughly one second a cube needs to burst and fly, so all of them are
        // back before the next round.
        scene.Advance(1.1);
        EXPECT_EQ(InUse(scene, PoolName::BreakBlockCube), 0);
    }
    EXPECT_EQ(scene.Pool(PoolName::BreakBlockCube).CreatedCount(), 4);
    EXPECT_LE(scene.Pool(PoolName::RedGemParticle).CreatedCount(), 2);
}

TEST(CaveFeel, DynamiteWithTheGamesPoolsFliesACubePerBlockAndPlaysItsBlasts) {
    CaveFeelScene scene;
    scene.controller().UseDynamite(10);
    // Started by hand beside the controller call; the count of one below expects just this blast.
    scene.feedback().PlayEffect(PoolName::DynamiteVFX);
    // Early enough that none of the ten cubes has landed yet.
    scene.Advance(0.3);
    EXPECT_EQ(InUse(scene, PoolName::BreakBlockCube), 10);
    EXPECT_EQ(InUse(scene, PoolName::DynamiteVFX), 1);
    scene.Shot("dynamite");
    scene.Advance(0.4);
    scene.Shot("dynamite_cubes");
    scene.Advance(1);
    EXPECT_EQ(InUse(scene, PoolName::DynamiteVFX), 0);
    // A finished effect stays in the pool as a free object, ready to be used again.
    EXPECT_EQ(scene.Pool(PoolName::DynamiteVFX).FreeCount(), 1);
}

TEST(CaveFeel, ACubeBurstsThenFliesForOneSecondAndLandsWithABouleAndTheInventoryShake) {
    CaveFeelScene scene;
    int landed = 0;
    auto& icon = scene.harness.ui->NavigationPanel().InventoryIcon();
    ASSERT_TRUE(scene.feedback().FlyCube({0.5f, 0.4f, 0.3f, 1}, {0, 0}, InventoryIcon(scene),
                                         scene.harness.ui->GetFlyingItemsParent(3), [&] {
                                             ++landed;
                                             // The shake is started by this landing callback, so
                                             // the scale check further down also depends on its
                                             // having run.
                                             scene.harness.ui->NavigationPanel().InventoryButtonShake();
                                         }));
    // Together with the 0.1 s step below, this pins the landing to between 0.95 and 1.05 s after
    // the start.
    scene.Advance(0.95);
    EXPECT_EQ(landed, 0);
    EXPECT_EQ(InUse(scene, PoolName::BreakBlockCube), 1);
    // Cleared just before the landing, so that a boule found afterwards was played by it.
    scene.harness.sounds.clear();
    scene.Advance(0.1);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(InUse(scene, PoolName::BreakBlockCube), 0);
    EXPECT_NE(std::find(scene.harness.sounds.begin(), scene.harness.sounds.end(), "boule"),
              scene.harness.sounds.end());
    EXPECT_NE(icon.Scale, (Engine::Vec2{1, 1})); // shaking
    // The shake is short: 0.2 s later the icon is back at its resting scale.
    scene.Advance(0.2);
    EXPECT_EQ(icon.Scale, (Engine::Vec2{1, 1}));
}

TEST(CaveFeel, GemFlightsLastHalfToEightTenthsOfASecondEachOnItsOwnArc) {
    CaveFeelScene scene;
    const Engine::Vec2 to =
        dynamic_cast<UI::UIMoneyTab*>(scene.harness.ui->MoneyTab())->IconRectTransform().WorldPivot();
    // Both start outside the expected range of 0.5 to 0.8, so the first flight replaces them.
    float shortest = 1, longest = 0;
    // Durations are random, so one flight proves little. If they spread evenly, the chance that
    // forty flights all miss 0.5 to 0.6, or all miss 0.7 to 0.8, is below one in a million.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(scene.feedback().FlyGem({0, 0}, to, 5, 3, {}));
        const auto* gem =
            static_cast<const UI::RedGemParticle*>(scene.Pool(PoolName::RedGemParticle).InUse().back());
        shortest = std::min(shortest, gem->FlightDuration());
        longest = std::max(longest, gem->FlightDuration());
        EXPECT_EQ(gem->XCurve().Keys().size(), 2u);
        // Longer than the longest flight, so the gem is back in the pool and the last one in use
        // is the one launched next.
        scene.Advance(0.85);
    }
    EXPECT_GE(shortest, 0.5f);
    EXPECT_LE(longest, 0.8f);
    // The first two checks hold the range; these two show that the durations really vary within
    // it.
    EXPECT_LT(shortest, 0.6f);
    EXPECT_GT(longest, 0.7f);
}

TEST(CaveFeel, ALandingGemShowsTheMoneyAndPlaysCollectOnlyWithSoundsOn) {
    // Each setting gets a fresh scene, so no text or sound carries over.
    for (bool sounds : {true, false}) {
        CaveFeelScene scene;
        scene.manager().GameState().SoundsIsOn = sounds;
        auto& texts = scene.harness.ui->MoneyTabFlyingTexts();
        const int money = scene.manager().GameState().PlayerState.Money;
        scene.feedback().FlyGem({0, 0}, {-200, 600}, 15, 3, {});
        scene.harness.sounds.clear();
        // Just past the longest gem flight of 0.8 s, so the gem has landed whatever its random
        // duration.
        scene.Advance(0.82);
        // The money text follows the sound setting too. It may still be queued or already be
        // flying, so the two counts are added.
        EXPECT_EQ(texts.PendingCount() + texts.FlyingCount(), sounds ? 1 : 0) << sounds;
        const bool collected =
            std::any_of(scene.harness.sounds.begin(), scene.harness.sounds.end(),
                        [](const std::string& clip) { return clip == "coin" || clip == "collect"; });
        EXPECT_EQ(collected, sounds);
        EXPECT_EQ(scene.manager().GameState().PlayerState.Money, money); // the caller pays, not the gem
    }
}

TEST(CaveFeel, ReducedMotionShortensEveryFlightAndSkipsTheShakes) {
    CaveFeelScene scene;
    // Turned on before the flights start, as their durations are read straight after the launch.
    UI::MotionSettings::SetReduced(true);
    const FeedbackMotion& reduced = scene.manager().Content().Feedback().ReducedMotion;
    scene.feedback().FlyCube({1, 1, 1, 1}, {0, 0}, InventoryIcon(scene),
                             scene.harness.ui->GetFlyingItemsParent(3), {});
    scene.feedback().FlyGem({0, 0}, {-200, 600}, 1, 3, {});
    const auto& cube =
        static_cast<const UI::FlyingItemBase&>(*scene.Pool(PoolName::BreakBlockCube).InUse()[0]);
    const auto& gem =
        static_cast<const UI::FlyingItemBase&>(*scene.Pool(PoolName::RedGemParticle).InUse()[0]);
    // The cube's duration is its burst plus its flight, both from the reduced motion data.
    EXPECT_FLOAT_EQ(cube.FlightDuration(), reduced.BurstTime + reduced.FlightTime);
    // Under reduced motion the gem takes the fixed minimum, not a random time.
    EXPECT_FLOAT_EQ(gem.FlightDuration(), reduced.GemMinTime);
    EXPECT_LT(cube.FlightDuration(), 0.5f);

    auto& icon = scene.harness.ui->NavigationPanel().InventoryIcon();
    scene.harness.ui->NavigationPanel().InventoryButtonShake();
    Engine::Node& blocks = scene.screen->BlocksParent();
    // The resting position is kept so that the slightest shift of the blocks can be noticed.
    const Engine::Vec2 rest = blocks.AnchoredPosition;
    scene.feedback().ShakeBlocks(scene.feedback().Motion().DynamiteShake);
    scene.Advance(0.05);
    EXPECT_EQ(icon.Scale, (Engine::Vec2{1, 1}));
    EXPECT_EQ(blocks.AnchoredPosition, rest);

    // The same shake with full motion must move the blocks after the same 0.05 s, which shows that
    // the check above could have failed. This also restores the static setting for later tests.
    UI::MotionSettings::SetReduced(false);
    scene.feedback().ShakeBlocks(scene.feedback().Motion().DynamiteShake);
    scene.Advance(0.05);
    EXPECT_NE(blocks.AnchoredPosition, rest);
}

// The sparks an effect has in the air just after it started.
int SparksOf(CaveFeelScene& scene, PoolName effect, const char* emitter) {
    // Clears earlier plays of the effect, so the last object in use is the one started here.
    scene.pools().ResetAllObjects(effect);
    scene.feedback().PlayEffect(effect);
    const auto* sparks =
        dynamic_cast<const Engine::ParticleEmitter*>(scene.Pool(effect).InUse().back()->Find(emitter));
    // -1 stands for a missing emitter, which keeps it apart from an emitter without particles;
    // both fail the check for more than zero.
    return sparks != nullptr ? static_cast<int>(sparks->Particles().size()) : -1;
}

TEST(CaveFeel, EffectsAreLighterAtLowGraphicsQuality) {
    CaveFeelScene scene;
    const FeedbackData& data = scene.manager().Content().Feedback();
    struct Case {
        PoolName effect;
        const char* emitter;
        int particles;
    };
    // Each effect comes with the name of its emitter and the particle count from the content data.
    for (const Case& c : {Case{PoolName::CriticalDamageVFX, "Sparks", data.CriticalDamage.Particles},
                          Case{PoolName::ImpulseVFX, "Sparks", data.Impulse.Particles},
                          Case{PoolName::TreasuryRuneVFX, "Glints", data.TreasuryRune.Particles},
                          Case{PoolName::DynamiteVFX, "Debris", data.Dynamite.Particles}}) {
        scene.manager().GameState().GraphicsQuality = GraphicsQuality::High;
        // High quality gives exactly the configured number; low quality must give fewer, but not
        // none.
        EXPECT_EQ(SparksOf(scene, c.effect, c.emitter), c.particles);
        scene.manager().GameState().GraphicsQuality = GraphicsQuality::Low;
        const int light = SparksOf(scene, c.effect, c.emitter);
        EXPECT_LT(light, c.particles);
        EXPECT_GT(light, 0);
    }
    // A light dynamite shows one blast, no smoke.
    scene.Advance(0.2);
    // The loop ends with the dynamite at low quality, so this is that light blast, still in the
    // air.
    const PoolObject& dynamite = *scene.Pool(PoolName::DynamiteVFX).InUse().back();
    EXPECT_GT(static_cast<const Engine::Image*>(dynamite.Find("Flash0"))->GetColor().a, 0);
    // The parts left out keep their nodes and are only invisible, so the check reads their alpha.
    EXPECT_EQ(static_cast<const Engine::Image*>(dynamite.Find("Flash1"))->GetColor().a, 0);
    EXPECT_EQ(static_cast<const Engine::Image*>(dynamite.Find("Smoke0"))->GetColor().a, 0);
}

TEST(CaveFeel, EachEffectPlaysOnceAtTheBlockAndGoesBack) {
    CaveFeelScene scene;
    const FeedbackData& data = scene.manager().Content().Feedback();
    struct Case {
        PoolName effect;
        float duration;
        const char* shot;
    };
    for (const Case& c : {Case{PoolName::CriticalDamageVFX, data.CriticalDamage.Duration, "critical"},
                          Case{PoolName::ImpulseVFX, data.Impulse.Duration, "impulse"},
                          Case{PoolName::TreasuryRuneVFX, data.TreasuryRune.Duration, "treasury"},
                          Case{PoolName::DynamiteVFX, data.Dynamite.Duration, "dynamite_alone"}}) {
        ASSERT_TRUE(scene.feedback().PlayEffect(c.effect));
        // The reference is still read after the effect ends; that works because the pool switches
        // the object off and keeps it.
        const PoolObject& effect = *scene.Pool(c.effect).InUse().back();
        const Engine::Vec2 block = scene.screen->BlocksParent().WorldPivot();
        EXPECT_LT(std::abs(effect.WorldPivot().x - block.x), 1.0f);
        // 0.35 of the duration lands inside the effect; the 0.7 added below makes 1.05, just past
        // its end.
        scene.Advance(c.duration * 0.35);
        scene.Shot(c.shot);
        EXPECT_TRUE(effect.ActiveSelf());
        scene.Advance(c.duration * 0.7);
        EXPECT_FALSE(effect.ActiveSelf());
        EXPECT_TRUE(scene.Pool(c.effect).InUse().empty());
    }
}

TEST(CaveFeel, EverySoundGoesThroughTheSoundPoolAndWaitsForAFreePlayer) {
    CaveFeelScene scene;
    scene.harness.ui->ButtonClickSound();
    EXPECT_EQ(InUse(scene, PoolName::AudioShot), 1);
    // Compares the whole list, so a second sound from one click would fail as well.
    EXPECT_EQ(scene.harness.sounds, std::vector<std::string>{"click"});
    scene.Advance(1);
    EXPECT_EQ(InUse(scene, PoolName::AudioShot), 0);

    const int players = MaxCount(scene, PoolName::AudioShot);
    scene.harness.sounds.clear();
    // Three more than the pool holds, all in the same moment, so no player can come free in
    // between.
    for (int i = 0; i < players + 3; ++i) {
        scene.feedback().PlaySound("hit_stone");
    }
    EXPECT_EQ(static_cast<int>(scene.harness.sounds.size()), players); // the rest found no free player
    EXPECT_EQ(scene.Pool(PoolName::AudioShot).CreatedCount(), players);
    scene.Advance(1);
    scene.feedback().PlaySound("hit_stone");
    EXPECT_EQ(static_cast<int>(scene.harness.sounds.size()), players + 1);
    // The sound after the pause used a returned player, so the number made has not grown.
    EXPECT_EQ(scene.Pool(PoolName::AudioShot).CreatedCount(), players);
}

TEST(CaveFeel, TappingTheCaveKeepsEveryPoolWithinItsSize) {
    CaveFeelScene scene;
    // Ten seconds of tapping at thirty taps a second, much faster than cubes land, so flights and
    // sounds pile up.
    for (int i = 0; i < 300; ++i) {
        scene.controller().OnHit(nullptr, 1.0f);
        scene.Advance(1.0 / 30);
    }
    for (const FeedbackData::Pool& entry : scene.manager().Content().Feedback().Pools) {
        // A configured pool that this scene does not have is skipped.
        if (const ObjectPool* pool = scene.pools().FindPool(entry.Name)) {
            EXPECT_LE(pool->CreatedCount(), entry.MaxCount) << EnumName(entry.Name);
        }
    }
    // Without these two, the limits above would also hold if tapping gave no feedback at all.
    EXPECT_GT(scene.Pool(PoolName::BreakBlockCube).CreatedCount(), 0);
    EXPECT_GT(scene.Pool(PoolName::AudioShot).CreatedCount(), 0);
    scene.Shot("tapping");
}

TEST(CaveFeel, EveryBlockKindShowsItsDamageAndBreaksInItsOwnStyle) {
    CaveFeelScene scene;
    Engine::Node& blocks = scene.screen->BlocksParent();
    for (const auto& child : blocks.Children()) {
        child->SetActive(false); // the cave's own blocks make way
    }
    // The animated kind is not taken from the table, so it is put in front: one plus nine part
    // kinds make the ten checked below.
    std::vector<std::string> kinds = {BreakAnimationBlock::KIND};
    for (const PartBlockKind& kind : BlockKinds::Table()) {
        kinds.push_back(kind.name);
    }
    ASSERT_EQ(kinds.size(), 10u);
    for (const std::string& kind : kinds) {
        const auto& all = scene.manager().Content().BlockDatas();
        // Any block data that uses the kind will do; the first match is taken.
        const auto block =
            std::find_if(all.begin(), all.end(), [&](const BlockData& b) { return b.BlockTemplate == kind; });
        // The iterator is dereferenced below, so a kind without a block must end the test here.
        ASSERT_NE(block, all.end()) << kind << " is used by no block";
        // On the left the damage halfway down, on the right the break a quarter of a second in.
        BlockBase& damaged =
            static_cast<BlockBase&>(blocks.AddChild(scene.controller().Blocks().Create(*block)));
        BlockBase& breaking =
            static_cast<BlockBase&>(blocks.AddChild(scene.controller().Blocks().Create(*block)));
        damaged.AnchoredPosition = {-185, 0};
        breaking.AnchoredPosition = {185, 0};
        damaged.Scale = breaking.Scale = {0.85f, 0.85f};
        damaged.SetDrawingOrder(2);
        breaking.SetDrawingOrder(3);
        // The same block data in two states: at 0.5 the block shows damage but stands, at 0 it
        // counts as destroyed.
        damaged.SetDestroy(0.5f, false);
        breaking.SetDestroy(0.0f, false);
        scene.Advance(0.25);
        EXPECT_GT(damaged.CurrentIndex(), 0) << kind;
        EXPECT_FALSE(damaged.IsDestroyed()) << kind;
        EXPECT_TRUE(breaking.IsDestroyed()) << kind;
        scene.Shot("kind_" + kind);
        // Both blocks go before the next kind, so that each picture shows one kind only.
        damaged.Destroy();
        breaking.Destroy();
        scene.Advance(0.05);
    }
}

// What a stretch of mining gave, as numbers to compare.
std::vector<long long> WhatMiningGave(CaveFeelScene& scene) {
    const PlayerState& player = scene.manager().GameState().PlayerState;
    // The fixed counters come first, then the stacks in list order without their ids. Two results
    // are equal only if the number of stacks, their order and their counts agree.
    std::vector<long long> gave = {
        player.Money,        player.Experience,   player.Stats.BlockDestroyed, player.CommonKeyCount,
        player.RareKeyCount, player.EpicKeyCount, player.MythicalKeyCount,     player.LegendaryKeyCount};
    for (const ItemState& item : player.Items) {
        gave.push_back(item.Count);
    }
    for (const ResourceItemState& resource : player.ResourceItems) {
        gave.push_back(resource.Count);
    }
    return gave;
}

TEST(CaveFeel, NoSoundGraphicsOrMotionSettingChangesWhatTheBlocksDrop) {
    struct Setting {
        const char* name;
        bool sounds;
        GraphicsQuality quality;
        bool reducedMotion;
    };
    // The first entry is the reference; each of the others changes exactly one setting from it.
    const Setting settings[] = {{"as shipped", true, GraphicsQuality::High, false},
                                {"sounds off", false, GraphicsQuality::High, false},
                                {"low graphics", true, GraphicsQuality::Low, false},
                                {"reduced motion", true, GraphicsQuality::High, true}};
    std::vector<long long> shipped;
    for (const Setting& setting : settings) {
        // A fresh scene for each setting. Equal results need the drops to repeat from scene to
        // scene, so feedback that disturbed the random numbers behind the drops would show up
        // here.
        CaveFeelScene scene;
        scene.manager().GameState().SoundsIsOn = setting.sounds;
        scene.manager().SetGraphicsQuality(setting.quality);
        UI::MotionSettings::SetReduced(setting.reducedMotion);
        // Five seconds of tapping at thirty taps a second, the same for each setting.
        for (int i = 0; i < 150; ++i) {
            scene.controller().OnHit(nullptr, 1.0f);
            scene.Advance(1.0 / 30);
        }
        UI::MotionSettings::SetReduced(false);
        const std::vector<long long> gave = WhatMiningGave(scene);
        // Empty only on the first pass, as a result has at least its eight fixed counters.
        if (shipped.empty()) {
            shipped = gave;
            // Makes sure that enough blocks broke for the comparison to mean something.
            EXPECT_GT(scene.manager().GameState().PlayerState.Stats.BlockDestroyed, 10);
        } else {
            EXPECT_EQ(gave, shipped) << setting.name;
        }
    }
}

} // namespace
} // namespace Brannok
