/*
 * Drives CaveController through hits, taps, dynamite and direct destruction, and checks the
 * rewards, depth, tutorials, runes and block objects that follow. The controller reads content and
 * state from a MiningTestGame and shows its effects on a RecordingPresentation, so the assertions
 * look at what those two recorded. Init comes first, then SpawnRandomBlock; content that affects
 * the first blocks has to be set before them, cave state between or after them. Chances of 100
 * make a drop certain. A second fixture runs the controller inside an engine runtime, for the
 * behavior that depends on time.
 */
#include "mining/CaveController.h"

#include <set>

#include <gtest/gtest.h>

#include "content/ResourceItemData.h"
#include "mining/BlockBase.h"
#include "mining/MiningTestGame.h"
#include "mining/SimpleBlock.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Runtime.h"

namespace Brannok::Testing {
namespace {

// Holds a controller that isn't part of a runtime, for rules that need no clock. Tests adjust the
// game first and then call Start. The controller is declared last and so destroyed first, while
// the game and screen it was given still exist.
class CaveControllerTest : public ::testing::Test {
protected:
    void Start() {
        controller.Init(game, screen);
        controller.SpawnRandomBlock();
    }
    int Destroyed() const { return game.state.PlayerState.Stats.BlockDestroyed; }
    // Hits until the current block breaks (gives up after 1000).
    int HitsToDestroy() {
        // Comparing with the count at entry lets this work after earlier blocks have broken, and
        // also when one hit breaks several, as with the impulse rune.
        const int before = Destroyed();
        int hits = 0;
        while (Destroyed() == before && hits < 1000) {
            controller.OnHit(nullptr, 1);
            ++hits;
        }
        return hits;
    }
    BlockData& AddBlock(const std::string& id, int experience, const std::string& kind = "") {
        // Separate allocations keep the returned reference valid when more blocks are added; caves
        // hold pointers to these blocks, so they must not move.
        BlockData& block = *extraBlocks.emplace_back(std::make_unique<BlockData>());
        block.Id = id;
        block.Health = 10;
        block.ExperienceCount = experience;
        block.BlockTemplate = kind;
        return block;
    }

