/*
 * Lets the economy rules run against plain vectors and one state object instead of a full game.
 * Tests fill content through the adding methods or the public fields, hand the object to the code
 * under test as an EconomyGame, and read the results from the same state. The overrides change
 * that state directly and do nothing further: adding money, for instance, sends no counter
 * notification, so the recorded ones come from the code under test. Time stands still until a test
 * writes a new value to the clock field.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/CaveData.h"
#include "content/CraftItemData.h"
#include "content/GameData.h"
#include "content/GeodeItemData.h"
#include "content/KeyItemData.h"
#include "content/RebirthUpgrade.h"
#include "content/ResourceItemData.h"
#include "core/GameState.h"
#include "economy/EconomyGame.h"
#include "economy/EconomyMath.h"
#include "platform/engine/Random.h"

namespace Brannok::Testing {

// An in-memory game for the economy rules: plain content, a live state, a clock set by hand, and a
// record of saves, analytics events and counter notifications.
class EconomyTestGame : public EconomyGame {
public:
    static constexpr int START = 1'700'000'000;

    // The shop state is created up front, so rules that need it find one on a new game.
    EconomyTestGame() { state.PlayerState.GameShop.emplace(); }

    // Adds a non-resource item definition of type T and returns it for filling in.
    template <class T = ItemData> T& AddItem(const std::string& id, ItemType type) {
        // The raw pointer goes into the list before ownership moves to the other vector. Moving a
        // unique_ptr leaves the object where it is, so the pointer and the returned reference stay
        // valid as more items are added.
        auto item = std::make_unique<T>();
        item->Id = id;
        item->ItemType = type;
        T& ref = *item;
        itemList.push_back(item.get());
        owned.push_back(std::move(item));
        return ref;
    }
    // Adds a resource definition.
    ResourceItemData& AddResource(const std::string& id, float recyclingTime, float experiencePerSecond) {
        // Each resource has its own allocation, so the returned reference survives growth of the
        // vector. Resources don't enter the item list: FindItem won't find them, FindResourceItem
        // will.
        auto& resource = *resources.emplace_back(std::make_unique<ResourceItemData>());
        resource.Id = id;
        resource.ItemType = ItemType::Resource;
        resource.RecyclingTime = recyclingTime;
        resource.ExperiencePerSecond = experiencePerSecond;
        return resource;
    }
    // Adds a rebirth upgrade definition and the player's level of it.
    void SetRebirthUpgrade(const std::string& id, float value, int level) {
        // Upgrades are stored by value, so a later call may move them and invalidate pointers from
        // FindRebirthUpgrade. A second call with the same id appends another entry instead of
        // changing the level, and lookups by id still return the first.
        RebirthUpgrade& upgrade = upgrades.emplace_back();
        upgrade.Id = id;
        upgrade.Value = value;
        state.PlayerState.RebirthUpgradeStates.push_back({id, level});
    }
    // The player's units of a resource (0 without a stack).
    int ResourceCount(const std::string& id) const {
        for (const ResourceItemState& stack : state.PlayerState.ResourceItems) {
            if (stack.Id == id) {
                return stack.Count;
            }
        }
        return 0;
    }
    // The units of the first inventory stack of an id (0 without one).
    int ItemCount(const std::string& id) const {
        // Stacks of one id can differ in custom value: with stacks of 2 and 3 this returns 2, not
        // 5.
        for (const ItemState& stack : state.PlayerState.Items) {
            if (stack.Id == id) {
                return stack.Count;
            }
        }
        return 0;
    }
    int Money() const { return state.PlayerState.Money; }

    // Hands out the live state, so what a rule writes is visible to the test at once, and the
    // other way round.
    GameState& State() override { return state; }
    const Settings::GameData& GameData() const override { return data; }
    const std::vector<const ItemData*>& Items() const override { return itemList; }
    const ItemData* FindItem(std::string_view id) const override {
        for (const ItemData* item : itemList) {
            if (item->Id == id) {
                return item;
            }
        }
        return nullptr;
    }
    const ResourceItemData* FindResourceItem(std::string_view id) const override {
        for (const auto& resource : resources) {
            if (resource->Id == id) {
                return resource.get();
            }
        }
        return nullptr;
    }
    const std::vector<CraftItemData>& CraftItems() const override { return recipes; }
    const std::vector<CaveData>& Caves() const override { return caves; }
    const RebirthUpgrade* FindRebirthUpgrade(std::string_view id) const override {
        for (const RebirthUpgrade& upgrade : upgrades) {
            if (upgrade.Id == id) {
                return &upgrade;
            }
        }
        return nullptr;
    }
    Engine::Random& Random() override { return random; }
    int Now() const override { return now; }
    float ExperiencePerSecondMultiplier() const override { return epsMultiplier; }
    // No lower bound is applied: a negative count takes money away and may leave the total below
    // zero.
    void AddMoney(int count) override { state.PlayerState.Money += count; }
    void AddExperience(int count) override { state.PlayerState.Experience += count; }
    // The rarity is used as an array index, so its numeric value must lie from 0 to 4.
    void AddKey(RarityType rarity, int count) override { keys[static_cast<int>(rarity)] += count; }
    void AddItem(const std::string& id, int count, const std::string& customValue) override {
        auto& items = state.PlayerState.Items;
        // A stack matches only when id and custom value are both equal; the same id with another
        // custom value gets a stack of its own.
        const auto stack = std::find_if(items.begin(), items.end(), [&](const ItemState& s) {
            return s.Id == id && s.CustomValue == customValue;
        });
        if (stack != items.end()) {
            stack->Count += count;
        } else {
            items.push_back({id, count, customValue});
        }
    }
    void AddResourceItem(const std::string& id, int count) override {
        for (ResourceItemState& stack : state.PlayerState.ResourceItems) {
            if (stack.Id == id) {
                stack.Count += count;
                return;
            }
        }
        state.PlayerState.ResourceItems.push_back({id, count});
    }
    void RemoveItemFromInventory(const std::string& id, int count) override {
        auto& items = state.PlayerState.Items;
        // Takes from the first stack of the id, whatever its custom value, and doesn't carry a
        // remainder over. Removing 4 from stacks of 2 and 3 erases the first and leaves the second
        // at 3.
        for (auto it = items.begin(); it != items.end(); ++it) {
            if (it->Id == id) {
                it->Count -= count;
                if (it->Count <= 0) {
                    items.erase(it);
                }
                // Returning here also matters after the erase, which invalidates the iterator; an
                // id without a stack changes nothing.
                return;
            }
        }
    }
    void SaveGame() override { ++saves; }
    // Only the event name is kept; the properties are dropped, so tests can check which events
    // came and in what order, not their contents.
    void LogProductEvent(const std::string& name, const AnalyticsProperties&) override {
        events.push_back(name);
    }
    void CounterChanged(EconomyCounter counter, int value) override { counters.push_back({counter, value}); }
    void StorageLevelChanged() override { ++storageLevelChanges; }
    void ExperiencePerSecondChanged() override { ++rateChanges; }

    GameState state;
    Settings::GameData data;
    // Owns the items that the raw pointers in the list below refer to, so an entry must not be
    // removed here while the list still names it.
    std::vector<std::unique_ptr<ItemData>> owned;
    std::vector<const ItemData*> itemList;
    std::vector<std::unique_ptr<ResourceItemData>> resources;
    std::vector<CraftItemData> recipes;
    std::vector<CaveData> caves;
    std::vector<RebirthUpgrade> upgrades;
    // The fixed seed makes a test draw the same sequence on each run.
    Engine::Random random{7};
    int now = START;
    float epsMultiplier = 1.0f;
    int keys[5] = {};
    int saves = 0;
    int storageLevelChanges = 0;
    int rateChanges = 0;
    std::vector<std::string> events;
    std::vector<std::pair<EconomyCounter, int>> counters;
};

} // namespace Brannok::Testing
