#include <gtest/gtest.h>

#include "content/ChestData.h"
#include "content/DropData.h"
#include "content/GameContent.h"
#include "content/GameData.h"
#include "content/GeodeItemData.h"
#include "content/ItemData.h"
#include "content/KeyItemData.h"
#include "content/RebirthUpgrade.h"
#include "content/ResourceItemData.h"
#include "core/GameManager.h"
#include "core/GameManagerHarness.h"
#include "economy/GameManagerEconomyGame.h"
#include "economy/GameShop.h"
#include "economy/Selling.h"

namespace Brannok {
namespace {

using Testing::GameManagerHarness;

// The shipped content on a new game, with the shop's and the selling's rules and a hand on the two
// rebirth upgrades that move their prices.
struct Shop {
    GameManagerHarness harness;
    GameManager& manager = harness.Start();
    GameManagerEconomyGame game{manager};
    GameShop shop{game};
    Selling selling{game};

    const RebirthUpgrade& Upgrade(const char* id) const { return *manager.Content().FindRebirthUpgrade(id); }
    void SetLevel(const char* id, int level) {
        for (RebirthUpgradeState& state : manager.GameState().PlayerState.RebirthUpgradeStates) {
            if (state.Id == id) {
                state.Level = level;
            }
        }
    }
    // The cheapest the offer of the item can ever be: its lowest drawn price, in the first cave.
    int LowestPrice(const ItemData& item) const {
        ShopItemState offer;
        offer.Id = item.Id;
        offer.Price = item.ShopPriceMin;
        return shop.Price(offer);
    }
};

// What one draw of a drop table pays in minerals on average: its minerals at the middle of their range,
// resources at what recycling them pays, anything sellable at its best sell price.
double ExpectedMinerals(const DropData& table, const GameContent& content, double bestSellFactor) {
    double weights = 0;
    for (const ItemDropData& entry : table.ItemDropDatas) {
        weights += 1.0 / entry.RarityValue;
    }
    const Settings::GameData& data = content.GameData();
    double minerals = 0;
    for (const ItemDropData& entry : table.ItemDropDatas) {
        const ItemData& item = *entry.ItemData;
        const double share = 1.0 / entry.RarityValue / weights;
        const double middle = (item.ShopPriceMin + item.ShopPriceMax) / 2.0;
        if (item.ItemType == ItemType::Mineral) {
            minerals += share * (table.MoneyDropCount.x + table.MoneyDropCount.y) / 2.0;
        } else if (const auto* resource = content.FindResourceItem(item.Id)) {
            const double units = (table.ResourceDropCount.x + table.ResourceDropCount.y) / 2.0;
            minerals +=
                share * units * resource->RecyclingTime * resource->RecyclingTime * data.MineralsPerRecycle;
        } else {
            minerals += share * middle * data.SellItemPriceMultiplier * bestSellFactor;
        }
    }
    return minerals;
}

TEST(MoneyLoops, NoOfferBoughtAndSoldBackPaysAtAnyLevelsOfTheTwoPriceUpgrades) {
    Shop s;
    const RebirthUpgrade& discount = s.Upgrade("game_shop_prices");
    const RebirthUpgrade& sellBonus = s.Upgrade("sell_price_multiplier");
    int offers = 0;
    for (const ItemData* item : s.manager.Items()) {
        if (item->ShopCountMax <= 0) {
            continue;
        }
        ++offers;
        for (int a = 0; a <= discount.MaxLevel; ++a) {
            s.SetLevel("game_shop_prices", a);
            for (int b = 0; b <= sellBonus.MaxLevel; ++b) {
                s.SetLevel("sell_price_multiplier", b);
                EXPECT_LE(s.selling.SellPrice(*item, 1), s.LowestPrice(*item))
                    << item->Id << " bought at discount level " << a << " sells back at bonus level " << b;
            }
        }
    }
    EXPECT_GT(offers, 0);
}

TEST(MoneyLoops, AGeodeSellsForLessThanBreakingItPaysAndKeysCostMoreThanTheirChests) {
    Shop s;
    const GameContent& content = s.manager.Content();
    s.SetLevel("sell_price_multiplier", s.Upgrade("sell_price_multiplier").MaxLevel);
    s.SetLevel("game_shop_prices", s.Upgrade("game_shop_prices").MaxLevel);
    const RebirthUpgrade& sellBonus = s.Upgrade("sell_price_multiplier");
    const double bestSell = 1.0 + sellBonus.Value * sellBonus.MaxLevel / 100.0;
    for (const ItemData* item : s.manager.Items()) {
        if (const auto* geode = dynamic_cast<const GeodeItemData*>(item)) {
            EXPECT_EQ(geode->ShopCountMax, 0) << geode->Id << ": a bought geode would be broken for more";
            EXPECT_LE(s.selling.SellPrice(*geode, 1), ExpectedMinerals(geode->DropData, content, bestSell))
                << geode->Id;
        }
    }
    // A chest's minerals grow with the cave as a key's price in the shop does, so the first cave is where
    // a bought key's chest pays the most against its price.
    for (const ChestData& chest : content.Scene().Chests) {
        for (const ItemData* item : s.manager.Items()) {
            const auto* key = dynamic_cast<const KeyItemData*>(item);
            if (key != nullptr && key->RarityType == chest.ChestRarityType && key->ShopCountMax > 0) {
                EXPECT_GE(s.LowestPrice(*key), ExpectedMinerals(chest.DropData, content, bestSell))
                    << key->Id;
            }
        }
    }
}

} // namespace
} // namespace Brannok