    MiningTestGame game;
    RecordingPresentation screen;
    std::vector<std::unique_ptr<BlockData>> extraBlocks;
    CaveController controller;
};

// Damage per hit stays the same while difficulty scales the block's health. With ratio 1 a hit
// takes about 8.89: 40 health needs 4.5 hits, so 5, and at difficulty 1.5 the 60 health needs
// 6.75, so 7.
TEST_F(CaveControllerTest, HitsPerBlockFollowMultiplierHealthAndDifficulty) {
    struct Case {
        float multiplierOverHealth;
        float difficulty;
        int hits;
    };
    const Case table[] = {{1, 1, 5}, {1, 1.5f, 7}, {2, 1, 3}, {30, 1, 1}, {45, 1, 1}, {0.5f, 1, 9}};
    for (const Case& c : table) {
        // Each row gets its own game, because the loop below ends on the first destroyed block and
        // relies on the count starting at 0.
        MiningTestGame local;
        RecordingPresentation view;
        CaveController mine;
        local.block.Health = 40;
        // The first column is a ratio, so it is multiplied by the health: ratio 2 gives a
        // multiplier of 80 against 40 health.
        local.data.BasePickaxeSpeedMultiplier = c.multiplierOverHealth * local.block.Health;
        mine.Init(local, view);
        // The cave state exists after Init, and a block takes its health from the difficulty when
        // it spawns, so the value has to be written between the two calls.
        mine.CaveState()->DifficultyMultiplier = c.difficulty;
        mine.SpawnRandomBlock();
        int hits = 0;
        while (local.state.PlayerState.Stats.BlockDestroyed == 0 && hits < 100) {
            mine.OnHit(nullptr, 1);
            ++hits;
        }
        EXPECT_EQ(hits, c.hits) << "P/H " << c.multiplierOverHealth << " difficulty " << c.difficulty;
    }
    EXPECT_FLOAT_EQ(CaveController::GetCurrentBlockDamage(40, 40), 20.0f * 40 / (3 * 30));
}

// A tap with three touches down is ignored entirely. The tap with one touch and the direct OnHit
// both swing the pickaxe, hence two pickaxe hits, but only the tap counts as a click and as a hit
// call on the game.
TEST_F(CaveControllerTest, TapsCountClicksUnlessThreeTouchesAreDown) {
    Start();
    const Engine::PointerEvent tap;
    controller.OnBlockClick(tap, 3);
    EXPECT_EQ(game.hitBlockCalls, 0);
    EXPECT_EQ(screen.pickaxeHits, 0);
    controller.OnBlockClick(tap, 1);
    controller.OnHit(nullptr, 1);
    EXPECT_EQ(game.hitBlockCalls, 1);
    EXPECT_EQ(game.state.PlayerState.Stats.ClickCount, 1);
    EXPECT_EQ(screen.pickaxeHits, 2);
}

// The factors multiply: 2 for the critical hit, 1.5 for the rebirth bonus (25 percent at level 2
// adds 50 percent) and 1.5 passed to OnHit, together 4.5 times the current damage. The large
// health keeps the block alive, so the lost health can still be read.
TEST_F(CaveControllerTest, CriticalHitsUseTheCriticalMultiplierWithItsRebirthBonus) {
    game.data.CriticalDamageChance = 100;
    game.data.CriticalDamageMultiplier = 2;
    game.SetRebirthUpgrade("critical_damage_multiplier", 25, 2);
    game.block.Health = 1000;
    game.data.BasePickaxeSpeedMultiplier = 100;
    Start();
    controller.OnHit(nullptr, 1.5f);
    EXPECT_NEAR(1000 - controller.CurrentBlockHealth(), controller.CurrentDamage() * 2 * 1.5f * 1.5f, 1e-3);
    EXPECT_EQ(screen.effects, std::vector<PoolName>{PoolName::CriticalDamageVFX});
}

// Each row breaks one block and looks at the depth reached. With a maximum of 7, depths 10 and 15
// give the prize but 13 doesn't; with a maximum of 12, depth 10 gives none. Difficulty moves at 10
// but not at 15, and 1.75 plus 0.5 at depth 20 is cut to 2.
TEST_F(CaveControllerTest, DepthPrizeOnlyBeyondMaxDepthAndDifficultyEveryTenDepthUpToItsCap) {
    struct Case {
        int maxDepth;
        int startDepth;
        float startDifficulty;
        bool prize;
        float difficulty;
    };
    // The test game steps the difficulty by 0.5 every 10 depth up to 2.
    const Case table[] = {{7, 9, 1, true, 1.5f},   {12, 9, 1, false, 1.5f},      {7, 14, 1, true, 1.0f},
                          {7, 12, 1, false, 1.0f}, {25, 19, 1.75f, false, 2.0f}, {35, 29, 2, false, 2.0f}};
    for (const Case& c : table) {
        MiningTestGame local;
        RecordingPresentation view;
        CaveController mine;
        // Without this tutorial completed the depth doesn't advance, and no row would reach its
        // target.
        local.CompleteTutorial("depth_bar_tutorial");
        mine.Init(local, view);
        mine.CaveState()->MaxDepth = c.maxDepth;
        mine.CaveState()->CurrentDepth = c.startDepth;
        mine.CaveState()->DifficultyMultiplier = c.startDifficulty;
        mine.SpawnRandomBlock();
        mine.DestroyCurrentBlock(true);
        EXPECT_EQ(mine.CaveState()->CurrentDepth, c.startDepth + 1);
        // Compares the whole list, so a row with a prize fails if a second item is added, and the
        // comparison must be false in a row without one.
        EXPECT_EQ(local.itemsAdded == std::vector<std::string>{"I003"}, c.prize)
            << "max depth " << c.maxDepth;
        EXPECT_EQ(view.depthPrizes, c.prize ? 1 : 0);
        EXPECT_FLOAT_EQ(mine.CaveState()->DifficultyMultiplier, c.difficulty) << "depth " << c.startDepth + 1;
    }
}

// The first block breaks at depth 9 without moving it, as the tutorial is still open. After the
// tutorial the next one reaches 10, which raises the difficulty from 1 to 2, and the block that
// spawns then already has the doubled health.
TEST_F(CaveControllerTest, DepthWaitsForItsTutorialAndHarderCavesNeedMoreHealthFromTheNextBlock) {
    game.data.CaveDifficultyMultiplierPerTenDepth = 1;
    Start();
    controller.CaveState()->CurrentDepth = 9;
    controller.DestroyCurrentBlock(true);
    EXPECT_EQ(controller.CaveState()->CurrentDepth, 9);
    game.CompleteTutorial("depth_bar_tutorial");
    controller.DestroyCurrentBlock(true);
    EXPECT_FLOAT_EQ(controller.CaveState()->DifficultyMultiplier, 2.0f);
    EXPECT_FLOAT_EQ(controller.CurrentBlockHealth(), 20.0f);
}

// A block pays 1 experience here: the first brings 18 to 19 and gives no key, the second reaches
// 20 and forces one despite the low drop chance. The two tutorials completed up front would
// otherwise be started ahead of the key tutorial.
TEST_F(CaveControllerTest, FirstKeyIsForcedOnceExperienceReachesTwenty) {
    game.CompleteTutorial("top_panel_tutorial");
    game.CompleteTutorial("main_buttons_tutorial");
    game.data.BaseChanceToDropCommonKey = 1;
    game.state.PlayerState.Experience = 18;
    // Starts at a rarity the test doesn't expect, so the later comparison passes only if the event
    // delivered Common.
    RarityType dropped = RarityType::Legendary;
    auto subscription = controller.onKeyDropped.Subscribe([&](RarityType key) { dropped = key; });
    Start();
    controller.DestroyCurrentBlock(true);
    EXPECT_EQ(game.state.PlayerState.Experience, 19);
    EXPECT_TRUE(game.keysAdded.empty());
    controller.DestroyCurrentBlock(true);
    EXPECT_EQ(game.keysAdded, std::vector<RarityType>{RarityType::Common});
    EXPECT_EQ(dropped, RarityType::Common);
    EXPECT_EQ(screen.tutorialsStarted, std::vector<std::string>{"key_panel_tutorial"});
    ASSERT_EQ(screen.dropTexts.size(), 1u);
    EXPECT_EQ(screen.dropTexts[0], "<color=#FFFFFF>[CaveDrop/key_Common]");
    EXPECT_EQ(game.saves, 0);
    controller.DestroyCurrentBlock(true); // the key tutorial now plays: no forced key
    EXPECT_EQ(game.keysAdded.size(), 1u);
}

// Of five blocks the first yields the forced key and no money, the other four yield 2 money each.
// Without the limit of one forced key, a tutorial that can't show would bring a key each time and
// block the money for good.
TEST_F(CaveControllerTest, AKeyTutorialThatCannotShowGetsOneForcedKeyAndMoneyDropsAgain) {
    game.CompleteTutorial("top_panel_tutorial");
    game.CompleteTutorial("main_buttons_tutorial");
    game.data.BaseChanceToDropMoney = 100;
    game.data.BaseDroppedMoneyCount = 2;
    game.state.PlayerState.Experience = 30;
    screen.unshowable = {"key_panel_tutorial"};
    Start();
    for (int i = 0; i < 5; ++i) {
        controller.DestroyCurrentBlock(true);
    }
    EXPECT_EQ(game.keysAdded.size(), 1u);
    EXPECT_EQ(game.moneyAdded, (std::vector<int>{2, 2, 2, 2}));
    EXPECT_TRUE(screen.tutorialsStarted.empty());
    // Once it can show, the held key brings it on the next block.
    screen.unshowable.clear();
    // No new key is needed here: the one received earlier is enough to start the tutorial as soon
    // as the screen can show it.
    controller.DestroyCurrentBlock(true);
    EXPECT_EQ(screen.tutorialsStarted, std::vector<std::string>{"key_panel_tutorial"});
}

// With the key panel tutorial completed, the epic key leads on to the tutorial for changing keys.
// It also saves the game once, unlike the forced common key, after which the save count stays 0.
TEST_F(CaveControllerTest, RareKeysStartTheChangeKeyTutorialAndEpicKeysSave) {
    game.CompleteTutorial("key_panel_tutorial");
    game.data.BaseChanceToDropEpicKey = 100;
    Start();
    controller.DestroyCurrentBlock(true);
    EXPECT_EQ(game.keysAdded, std::vector<RarityType>{RarityType::Epic});
    EXPECT_EQ(game.saves, 1);
    EXPECT_EQ(screen.tutorialsStarted.back(), "change_key_tutorial");
}

// Three blocks with money certain: the first pays nothing because the cave screen is hidden, the
// second pays 3, and the third drops a key, which takes the place of the money.
TEST_F(CaveControllerTest, MoneyDropsOnlyWhileTheCaveScreenIsShownAndNeverWithAKey) {
    game.data.BaseChanceToDropMoney = 100;
    game.data.BaseDroppedMoneyCount = 3;
    Start();
    screen.caveScreenShown = false;
    controller.DestroyCurrentBlock(true);
    EXPECT_TRUE(game.moneyAdded.empty());
    screen.caveScreenShown = true;
    controller.DestroyCurrentBlock(true);
    EXPECT_EQ(game.moneyAdded, std::vector<int>{3});
    EXPECT_EQ(screen.flownMoney, std::vector<int>{3});
    game.CompleteTutorial("key_panel_tutorial");
    game.data.BaseChanceToDropCommonKey = 100;
    controller.DestroyCurrentBlock(true);
    EXPECT_EQ(game.moneyAdded.size(), 1u);
    EXPECT_EQ(game.keysAdded.size(), 1u);
}

// Each row breaks one block and expects at most one tutorial. With 11 experience and 500 money
// only the main buttons tutorial starts, although there is money to spend; with 20 experience and
// 500 money nothing starts while the navigation panel tutorial is open.
TEST_F(CaveControllerTest, TutorialTriggersStartTheFirstMatchingRuleOnly) {
    struct Case {
        std::vector<std::string> completed;
        int experience;
        int money;
        std::string started;
        std::set<std::string> unshowable = {};
    };
    const Case table[] = {
        {{}, 3, 0, "top_panel_tutorial"},
        {{"top_panel_tutorial"}, 11, 500, "main_buttons_tutorial"},
        {{"top_panel_tutorial", "main_buttons_tutorial"}, 60, 0, "cave_upgrade_tutorial"},
        {{"top_panel_tutorial", "main_buttons_tutorial"}, 20, 500, ""},
        {{"top_panel_tutorial", "main_buttons_tutorial", "navigation_panel_tutorial"},
         20,
         10,
         "upgrades_tutorial"},
        {{"top_panel_tutorial", "main_buttons_tutorial", "navigation_panel_tutorial", "upgrades_tutorial"},
         20,
         100,
         "shop_tutorial"},
        // A tutorial with nothing on screen to show passes on to the next rule.
        {{"top_panel_tutorial"}, 60, 0, "cave_upgrade_tutorial", {"main_buttons_tutorial"}},
        {{"top_panel_tutorial", "navigation_panel_tutorial"},
         11,
         10,
         "upgrades_tutorial",
         {"main_buttons_tutorial"}},
    };
    for (const Case& c : table) {
        MiningTestGame local;
        RecordingPresentation view;
        view.unshowable = c.unshowable;
        CaveController mine;
        // With 50 needed for the next level, the rows with 60 experience qualify for the cave
        // upgrade tutorial and those with 20 don't.
        local.experienceToNextLevel = 50;
        // Completed in each row, so the key forced from 20 experience on can't bring its own
        // tutorial into the result.
        local.CompleteTutorial("key_panel_tutorial");
        for (const auto& id : c.completed) {
            local.CompleteTutorial(id);
        }
        // Set one lower because breaking the block pays 1 experience, so the rules see exactly the
        // value in the row.
        local.state.PlayerState.Experience = c.experience - 1;
        local.state.PlayerState.Money = c.money;
        mine.Init(local, view);
        mine.SpawnRandomBlock();
        mine.DestroyCurrentBlock(true);
        // An empty name stands for no tutorial. Comparing the full list also catches a second
        // tutorial started by the same block.
        const std::vector<std::string> expected =
            c.started.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.started};
        EXPECT_EQ(view.tutorialsStarted, expected) << "experience " << c.experience << " money " << c.money;
    }
}

// Level 3 is two levels above the first, each worth 0.5, so the block's 10 experience is doubled
// to 20. The geode chance of 100 makes that drop certain.
TEST_F(CaveControllerTest, DestroyingPaysExperienceResourceAndGeodeThenRaisesAndSpawns) {
    ResourceItemData ore;
    ore.Id = "R001";
    game.block.ResourceItemData = &ore;
    game.block.ExperienceCount = 10;
    auto& geode = game.AddItem<GeodeItemData>("G001");
    game.caves[0]->Geode = &geode;
    game.caves[0]->BlockExperienceMultiplierPerLevel = 0.5f;
    game.data.ChanceToDropGeode = 100;
    game.CompleteTutorial("key_panel_tutorial");
    Start();
    controller.CaveState()->Level = 3;
    // The level was written straight into the cave state, so the event is what tells the
    // controller about it.
    game.caveLevelChanged.Raise("C001");
    int spawned = 0;
    // Subscribing after Start leaves the first spawn out of the count, so the 1 expected below is
    // the block that follows the destroyed one.
    auto spawns = controller.onBlockSpawned.Subscribe([&](const BlockData&) { ++spawned; });
    auto destroyed = controller.onBlockDestroyed.Subscribe([&](const BlockData& block) {
        EXPECT_EQ(block.Id, "B001");
        EXPECT_EQ(spawned, 0); // listeners see the block before the next one spawns
    });
    controller.DestroyCurrentBlock(true);
    EXPECT_EQ(game.experienceAdded, std::vector<int>{20});
    EXPECT_EQ(game.resourcesAdded, std::vector<std::string>{"R001"});
    EXPECT_EQ(game.itemsAdded, std::vector<std::string>{"G001"});
    EXPECT_EQ(screen.flownItems, std::vector<std::string>{"G001"});
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(screen.vibrations, std::vector<int>{40});
}

// The rune is certain to trigger on ordinary hits and would break 5 more blocks; a count of
// exactly 3 shows that dynamite leaves it out. The listener records the dynamite flag during each
// destruction, and it must be cleared again once the call returns.
TEST_F(CaveControllerTest, DynamiteOfThreeDestroysThreeBlocksAdvancesFourSpawnsAndSkipsTheImpulseRune) {
    game.PlaceRune("IF003", 100, 5);
    Start();
    int spawned = 0;
    std::vector<bool> usingDynamite;
    auto spawns = controller.onBlockSpawned.Subscribe([&](const BlockData&) { ++spawned; });
    auto destroyed = controller.onBlockDestroyed.Subscribe(
        [&](const BlockData&) { usingDynamite.push_back(controller.IsUsingDynamite()); });
    controller.UseDynamite(3);
    EXPECT_EQ(Destroyed(), 3);
    EXPECT_EQ(game.experienceAdded.size(), 3u);
    EXPECT_EQ(spawned, 4);
    EXPECT_EQ(usingDynamite, std::vector<bool>(3, true));
    EXPECT_FALSE(controller.IsUsingDynamite());
}

// Two blocks with equal shares make a mismatch visible: with one kind of block, a stale object
// would still look right. Twenty uses give the random draws room to produce different sequences,
// and both the current block and the preview are compared with their data.
TEST_F(CaveControllerTest, AfterDynamiteTheShownObjectIsTheBlockBeingMined) {
    BlockData& other = AddBlock("B_other", 5, "Plain");
    game.block.BlockTemplate = "Plain";
    game.caves[0]->BlocksDatas = {{&game.block, {0, 50}}, {&other, {50, 100}}};
    Start();
    for (int use = 0; use < 20; ++use) {
        controller.UseDynamite(3);
        ASSERT_NE(controller.CurrentBlock(), nullptr);
        EXPECT_EQ(controller.CurrentBlock()->ShownBlock(), controller.CurrentBlockData()) << "use " << use;
        EXPECT_FALSE(controller.CurrentBlock()->IsDestroyed());
        EXPECT_EQ(controller.NextBlock()->ShownBlock(), controller.NextBlockData());
    }
}

// The fraction is cut off: 2.9 means two more blocks, three with the one that was hit. The effect
// plays once for the whole group.
TEST_F(CaveControllerTest, ImpulseRuneDestroysItsSecondValueMoreBlocks) {
    game.PlaceRune("IF003", 100, 2.9f);
    Start();
    HitsToDestroy();
    EXPECT_EQ(Destroyed(), 3);
    EXPECT_EQ(screen.effects, std::vector<PoolName>{PoolName::ImpulseVFX});
    EXPECT_FALSE(controller.IsUsingDynamite());
    // With the rune gone, the same hits break a single block, taking the total from 3 to 4.
    game.state.PlayerState.PickaxeState->Runes[0].reset();
    HitsToDestroy();
    EXPECT_EQ(Destroyed(), 4);
}

// The rich block has a share of 1 in 100, so seeing it as the preview right away comes from the
// rune rather than from the draw.
TEST_F(CaveControllerTest, TreasuryRunePicksTheRichestBlockAsPreview) {
    BlockData& rich = AddBlock("B_rich", 50);
    game.caves[0]->BlocksDatas = {{&game.block, {0, 99}}, {&rich, {99, 100}}};
    game.sounds.TreasuryRune = "treasury";
    game.PlaceRune("IF004", 100, 0);
    Start();
    EXPECT_EQ(controller.NextBlockData(), &rich);
    EXPECT_TRUE(controller.NextRichestBlock());
    // Destroying the current block moves the preview up, so the rich block must now be the one
    // being mined; the rune's effect and sound are the latest ones recorded by then.
    controller.DestroyCurrentBlock(false);
    EXPECT_EQ(controller.CurrentBlockData(), &rich);
    EXPECT_EQ(screen.effects.back(), PoolName::TreasuryRuneVFX);
    EXPECT_EQ(screen.sounds.back(), "treasury");
}

// The block being mined is drawn at 1 and the preview behind it at -1. A destroyed object gets the
// current destroy index, which then falls by one.
TEST_F(CaveControllerTest, DestroyedObjectsGetFallingDrawingOrdersThatWrapAfterThree) {
    game.block.BlockTemplate = "Plain";
    Start();
    BlockBase* first = controller.CurrentBlock();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->DrawingOrder(), 1);
    EXPECT_EQ(controller.NextBlock()->DrawingOrder(), -1);
    controller.DestroyCurrentBlock(true);
    EXPECT_EQ(first->DrawingOrder(), CaveController::FIRST_DESTROY_ORDER);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(controller.CurrentBlock()->DrawingOrder(), 1);

