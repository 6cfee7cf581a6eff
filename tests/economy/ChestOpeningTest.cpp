/*
 * Opens chests in a real game started by the harness and follows the key, the drops, the counters
 * and the stored save through one opening. Single openings check the exact bookkeeping, while long
 * seeded runs check how often epic openings come and which drops and chances appear. The fixture's
 * tests share a started game whose inventory has been emptied, and a test must add a key of the
 * chest's rarity before it can open one.
 */
#include "economy/ChestOpening.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/ChestData.h"
#include "content/GameContent.h"
#include "content/GameData.h"
#include "core/Config.h"
#include "core/GameManagerHarness.h"
#include "core/SaveCodec.h"
#include "economy/RuneChance.h"
#include "platform/engine/Random.h"

namespace Brannok {
namespace {

using Testing::GameManagerHarness;

class ChestOpeningTest : public ::testing::Test {
protected:
    // The references are bound in declaration order, harness, then game, then player, so those
    // members must keep that order. Clearing the items makes later unit counts consist of drops
    // alone.
    ChestOpeningTest() : game(harness.Start()), player(game.GameState().PlayerState) { player.Items.clear(); }

    const ChestData& Chest(RarityType rarity) const {
        // The scene's chest list is indexed by the numeric value of the rarity.
        return game.Content().Scene().Chests[static_cast<std::size_t>(rarity)];
    }
    GameState SavedCopy() const {
        // Decodes the string held in the preferences, so it shows what was really saved and not
        // the live state.
        return SaveCodec::DecodeBase64(harness.prefs.GetString(GameManager::SAVE_KEY), Config::DEFAULT_HASH);
    }
    int ItemUnits() const {
        int units = 0;
        for (const ItemState& stack : player.Items) {
            units += stack.Count;
        }
        return units;
    }

