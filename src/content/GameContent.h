#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/AchievementsData.h"
#include "content/BlockData.h"
#include "content/CaveData.h"
#include "content/DailyRewardDataBase.h"
#include "content/FeedbackData.h"
#include "content/GameData.h"
#include "content/GiftsData.h"
#include "content/ItemData.h"
#include "content/RebirthUpgrade.h"
#include "content/ResourceItemData.h"
#include "content/SceneData.h"
#include "content/SoundData.h"
#include "content/TaskData.h"

namespace Brannok {

// All read-only content of the game, loaded once by ContentLoader and shared for the whole run.
// References between definitions are pointers into this object: it moves but never copies, and
// every pointer stays valid as long as it lives.
class GameContent {
public:
    GameContent() = default;
    GameContent(GameContent&&) noexcept = default;
    GameContent& operator=(GameContent&&) noexcept = default;
    GameContent(const GameContent&) = delete;
    GameContent& operator=(const GameContent&) = delete;

    // Every item definition whose kind is not Resource, in load order (file name order).
    const std::vector<const ItemData*>& Items() const { return _items; }
    // Every Resource item definition, in load order.
    const std::vector<const ResourceItemData*>& ResourceItems() const { return _resourceItems; }
    // Every block definition, in load order.
    const std::vector<BlockData>& BlockDatas() const { return _blockDatas; }
    // Every cave in cave order: element n - 1 is the cave opened at player level n ("C001" first).
    const std::vector<CaveData>& Caves() const { return _caves; }
    // Every task definition, in load order.
    const std::vector<TaskData>& Tasks() const { return _tasks; }
    // Every rebirth upgrade definition, in load order.
    const std::vector<RebirthUpgrade>& RebirthUpgrades() const { return _rebirthUpgrades; }
    // The daily reward calendar, sorted by the day number in each asset's name.
    const std::vector<const DailyRewardDataBase*>& DailyRewards() const { return _dailyRewards; }
    // Global tuning.
    const Settings::GameData& GameData() const { return _gameData; }
    // Sound slots.
    const Brannok::SoundData& SoundData() const { return _soundData; }
    // Designer-set values of scene objects (upgrade prices, chests, key offers, timers).
    const SceneData& Scene() const { return _scene; }
    // The achievement ladders and leaderboard ids.
    const AchievementsData& Achievements() const { return _achievements; }
    // The numbers of the ad gift and the daily calendar.
    const GiftsData& Gifts() const { return _gifts; }
    // The pools, flight curves, motion sets and effect looks of the mining feedback.
    const FeedbackData& Feedback() const { return _feedback; }

    // The first non-resource item with the id (ordinal comparison); nothing when none has it.
    const ItemData* FindItem(std::string_view id) const;
    // The first non-resource item with the id if it is of definition type T (e.g. RuneItemData).
    template <typename T> const T* FindItemAs(std::string_view id) const {
        return dynamic_cast<const T*>(FindItem(id));
    }
    // The first resource item with the id; nothing when none has it.
    const ResourceItemData* FindResourceItem(std::string_view id) const;
    // An item of any kind (resources included) with the id; nothing when none has it.
    const ItemData* FindAnyItem(std::string_view id) const;
    // The block with the id; nothing when none has it.
    const BlockData* FindBlock(std::string_view id) const;
    // The cave with the id; nothing when none has it.
    const CaveData* FindCave(std::string_view id) const;
    // The position of a cave in cave order; -1 when none has the id.
    int CaveIndex(std::string_view id) const;
    // The task definition with the id; nothing when none has it.
    const TaskData* FindTask(std::string_view id) const;
    // The rebirth upgrade with the id; nothing when none has it.
    const RebirthUpgrade* FindRebirthUpgrade(std::string_view id) const;

private:
    // The loader's working state (ContentLoader.cpp) fills the lists.
    friend class ContentLoading;

    // Indexes the items by id once the lists are complete (the loader's last step): every drop looks its
    // item up among a hundred or more. (The dozen tasks are found faster by a plain search.)
    void IndexLookups();

    std::vector<std::unique_ptr<ItemData>> _ownedItems;
    std::vector<std::unique_ptr<DailyRewardDataBase>> _ownedDailyRewards;
    std::vector<const ItemData*> _items;
    std::vector<const ResourceItemData*> _resourceItems;
    std::vector<BlockData> _blockDatas;
    std::vector<CaveData> _caves;
    std::vector<TaskData> _tasks;
    std::vector<RebirthUpgrade> _rebirthUpgrades;
    std::vector<const DailyRewardDataBase*> _dailyRewards;
    Settings::GameData _gameData;
    Brannok::SoundData _soundData;
    SceneData _scene;
    AchievementsData _achievements;
    GiftsData _gifts;
    FeedbackData _feedback;
    // The first definition of each id; the views point into the definitions, which never move.
    std::unordered_map<std::string_view, const ItemData*> _itemById;
    bool _indexed = false;
};

} // namespace Brannok