    game.block.BlockTemplate.clear();
    int destroyed = 1;
    // One block is already destroyed, so the index after n destructions is the first order minus
    // n, and it reaches 3 at the first order minus 3. The second condition ends the loop should
    // the index not fall.
    while (controller.DestroyBlockOrderIndex() > 3 && destroyed < 2 * CaveController::FIRST_DESTROY_ORDER) {
        controller.DestroyCurrentBlock(true);
        ++destroyed;
    }
    EXPECT_EQ(destroyed, CaveController::FIRST_DESTROY_ORDER - 3);
    // The destruction at index 3 is the last one before the index returns to its first value.
    controller.DestroyCurrentBlock(true);
    EXPECT_EQ(controller.DestroyBlockOrderIndex(), CaveController::FIRST_DESTROY_ORDER);
}

// One hit takes 2/9 of the health, so 7/9 is left and two of the nine parts are broken. Switching
// to low quality makes the block whole again, and the next hit lowers the health without breaking
// parts.
TEST_F(CaveControllerTest, HighQualityShowsDamageOnTheObjectAndLowQualityResetsIt) {
    game.block.BlockTemplate = "Plain";
    game.block.Health = 100;
    game.data.BasePickaxeSpeedMultiplier = 100; // 5 hits of 2/9 each
    Start();
    auto* block = dynamic_cast<SimpleBlock*>(controller.CurrentBlock());
    ASSERT_NE(block, nullptr);
    controller.OnHit(nullptr, 1);
    EXPECT_FLOAT_EQ(screen.healthBar, 7.0f / 9.0f);
    EXPECT_EQ(block->CurrentIndex(), 2); // 9 parts at 7/9 health
    // The setting is written before the event is raised, in the order a real change would reach
    // the controller.
    game.state.GraphicsQuality = GraphicsQuality::Low;
    game.qualityChanged.Raise(GraphicsQuality::Low);
    EXPECT_EQ(block->CurrentIndex(), 0);
    EXPECT_FALSE(block->IsPartBroken(0));
    controller.OnHit(nullptr, 1);
    EXPECT_EQ(block->CurrentIndex(), 0);
}