    GameManagerHarness harness;
    GameManager& game;
    PlayerState& player;
};

TEST_F(ChestOpeningTest, WithoutAKeyNothingHappens) {
    // The player does hold keys, but of another rarity, so this also shows that a Rare key does
    // not open a Common chest.
    game.AddKey(RarityType::Rare, 2);
    const std::string before = game.GameState().ToJson(JsonForm::Plain).dump();
    int keyEvents = 0;
    // Subscribing after the keys are added keeps that grant out of the count.
    auto sub = game.onKeyChanged.Subscribe([&] { ++keyEvents; });

    EXPECT_FALSE(ChestOpening::Open(game, Chest(RarityType::Common)).has_value());
    EXPECT_EQ(game.GameState().ToJson(JsonForm::Plain).dump(), before);
    EXPECT_EQ(keyEvents, 0);
}

TEST_F(ChestOpeningTest, TakesTheKeyGrantsEveryDropAndSavesBothAtOnce) {
    game.AddKey(RarityType::Epic, 1);
    const int moneyBefore = player.Money;
    int counted = 0;
    auto sub = game.onChestOpenedCountChanged.Subscribe([&](int count) { counted = count; });

    const auto opening = ChestOpening::Open(game, Chest(RarityType::Epic));

    ASSERT_TRUE(opening.has_value());
    EXPECT_EQ(game.GetPlayerKeyCount(RarityType::Epic), 0);
    EXPECT_EQ(player.Stats.ChestOpenedCount.Value(), 1);
    EXPECT_EQ(counted, 1);
    // An epic opening gives three drops and a normal one gives one; the seed decides which case
    // this run meets.
    ASSERT_EQ(opening->Drops.size(), opening->EpicOpening ? 3u : 1u);
    int money = 0, units = 0;
    // Minerals are credited as money and other drops as inventory units, so the two sums are
    // compared with separate balances.
    for (const ChestOpening::Drop& drop : opening->Drops) {
        ASSERT_NE(drop.Item, nullptr);
        (drop.Item->ItemType == ItemType::Mineral ? money : units) += drop.Count;
    }
    EXPECT_EQ(player.Money - moneyBefore, money);
    EXPECT_EQ(ItemUnits(), units);
    // The saved copy already holds the spent key together with what it bought.
    const GameState saved = SavedCopy();
    EXPECT_EQ(saved.PlayerState.EpicKeyCount.Value(), 0);
    EXPECT_EQ(saved.PlayerState.Money.Value(), player.Money.Value());
    EXPECT_EQ(saved.PlayerState.Items, player.Items);
}

TEST(ChestEpicOpeningTest, EpicShareFollowsTheChanceOverASeededRun) {
    Engine::Random random(3);
    constexpr int DRAWS = 20000;
    for (const float chance : {0.0f, 10.0f, 35.0f, 100.0f}) {
        int epic = 0;
        for (int i = 0; i < DRAWS; ++i) {
            epic += ChestOpening::IsEpicOpening(random, chance) ? 1 : 0;
        }
        // With 20000 draws the standard deviation at 35 % is about 0.34 points, so a tolerance of
        // 1 point is roughly three deviations.
        EXPECT_NEAR(100.0 * epic / DRAWS, chance, 1.0) << chance;
    }
    // At 100 every opening is epic; at 0 only an exact draw of 0 is.
    int always = 0;
    for (int i = 0; i < 1000; ++i) {
        always += ChestOpening::IsEpicOpening(random, 100) ? 1 : 0;
    }
    EXPECT_EQ(always, 1000);
}

// Over a seeded run of real openings: every drop is granted, runes and hammers carry chances inside their
// chest ranges, other drops carry none, and every entry of the table comes out.
TEST_F(ChestOpeningTest, SeededRunGrantsDropsWithTheirChestChances) {
    const Settings::GameData& tuning = game.GameData();
    constexpr int OPENINGS = 200;
    // Exactly one key per opening, so the count must end at 0.
    game.AddKey(RarityType::Common, OPENINGS);
    std::set<std::string> seen;
    int epic = 0;
    for (int i = 0; i < OPENINGS; ++i) {
        const auto opening = ChestOpening::Open(game, Chest(RarityType::Common));
        ASSERT_TRUE(opening.has_value());
        epic += opening->EpicOpening ? 1 : 0;
        for (const ChestOpening::Drop& drop : opening->Drops) {
            seen.insert(drop.Item->Id);
            // Read for each drop, but only meaningful for runes and hammers; the other kinds must
            // have an empty custom value.
            const int chance = RuneChance::Percentage(drop.CustomValue);
            if (drop.Item->ItemType == ItemType::Rune) {
                EXPECT_GE(chance, tuning.MinRuneChanceInChest);
                EXPECT_LE(chance, tuning.MaxRuneChanceInChest);
            } else if (drop.Item->ItemType == ItemType::Hammer) {
                EXPECT_GE(chance, tuning.HammerMinChanceInChest);
                EXPECT_LE(chance, tuning.HammerMaxChanceInChest);
            } else {
                EXPECT_EQ(drop.CustomValue, "");
            }
        }
    }
    // Makes sure that the run also went through the epic branch with its three drops.
    EXPECT_GT(epic, 0);
    EXPECT_EQ(game.GetPlayerKeyCount(RarityType::Common), 0);
    EXPECT_EQ(player.Stats.ChestOpenedCount.Value(), OPENINGS);
    // Compares distinct ids with the number of table entries, so it needs a table without repeated
    // ids and enough openings for its rarest entry to appear.
    EXPECT_EQ(seen.size(), Chest(RarityType::Common).DropData.ItemDropDatas.size());
}

TEST_F(ChestOpeningTest, SameSeedOpensTheSameWay) {
    auto run = [](std::uint64_t seed) {
        GameManagerHarness h;
        GameManager& g = h.Start();
        // Seeding after Start keeps random numbers drawn during start-up from shifting the
        // openings.
        g.Random().Seed(seed);
        g.AddKey(RarityType::Rare, 20);
        std::string drops;
        const ChestData& chest = g.Content().Scene().Chests[static_cast<std::size_t>(RarityType::Rare)];
        for (int i = 0; i < 20; ++i) {
            const auto opening = ChestOpening::Open(g, chest);
            for (const auto& drop : opening->Drops) {
                // Id, count and custom value all go into the text, so a difference in a rolled
                // chance alone makes two runs unequal.
                drops += drop.Item->Id + ":" + std::to_string(drop.Count) + drop.CustomValue + " ";
            }
        }
        return drops;
    };
    EXPECT_EQ(run(7), run(7));
    // Without this check, openings that ignored the seed and always gave the same drops would
    // pass.
    EXPECT_NE(run(7), run(8));
}

} // namespace
} // namespace Brannok