// The new cave contains a single block, so both the current block and the preview must be that
// one; an old preview carried over would show up as a different block.
TEST_F(CaveControllerTest, CaveChangeSwitchesCaveRedrawsThePreviewAndDropsTheOldObjects) {
    game.block.BlockTemplate = "Plain";
    BlockData& other = AddBlock("B100", 3, "Plain");
    game.AddCave("C002", {&other});
    Start();
    BlockBase* oldCurrent = controller.CurrentBlock();
    BlockBase* oldPreview = controller.NextBlock();
    int caveChanges = 0;
    auto changes = controller.onCaveChanged.Subscribe([&] { ++caveChanges; });
    // The event carries no cave id, so the state must already name the new cave when it is raised.
    game.state.PlayerState.CurrentCave = "C002";
    game.caveChanged.Raise();
    EXPECT_EQ(caveChanges, 1);
    EXPECT_EQ(controller.CurrentCaveData()->Id, "C002");
    EXPECT_EQ(controller.CurrentBlockData(), &other);
    EXPECT_EQ(controller.NextBlockData(), &other);
    EXPECT_TRUE(oldCurrent->IsDestroyed());
    EXPECT_TRUE(oldPreview->IsDestroyed());
    EXPECT_NE(controller.CurrentBlock(), oldCurrent);
    EXPECT_EQ(controller.CaveState()->Id, "C002");
}

// Puts the controller on the runtime's root, so that advancing the runtime drives its timers. The
// runtime has to be declared before the controller reference, which is bound from it. High health
// and a small multiplier keep the first block from breaking during the few hits of a test, so its
// health can be compared directly. Tests call Init themselves, after setting their upgrades.
class CaveControllerTimingTest : public ::testing::Test {
protected:
    CaveControllerTimingTest() : controller(runtime.Root().Add<CaveController>()) {
        game.block.Health = 1000;
        game.data.BasePickaxeSpeedMultiplier = 1;
    }
    // Takes an absolute time since startup, not a step: going from 0.3 to 0.8 advances by 0.5.
    // Targets must therefore rise within a test.
    void AdvanceTo(double seconds) { runtime.Advance(seconds - runtime.RealtimeSinceStartup()); }

    MiningTestGame game;
    RecordingPresentation screen;
    Engine::Runtime runtime{true};
    CaveController& controller;
};

// The hits fall at about 0.25, 0.75 and 1.25 seconds, and the checks come 0.05 after each. Lifting
// the finger at 1.3 stops the series, so nothing is added up to second 3. Held hits don't count as
// clicks.
TEST_F(CaveControllerTimingTest, HeldTouchHitsAfterAQuarterSecondThenEveryIntervalWithItsMultiplier) {
    game.SetRebirthUpgrade("hold_click_speed", 12, 10); // 120 a minute: every 0.5 s
    game.SetRebirthUpgrade("hold_click_damage", 10, 5); // x 1.5
    controller.Init(game, screen);
    controller.SpawnRandomBlock();
    const Engine::PointerEvent press;
    controller.OnPointerDown(press);
    AdvanceTo(0.2);
    EXPECT_EQ(screen.pickaxeHits, 0);
    AdvanceTo(0.3);
    EXPECT_EQ(screen.pickaxeHits, 1);
    EXPECT_NEAR(1000 - controller.CurrentBlockHealth(), controller.CurrentDamage() * 1.5f, 1e-3);
    AdvanceTo(0.8);
    EXPECT_EQ(screen.pickaxeHits, 2);
    AdvanceTo(1.3);
    EXPECT_EQ(screen.pickaxeHits, 3);
    controller.OnPointerUp(press);
    AdvanceTo(3);
    EXPECT_EQ(screen.pickaxeHits, 3);
    EXPECT_EQ(game.state.PlayerState.Stats.ClickCount, 0);
}

// At level 0 the upgrade gives no hits per minute, so holding for 2 seconds, well past the quarter
// second, must not strike at all.
TEST_F(CaveControllerTimingTest, HeldTouchDoesNothingWithoutTheUpgrade) {
    game.SetRebirthUpgrade("hold_click_speed", 12, 0);
    controller.Init(game, screen);
    controller.SpawnRandomBlock();
    controller.OnPointerDown(Engine::PointerEvent{});
    AdvanceTo(2);
    EXPECT_EQ(screen.pickaxeHits, 0);
}

// Thirty hits a minute are one every 60 / 30 = 2 seconds. The first comes right after the upgrade,
// the following ones near 2, 4 and 6 seconds, which makes four by 6.2.
TEST_F(CaveControllerTimingTest, AutomaticHitsRunEveryTwoSecondsAtThirtyPerMinuteOnAnyScreen) {
    game.data.AutoClickUpgradeMaxClickPerMinute = 30;
    game.data.AutoClickPerMinuteCurve = Tween::AnimationCurve::Linear(0, 0, 1.0f / 15, 1);
    controller.Init(game, screen);
    controller.SpawnRandomBlock();
    EXPECT_FALSE(controller.HaveAutoClick());
    game.Levels().AutoClickLevel = 1;
    // Changing the level alone doesn't notify the controller; raising the event does.
    game.pickaxe.onAutoClickChanged.Raise();
    EXPECT_FLOAT_EQ(controller.AutoClickTime(), 2.0f);
    // Hidden before time first advances, so all the counted hits happen with another screen in
    // front, unlike money drops, which need the cave screen.
    screen.caveScreenShown = false;
    AdvanceTo(0.1);
    EXPECT_EQ(screen.pickaxeHits, 1);
    AdvanceTo(1.95);
    EXPECT_EQ(screen.pickaxeHits, 1);
    AdvanceTo(2.1);
    EXPECT_EQ(screen.pickaxeHits, 2);
    AdvanceTo(6.2);
    EXPECT_EQ(screen.pickaxeHits, 4);
}

} // namespace
} // namespace Brannok::Testing
