/*
 * Turns the JSON assets of a content folder into one GameContent, collecting problems as it goes
 * instead of stopping at the first. One loading object shares the content being built, the problem
 * list and the names of unreadable files among its steps. The steps run in order of dependency,
 * because references are resolved by id against what earlier steps have loaded. Checks across
 * files come last. Only a run without problems hands out the indexed content; otherwise a single
 * error carries the whole list.
 */
#include "content/ContentLoader.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>

#include "content/BoosterItemData.h"
#include "content/ContentCurve.h"
#include "content/GeodeItemData.h"
#include "content/GiftItemData.h"
#include "content/ItemDailyRewardData.h"
#include "content/KeyDailyRewardData.h"
#include "content/KeyItemData.h"
#include "content/RuneItemData.h"
#include "content/TaskFilterType.h"
#include "content/TuningRangeCheck.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/JsonReader.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Synth.h"

namespace Brannok {

namespace {

using Engine::ContentAsset;
using Engine::ContentProblem;
using Engine::JsonReader;

// Chances and spawn slices are percentages, and this is the upper limit they are read with.
constexpr float MAX_CHANCE = 100.0f;
// Highest maximum level of a track (pickaxe, storage, rebirths): every level up to it is checked.
constexpr int MAX_TRACK_LEVEL = 10000;

// The kinds of on-screen block objects a block may name as its template.
constexpr std::array<std::string_view, 10> BLOCK_KINDS = {
    "FragmentBlock",  "BreakAnimationBlock", "SandBlock",      "OldStoneBlock",    "ToxicGrassBlock",
    "ToxicMoldBlock", "SnowIceBlock",        "ShadowOreBlock", "BloodySlimeBlock", "DragonScalesBlock"};

// Rebirth upgrades that game rules look up by id; content must define each.
constexpr std::array<std::string_view, 18> REQUIRED_REBIRTH_UPGRADES = {"eps_multiplier",
                                                                        "pickaxe_speed_multiplier",
                                                                        "critical_damage_chance",
                                                                        "critical_damage_multiplier",
                                                                        "drop_key_chance",
                                                                        "drop_minerals_chance",
                                                                        "activate_rune_chance",
                                                                        "hold_click_speed",
                                                                        "hold_click_damage",
                                                                        "max_offline_time",
                                                                        "offline_income_multiplier",
                                                                        "offline_pickaxe_speed_multiplier",
                                                                        "offline_can_drop_key",
                                                                        "recycle_speed_multiplier",
                                                                        "recycle_income_multiplier",
                                                                        "storage_capacity_multiplier",
                                                                        "sell_price_multiplier",
                                                                        "game_shop_prices"};

// Runes that game rules look up by id, with the family each must belong to.
constexpr std::array<std::pair<std::string_view, RuneType>, 5> REQUIRED_RUNES = {
    {{"IF001", RuneType::Fortune},
     {"IF002", RuneType::KeyKeeper},
     {"IF003", RuneType::Impulse},
     {"IF004", RuneType::Treasury},
     {"IF005", RuneType::Sharpening}}};

// The depth prize and gift task reward.
constexpr std::string_view DEPTH_PRIZE_ID = "I003";

// The whole text must be one number that fits an int: "12" gives 12, while "", "12a", "+5" and an
// overflowing number give nothing. A leading minus is accepted.
std::optional<int> ParseDecimal(std::string_view text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

// A number as its shortest text ("50", "12.5").
std::string Number(float value) {
    // to_chars writes no terminating zero, so the text is cut at the end pointer it returns.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// The day number of a daily reward asset: the piece after the first "_" of its name.
std::optional<int> DayOfName(std::string_view name) {
    // "Daily_3" and "Daily_3_key" both give 3; a name without "_" gives nothing.
    const auto first = name.find('_');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    auto rest = name.substr(first + 1);
    // With no second "_" the find returns npos and the whole rest is taken. For "Daily_" the rest
    // is empty, which ParseDecimal turns into nothing.
    return ParseDecimal(rest.substr(0, rest.find('_')));
}

} // namespace

// One content run: the readers of every asset and the content being filled.
class ContentLoading {
public:
    // Keeps only a reference, so the resources have to outlive the run.
    explicit ContentLoading(const Engine::Resources& resources) : _resources(resources) {}

    // Works once per object, because the result or the problem list is moved out at the end. The
    // order of the calls matters: each step may look up only what the steps before it have stored.
    GameContent Run() {
        LoadItems();
        // Blocks name resource items, so the items come first; caves in turn name both blocks and
        // geode items.
        LoadBlocks();
        LoadCaves();
        // Items, blocks and caves refer to each other in a circle: a resource names a cave, the
        // cave names blocks and a block names a resource. This second pass closes the circle once
        // all three exist.
        LinkItems();
        LoadTasks();
        LoadRebirthUpgrades();
        LoadDailyRewards();
        LoadGameData();
        LoadSoundData();
        LoadScene();
        LoadAchievements();
        LoadGifts();
        LoadFeedback();
        // Looks for ids among everything loaded, so it has to follow the load steps.
        CheckRequiredIds();
        CheckTuningRanges();
        // Thrown only now so that one run reports as many problems as possible. Partly filled
        // content is not returned.
        if (!_problems.empty()) {
            throw Engine::ContentError(std::move(_problems));
        }
        // Indexing waits until the steps above have added their last entry.
        _content.IndexLookups();
        return std::move(_content);
    }

private:
    // Reads every readable asset of a folder; each unreadable file becomes one problem, and its asset
    // name is remembered so references to it are not reported again.
    std::vector<ContentAsset> ReadFolder(std::string_view folder) {
        // Remembers where this folder's problems begin, so that the loop below looks only at those
        // added by this call.
        const std::size_t before = _problems.size();
        auto assets = _resources.LoadAll(folder, _problems);
        for (std::size_t i = before; i < _problems.size(); ++i) {
            // A problem in "Data/Items/I003.json" stores "I003", the form in which other assets
            // refer to it. One set serves all the folders.
            _unreadable.insert(std::filesystem::path(_problems[i].file).stem().string());
        }
        return assets;
    }

    // Reports a reference to an id that no definition has, unless that id's own file could not be read
    // (already reported once).
    void FailReference(JsonReader& reader, std::string_view key, const std::string& id,
                       const std::string& expectation) {
        if (!_unreadable.contains(id)) {
            reader.Fail(key, expectation + ", found \"" + id + "\"");
        }
    }

    // Reads a single asset. A content error becomes entries in the problem list and an empty
    // result, so the caller can return and the remaining steps still run. Exceptions of other
    // kinds pass through.
    std::optional<ContentAsset> ReadOne(std::string_view path) {
        try {
            return _resources.Load(path);
        } catch (const Engine::ContentError& error) {
            Absorb(error);
            return std::nullopt;
        }
    }

    void Absorb(const Engine::ContentError& error) {
        _problems.insert(_problems.end(), error.Problems().begin(), error.Problems().end());
    }

    // Reads "Id", which must be unique among seen and equal the file's asset name.
    std::string ReadId(JsonReader& reader, const ContentAsset& asset, std::set<std::string>& seen) {
        auto id = reader.String("Id");
        // An empty id skips both this test and the uniqueness test, so neither adds a problem for
        // it.
        if (!id.empty() && id != asset.name) {
            reader.Fail("Id", "expected \"" + asset.name + "\" (the file name), found \"" + id + "\"");
        }
        // An id is recorded even when it differs from the file name. Rebirth upgrade conditions
        // are later checked against this same set.
        if (!id.empty() && !seen.insert(id).second) {
            reader.Fail("Id", "expected a unique id, \"" + id + "\" is defined twice");
        }
        return id;
    }

    // Reads a pair of bounds, neither below min. Equal bounds are allowed; x 3 with y 2 is
    // reported on y.
    IntRange ReadRange(JsonReader& parent, std::string_view key, int min) {
        auto reader = parent.Object(key);
        IntRange range{reader.Int("x", min), reader.Int("y", min)};
        if (range.y < range.x) {
            reader.Fail("y", "expected at least x (" + std::to_string(range.x) + "), found " +
                                 std::to_string(range.y));
        }
        reader.RejectUnknownKeys();
        return range;
    }

    // Reads a reference to an item of any kind by id; a dangling id is a problem.
    const ItemData* ReadItemRef(JsonReader& reader, std::string_view key) {
        const auto id = reader.String(key);
        if (id.empty()) {
            return nullptr;
        }
        // Only items already loaded can be found, so this must not be called before LoadItems has
        // finished.
        const auto* item = _content.FindAnyItem(id);
        if (!item) {
            FailReference(reader, key, id, "expected the id of an item in Data/Items");
        }
        return item;
    }

    // Reads the shop numbers, none below 0, and then compares each maximum with its minimum. Equal
    // bounds pass, so 0 and 0 is valid, while a minimum of 2 with a maximum of 0 is reported.
    void ReadShopRange(JsonReader& reader, ItemData& item) {
        // A ShopCountMax of 0 keeps the item out of the game shop.
        item.ShopCountMin = reader.Int("ShopCountMin", 0);
        item.ShopCountMax = reader.Int("ShopCountMax", 0);
        item.ShopPriceMin = reader.Int("ShopPriceMin", 0);
        item.ShopPriceMax = reader.Int("ShopPriceMax", 0);
        if (item.ShopCountMax < item.ShopCountMin) {
            reader.Fail("ShopCountMax",
                        "expected at least ShopCountMin (" + std::to_string(item.ShopCountMin) + ")");
        }
        if (item.ShopPriceMax < item.ShopPriceMin) {
            reader.Fail("ShopPriceMax",
                        "expected at least ShopPriceMin (" + std::to_string(item.ShopPriceMin) + ")");
        }
    }

    // Creates the class that fits the type and reads the fields only that type has; LoadItems
    // fills the common ones. Cave references and drop tables are left to LinkItems, because they
    // can name things not loaded yet. The result is never null.
    std::unique_ptr<ItemData> MakeItem(ItemType type, JsonReader& reader) {
        switch (type) {
        case ItemType::Booster: {
            auto item = std::make_unique<BoosterItemData>();
            item->BoosterType = ReadEnum<BoosterType>(reader, "BoosterType");
            item->ActiveTime = reader.Float("ActiveTime", 1);
            item->ExperienceMultiplier = reader.Float("ExperienceMultiplier", 0);
            item->MoneyMultiplier = reader.Float("MoneyMultiplier", 0);
            // One factor may be 0, as in a booster with money 2 and experience 0. With both at 0
            // the booster would change nothing.
            if (item->ExperienceMultiplier == 0 && item->MoneyMultiplier == 0) {
                reader.Fail("MoneyMultiplier",
                            "expected a booster to raise money or experience (both are 0)");
            }
            return item;
        }
        case ItemType::Resource: {
            auto item = std::make_unique<ResourceItemData>();
            // The lower limit rules out a recycling time of zero.
            item->RecyclingTime = reader.Float("RecyclingTime", 0.01f);
            item->ExperiencePerSecond = reader.Float("ExperiencePerSecond", 0);
            return item;
        }
        case ItemType::Rune: {
            auto item = std::make_unique<RuneItemData>();
            item->RuneType = ReadEnum<RuneType>(reader, "RuneType");
            // The four rune values are read without limits passed in, unlike the level count below
            // them.
            item->FirstDefaultValue = reader.Float("FirstDefaultValue");
            item->FirstMultiplierPerLevel = reader.Float("FirstMultiplierPerLevel");
            item->SecondDefaultValue = reader.Float("SecondDefaultValue");
            item->SecondMultiplierPerLevel = reader.Float("SecondMultiplierPerLevel");
            item->MaxLevel = reader.Int("MaxLevel", 1);
            return item;
        }
        case ItemType::Key: {
            auto item = std::make_unique<KeyItemData>();
            item->RarityType = ReadEnum<RarityType>(reader, "RarityType");
            return item;
        }
        case ItemType::Geode: {
            auto item = std::make_unique<GeodeItemData>();
            item->Health = reader.Int("Health", 1);
            return item;
        }
        case ItemType::Gift:
            // A gift has no fields of its own to read yet; its drop table is filled in by
            // LinkItems.
            return std::make_unique<GiftItemData>();
        // These types have no data beyond the common fields, so they leave the switch and get a
        // plain ItemData.
        case ItemType::Mineral:
        case ItemType::Hammer:
        case ItemType::Dynamite:
            break;
        }
        return std::make_unique<ItemData>();
    }

    void LoadItems() {
        // Kept in a member rather than a local, because LinkItems goes on reading these assets
        // after this function has returned.
        _itemAssets = ReadFolder("Data/Items");
        std::set<std::string> seen;
        for (const auto& asset : _itemAssets) {
            JsonReader reader(asset, _problems);
            auto id = ReadId(reader, asset, seen);
            const auto type = ReadEnum<ItemType>(reader, "ItemType");
            // The type has to be known first, since it decides which class is created and which
            // extra keys are read.
            auto item = MakeItem(type, reader);
            item->ItemType = type;
            item->Id = std::move(id);
            // Resources live in the resources panel, never in the backpack, so they have no backpack
            // category.
            if (type != ItemType::Resource) {
                item->FilterType = ReadEnum<FilterType>(reader, "FilterType");
            } else if (reader.Present("FilterType")) {
                reader.Fail("FilterType", "expected no backpack category on a resource (resources are kept "
                                          "in the resources panel, not the backpack)");
            }
            item->HaveDescription = reader.Bool("HaveDescription");
            item->CanUse = reader.Bool("CanUse");
            item->CanRemove = reader.Bool("CanRemove");
            // The default icon name is the item's id, so the id must be set before this line.
            item->Icon = reader.OptionalString("Icon", item->Id);
            ReadShopRange(reader, *item);
            // Resources and other items go into separate lists. The cast holds because MakeItem
            // creates a ResourceItemData for exactly this type.
            if (type == ItemType::Resource) {
                _content._resourceItems.push_back(static_cast<const ResourceItemData*>(item.get()));
            } else {
                _content._items.push_back(item.get());
            }
            // Ownership moves here after the plain pointer was listed above. The item itself stays
            // at its address, so that pointer remains valid.
            _content._ownedItems.push_back(std::move(item));
            // Each pass adds one owned item and one reader, and LinkItems relies on their indexes
            // matching. Unknown keys are not rejected yet, since the cave and drop table keys are
            // still unread.
            _itemReaders.push_back(std::move(reader));
        }
    }

    // Reads the drop table of a geode, a gift or a chest. Its entries are resolved at once, so all
    // the items must already be loaded.
    DropData ReadDropData(JsonReader& parent, std::string_view key) {
        auto reader = parent.Object(key);
        DropData drop;
        drop.MoneyDropCount = ReadRange(reader, "MoneyDropCount", 0);
        drop.DynamiteDropCount = ReadRange(reader, "DynamiteDropCount", 0);
        drop.ResourceDropCount = ReadRange(reader, "ResourceDropCount", 0);
        for (auto& entryReader : reader.Array("ItemDropDatas", 1)) {
            ItemDropData entry;
            entry.ItemData = ReadItemRef(entryReader, "ItemData");
            entry.RarityValue = entryReader.Int("RarityValue", 1);
            entryReader.RejectUnknownKeys();
            // Unresolved entries are left out, so each stored entry has an item; CheckDropAmount
            // dereferences it without a test.
            if (entry.ItemData) {
                drop.ItemDropDatas.push_back(entry);
            }
        }
        // These checks follow the loop because they depend on which item types the table turned
        // out to contain.
        CheckDropAmount(reader, drop, ItemType::Mineral, "MoneyDropCount", drop.MoneyDropCount);
        CheckDropAmount(reader, drop, ItemType::Dynamite, "DynamiteDropCount", drop.DynamiteDropCount);
        CheckDropAmount(reader, drop, ItemType::Resource, "ResourceDropCount", drop.ResourceDropCount);
        reader.RejectUnknownKeys();
        return drop;
    }

    // A table that can draw an item of this type must give at least one of it (money, dynamite, units).
    void CheckDropAmount(JsonReader& reader, const DropData& drop, ItemType type, std::string_view key,
                         const IntRange& amount) {
        // Only the lower bound matters, because a draw may give it. A table with a Dynamite item
        // and a count of 0 to 3 is reported and one with 1 to 3 passes; without such an item, 0 to
        // 0 is fine.
        const auto entry = std::find_if(drop.ItemDropDatas.begin(), drop.ItemDropDatas.end(),
                                        [&](const ItemDropData& e) { return e.ItemData->ItemType == type; });
        if (entry != drop.ItemDropDatas.end() && amount.x < 1) {
            // Added to the list directly, because the pointer names the x inside the range while
            // this reader stands at the table above it.
            _problems.push_back({reader.File(), reader.Pointer(key) + "/x",
                                 "expected at least 1, as the table can draw " + entry->ItemData->Id +
                                     " (a " + std::string(EnumName(type)) +
                                     " item) and a count of 0 gives nothing"});
        }
    }

    // Second pass over items, once caves exist: resource caves and drop tables.
    void LinkItems() {
        // The reader at index i belongs to the owned item at index i, as LoadItems stored them in
        // pairs.
        for (std::size_t i = 0; i < _itemReaders.size(); ++i) {
            auto& reader = _itemReaders[i];
            auto* item = _content._ownedItems[i].get();
            // The class tells which links to read. Other kinds of item have none and get only the
            // test for unknown keys.
            if (auto* resource = dynamic_cast<ResourceItemData*>(item)) {
                const auto caveId = reader.String("CaveData");
                // No cave is added after this pass begins, so the stored pointer is not taken
                // while the list is still growing.
                resource->CaveData = _content.FindCave(caveId);
                if (!caveId.empty() && !resource->CaveData) {
                    FailReference(reader, "CaveData", caveId, "expected the id of a cave in Data/Caves");
                }
            } else if (auto* geode = dynamic_cast<GeodeItemData*>(item)) {
                geode->DropData = ReadDropData(reader, "DropData");
            } else if (auto* gift = dynamic_cast<GiftItemData*>(item)) {
                gift->DropData = ReadDropData(reader, "DropData");
            }
            // This is the first moment when all the item's keys have been read, across both
            // passes; rejecting earlier would report valid links as unknown.
            reader.RejectUnknownKeys();
        }
    }

    void LoadBlocks() {
        std::set<std::string> seen;
        for (const auto& asset : ReadFolder("Data/Blocks")) {
            JsonReader reader(asset, _problems);
            BlockData block;
            block.Id = ReadId(reader, asset, seen);
            // The lower limit keeps the base health above zero.
            block.Health = reader.Float("Health", 0.001f);
            block.ExperienceCount = reader.Int("ExperienceCount", 0);
            block.Sprite = reader.OptionalString("Sprite", block.Id);
            block.BreakBlockParticleColor = reader.ColorHex("BreakBlockParticleColor");
            block.Surface = ReadEnum<BlockSurface>(reader, "Surface");
            // Leaving the key out means the block gives no resource, and the pointer stays null.
            const auto resourceId = reader.OptionalString("ResourceItemData", "");
            if (!resourceId.empty()) {
                // Searches the resources only, so the id of a key or a rune is reported as a wrong
                // reference.
                block.ResourceItemData = _content.FindResourceItem(resourceId);
                if (!block.ResourceItemData) {
                    FailReference(reader, "ResourceItemData", resourceId,
                                  "expected the id of a Resource item in Data/Items");
                }
            }
            block.BlockTemplate = reader.OptionalString("BlockTemplate", "");
            // An empty template is valid and skips the search. Any other name must be in
            // BLOCK_KINDS, so a new kind of block object has to be added there before content can
            // use it.
            if (!block.BlockTemplate.empty() &&
                std::find(BLOCK_KINDS.begin(), BLOCK_KINDS.end(), block.BlockTemplate) == BLOCK_KINDS.end()) {
                std::string list;
                for (const auto& kind : BLOCK_KINDS) {
                    list += (list.empty() ? "" : ", ") + std::string(kind);
                }
                reader.Fail("BlockTemplate",
                            "expected one of " + list + " or \"\", found \"" + block.BlockTemplate + "\"");
            }
            reader.RejectUnknownKeys();
            // A block is stored even when it has problems, so caves that name it are not reported
            // as well. The recorded problem still makes the run fail.
            _content._blockDatas.push_back(std::move(block));
        }
    }

    // Reads the authored slices, normalises them and checks the result, so the problems found
    // afterwards concern the slices the game would use.
    void ReadCaveBlocks(JsonReader& reader, CaveData& cave) {
        // Runs in step with the cave's block list. If the first of three entries is dropped, index
        // 0 still leads to the JSON position of the second.
        std::vector<std::string> slicePointers;
        for (auto& entryReader : reader.Array("BlocksDatas", 1)) {
            BlockDataPercentage entry;
            const auto blockId = entryReader.String("BlockData");
            entry.BlockData = _content.FindBlock(blockId);
            if (!blockId.empty() && !entry.BlockData) {
                FailReference(entryReader, "BlockData", blockId, "expected the id of a block in Data/Blocks");
            }
            auto slice = entryReader.Object("SpawnPercentage");
            entry.SpawnPercentage = {slice.Float("x", 0, MAX_CHANCE), slice.Float("y", 0, MAX_CHANCE)};
            slice.RejectUnknownKeys();
            entryReader.RejectUnknownKeys();
            // An entry whose block is unknown is dropped with its pointer, which keeps the two
            // lists the same length.
            if (entry.BlockData) {
                cave.BlocksDatas.push_back(entry);
                slicePointers.push_back(slice.Pointer(""));
            }
        }
        // Must come before the checks, because it moves the bounds: authored ends of 40, 30 and
        // 100 turn the second slice into 40 to 40.
        cave.NormalizeSpawnSlices();
        for (std::size_t i = 0; i < cave.BlocksDatas.size(); ++i) {
            const auto& slice = cave.BlocksDatas[i].SpawnPercentage;
            // An empty slice can hold no draw. In the example of ends 40, 30 and 100 the second
            // entry is reported, with 40 as the previous end.
            if (slice.y <= slice.x) {
                _problems.push_back({reader.File(), slicePointers[i],
                                     "expected a slice ending above the previous entry's end (" +
                                         Number(slice.x) + "), or the block never spawns"});
            }
        }
        // Normalising leaves a single entry's end as authored. An end of 80 would leave the draws
        // from 80 to 100 without a block.
        if (cave.BlocksDatas.size() == 1 && cave.BlocksDatas[0].SpawnPercentage.y < MAX_CHANCE) {
            _problems.push_back({reader.File(), slicePointers[0] + "/y",
                                 "expected 100 for a cave with one block, or some draws spawn nothing"});
        }
    }

    void ReadCaveLevels(JsonReader& reader, CaveData& cave) {
        // The order in the file gives the level: the first record is the cost of leaving level 1.
        for (auto& levelReader : reader.Array("CaveLevels", 1)) {
            CaveLevelData level;
            for (auto& itemReader : levelReader.OptionalArray("ItemsToUnlock")) {
                CaveLevelItemData cost;
                cost.ItemData = ReadItemRef(itemReader, "ItemData");
                cost.Count = itemReader.Int("Count", 1);
                itemReader.RejectUnknownKeys();
                // A cost whose item is unknown is dropped, so the stored costs always point to an
                // item.
                if (cost.ItemData) {
                    level.ItemsToUnlock.push_back(cost);
                }
            }
            // No lower limit is passed for either cost, because zero and negative numbers are
            // valid ways to ask for none.
            level.MineralsCountToUnlock = levelReader.Int("MineralsCountToUnlock");
            level.ExperienceCountToUnlock = levelReader.Int("ExperienceCountToUnlock");
            levelReader.RejectUnknownKeys();
            cave.CaveLevels.push_back(std::move(level));
        }
    }

    void LoadCaves() {
        std::set<std::string> seen;
        for (const auto& asset : ReadFolder("Data/Caves")) {
            JsonReader reader(asset, _problems);
            CaveData cave;
            cave.Id = ReadId(reader, asset, seen);
            // Each cave id doubles as the name of a task filter, so a new cave needs a matching
            // TaskFilterType name before its file is accepted.
            if (!cave.Id.empty() && !ParseEnum<TaskFilterType>(cave.Id).has_value()) {
                reader.Fail("Id", "expected a cave id from C001 to C017 (the task filters), found \"" +
                                      cave.Id + "\"");
            }
            cave.Icon = reader.OptionalString("Icon", cave.Id);
            ReadCaveBlocks(reader, cave);
            ReadCaveLevels(reader, cave);
            const auto geodeId = reader.String("Geode");
            // Gives null for an unknown id and also for an item of another kind, so a gift named
            // here is reported in the same way.
            cave.Geode = _content.FindItemAs<GeodeItemData>(geodeId);
            if (!geodeId.empty() && !cave.Geode) {
                FailReference(reader, "Geode", geodeId, "expected the id of a Geode item in Data/Items");
            }
            cave.BlockExperienceMultiplierPerLevel = reader.Float("BlockExperienceMultiplierPerLevel", 0);
            cave.BlockMineralsMultiplier = reader.Float("BlockMineralsMultiplier", 0);
            reader.RejectUnknownKeys();
            _content._caves.push_back(std::move(cave));
        }
        // An empty folder has no file to blame, so the problem names the folder and leaves the
        // field pointer empty.
        if (_content._caves.empty()) {
            _problems.push_back({"Data/Caves", "", "expected at least one cave"});
        }
    }

    void LoadTasks() {
        std::set<std::string> seen;
        for (const auto& asset : ReadFolder("Data/Tasks")) {
            JsonReader reader(asset, _problems);
            TaskData task;
            task.Id = ReadId(reader, asset, seen);
            task.TaskCategory = ReadEnum<TaskCategory>(reader, "TaskCategory");
            task.TaskType = ReadEnum<TaskType>(reader, "TaskType");
            task.MinTargetValue = reader.Int("MinTargetValue", 1);
            // The minimum just read serves as the lower limit: with a minimum of 10, a maximum of
            // 10 is accepted and 5 is a problem. The rewards below work alike.
            task.MaxTargetValue = reader.Int("MaxTargetValue", task.MinTargetValue);
            task.RewardType = ReadEnum<TaskRewardType>(reader, "RewardType");
            // The default icon is named after the reward type, so the type has to be read before
            // it.
            task.RewardIcon = reader.OptionalString("RewardIcon", std::string(EnumName(task.RewardType)));
            task.MinReward = reader.Int("MinReward", 1);
            task.MaxReward = reader.Int("MaxReward", task.MinReward);
            reader.RejectUnknownKeys();
            _content._tasks.push_back(std::move(task));
        }
        if (_content._tasks.empty()) {
            _problems.push_back({"Data/Tasks", "", "expected at least one task definition"});
        }
    }

    // Checks the condition's text, whose meaning depends on the condition type. The ids must
    // already contain every upgrade, because a condition may name one from a later file.
    void CheckCondition(JsonReader& reader, const RebirthUpgradeCondition& condition,
                        const std::set<std::string>& ids) {
        const auto& value = condition.Value;
        switch (condition.ConditionType) {
        case RebirthConditionType::None:
            // The value is ignored when there is no condition.
            return;
        case RebirthConditionType::UnlockedCave:
            if (!_content.FindCave(value)) {
                FailReference(reader, "Value", value, "expected the id of a cave in Data/Caves");
            }
            return;
        case RebirthConditionType::RebirthUpgradeLevel: {
            const auto split = value.find(';');
            // For "hold_click_speed;3" this gives "hold_click_speed". Without a ";" the whole
            // value is taken as the id.
            const auto id = value.substr(0, split);
            // When the named upgrade's own file could not be read, that is already on the list, so
            // the condition is not reported too.
            const bool unreadable = _unreadable.contains(id);
            // The order of these tests matters. Without a ";" the split is npos, and adding 1
            // would wrap to 0 and parse the whole value as the level, so that case is decided
            // first.
            if (!unreadable &&
                (split == std::string::npos || !ParseDecimal(std::string_view(value).substr(split + 1)) ||
                 !ids.contains(id))) {
                reader.Fail("Value",
                            "expected \"upgrade_id;level\" naming an upgrade in Data/RebirthUpgrades, "
                            "found \"" +
                                value + "\"");
            }
            return;
        }
        // All other condition types take a plain whole number. A new type whose value has another
        // form needs its own case above.
        default:
            if (!ParseDecimal(value)) {
                reader.Fail("Value", "expected a whole number, found \"" + value + "\"");
            }
        }
    }

    void LoadRebirthUpgrades() {
        // Held until the function ends, because the readers made from these assets are used again
        // in the second loop.
        auto assets = ReadFolder("Data/RebirthUpgrades");
        std::set<std::string> seen;
        std::vector<JsonReader> readers;
        for (const auto& asset : assets) {
            JsonReader reader(asset, _problems);
            RebirthUpgrade upgrade;
            upgrade.Id = ReadId(reader, asset, seen);
            upgrade.Icon = reader.OptionalString("Icon", upgrade.Id);
            upgrade.Value = reader.Float("Value", 0);
            upgrade.MaxLevel = reader.Int("MaxLevel", 1);
            upgrade.FirstSymbol = reader.OptionalString("FirstSymbol", "");
            upgrade.SecondSymbol = reader.OptionalString("SecondSymbol", "");
            upgrade.Page = reader.OptionalInt("Page", 0, 0);
            // Upgrade and reader are stored together, so that the second loop can match them by
            // index.
            _content._rebirthUpgrades.push_back(std::move(upgrade));
            readers.push_back(std::move(reader));
        }
        // Conditions may name upgrades defined in later files, so they are read once all ids are known.
        for (std::size_t i = 0; i < readers.size(); ++i) {
            auto& reader = readers[i];
            // A missing condition is allowed and leaves the upgrade with its default one.
            if (reader.Present("Condition")) {
                auto conditionReader = reader.Object("Condition");
                RebirthUpgradeCondition condition;
                condition.ConditionType = ReadEnum<RebirthConditionType>(conditionReader, "ConditionType");
                condition.Value = conditionReader.OptionalString("Value", "");
                CheckCondition(conditionReader, condition, seen);
                conditionReader.RejectUnknownKeys();
                // Index i fits because the upgrade list was empty before the first loop and gained
                // one entry per reader.
                _content._rebirthUpgrades[i].Condition = std::move(condition);
            }
            // Left to the second pass, since the "Condition" key is not read in the first.
            reader.RejectUnknownKeys();
        }
    }

    void LoadDailyRewards() {
        std::set<int> days;
        for (const auto& asset : ReadFolder("Data/DailyRewards")) {
            JsonReader reader(asset, _problems);
            const auto type = ReadEnum<DailyRewardType>(reader, "Type");
            std::unique_ptr<DailyRewardDataBase> reward;
            // Key rewards have a class of their own; any other type is read as an item reward.
            if (type == DailyRewardType::Key) {
                auto keys = std::make_unique<KeyDailyRewardData>();
                keys->RarityType = ReadEnum<RarityType>(reader, "RarityType");
                // The default icon is "key_" followed by the rarity's name, so the rarity is read
                // first.
                keys->Icon = reader.OptionalString("Icon", "key_" + std::string(EnumName(keys->RarityType)));
                keys->Count = reader.Int("Count", 1);
                reward = std::move(keys);
            } else {
                auto item = std::make_unique<ItemDailyRewardData>();
                item->ItemData = ReadItemRef(reader, "ItemData");
                item->Count = reader.Int("Count", 1);
                reward = std::move(item);
            }
            reward->Type = type;
            reward->Name = asset.name;
            // The day comes from the file name and not from a field, so renaming a file moves its
            // reward to another day.
            const auto day = DayOfName(asset.name);
            if (!day) {
                // An empty key puts the problem on the file as a whole, as no field is at fault.
                reader.Fail("",
                            "expected a file name with a day number after the first \"_\" (e.g. Daily_3)");
            } else if (!days.insert(*day).second) {
                // "Daily_3" and "Daily_3_key" both stand for day 3, so the second one read is
                // reported.
                reader.Fail("", "expected a unique day number, day " + std::to_string(*day) +
                                    " is defined twice");
            }
            // Day 0 only fills the gap when the name gave no number; the problem recorded above
            // already makes the run fail.
            reward->Day = day.value_or(0);
            reader.RejectUnknownKeys();
            // The plain pointers form the list that is sorted below, while the owning list keeps
            // the order in which the files were read.
            _content._dailyRewards.push_back(reward.get());
            _content._ownedDailyRewards.push_back(std::move(reward));
        }
        // Sorting by number puts day 2 before day 10, which sorting the names as text would not.
        std::stable_sort(_content._dailyRewards.begin(), _content._dailyRewards.end(),
                         [](const auto* a, const auto* b) { return a->Day < b->Day; });
    }

    void ReadTextColors(JsonReader& parent, Settings::TextColorData& colors) {
        auto reader = parent.Object("TextColorData");
        colors.Money = reader.ColorHex("MoneyTextColor");
        colors.CommonKey = reader.ColorHex("CommonKeyTextColor");
        colors.RareKey = reader.ColorHex("RareKeyTextColor");
        colors.EpicKey = reader.ColorHex("EpicKeyTextColor");
        colors.MythicalKey = reader.ColorHex("MythicalKeyTextColor");
        colors.LegendaryKey = reader.ColorHex("LegendaryKeyTextColor");
        reader.RejectUnknownKeys();
    }

    // Reports a pair whose upper value is below its lower one, on the upper key: 30 and 20 fail,
    // 30 and 30 pass.
    void CheckOrdered(JsonReader& reader, std::string_view lowKey, int low, std::string_view highKey,
                      int high) {
        if (high < low) {
            reader.Fail(highKey, "expected at least " + std::string(lowKey) + " (" + std::to_string(low) +
                                     "), found " + std::to_string(high));
        }
    }

    // Fills the tuning numbers straight into the content, with a permitted range for most of them.
    // A value out of range adds to the problem list, and reading goes on with the next field.
    void LoadGameData() {
        auto asset = ReadOne("GameData");
        // ReadOne has already recorded why the file could not be read, so the defaults stay in
        // place and the other files are still checked.
        if (!asset) {
            return;
        }
        JsonReader r(*asset, _problems);
        auto& g = _content._gameData;
        ReadTextColors(r, g.TextColorData);
        g.PickaxeSprites = r.StringArray("PickaxeSprites", 1);
        // The small lower limit excludes zero as well as negative speeds.
        g.BasePickaxeSpeedMultiplier = r.Float("BasePickaxeSpeedMultiplier", 0.0001f);
        g.PickaxeMultiplierSpeedPerLevel = r.Float("PickaxeMultiplierSpeedPerLevel", 0);
        g.ExperienceMultiplierPerExpLevel = r.Float("ExperienceMultiplierPerExpLevel", 0);
        g.BaseChanceToDropMoney = r.Float("BaseChanceToDropMoney", 0, MAX_CHANCE);
        g.MoneyChanceDropMultiplierPerWealthLevel = r.Float("MoneyChanceDropMultiplierPerWealthLevel", 0);
        g.BaseDroppedMoneyCount = r.Int("BaseDroppedMoneyCount", 1);
        // Limited to 99 rather than MAX_CHANCE, so the base chance alone always stays below
        // certainty.
        g.BaseChanceToMoreMoneyCountDropped = r.Float("BaseChanceToMoreMoneyCountDropped", 0, 99);
        g.MoreMoneyCountDroppedChanceMultiplierPerWealthLevel =
            r.Float("MoreMoneyCountDroppedChanceMultiplierPerWealthLevel", 0);
        g.AutoClickUpgradeMaxClickPerMinute = r.Int("AutoClickUpgradeMaxClickPerMinute", 1);
        g.AutoClickPerMinuteCurve = ReadContentCurve(r, "AutoClickPerMinuteCurve");
        g.CriticalDamageChance = r.Float("CriticalDamageChance", 0, MAX_CHANCE);
        // A lower limit of 1 means the multiplier can leave a hit as it is but not weaken it.
        g.CriticalDamageMultiplier = r.Float("CriticalDamageMultiplier", 1);
        g.DefaultMaxOfflineTime = r.Float("DefaultMaxOfflineTime", 0);
        g.DefaultOfflineIncomeMultiplier = r.Float("DefaultOfflineIncomeMultiplier", 0);
        g.BaseChanceToDropCommonKey = r.Float("BaseChanceToDropCommonKey", 0, MAX_CHANCE);
        g.BaseChanceToDropRareKey = r.Float("BaseChanceToDropRareKey", 0, MAX_CHANCE);
        g.BaseChanceToDropEpicKey = r.Float("BaseChanceToDropEpicKey", 0, MAX_CHANCE);
        g.BaseChanceToDropMythicalKey = r.Float("BaseChanceToDropMythicalKey", 0, MAX_CHANCE);
        g.BaseChanceToDropLegendaryKey = r.Float("BaseChanceToDropLegendaryKey", 0, MAX_CHANCE);
        // Each chance is within 0 to 100 by itself, but the sum needs its own test: 60, 30, 20, 0
        // and 0 make 110 and are refused. The problem is placed on the last of the five keys.
        if (g.AllKeyDropChances() > MAX_CHANCE) {
            r.Fail("BaseChanceToDropLegendaryKey", "expected the five key chances to add up to at most 100");
        }
        g.BaseCaveLevelExperience = r.Int("BaseCaveLevelExperience", 1);
        // The quoted text is the key that content files have to use, so changing its spelling here
        // means changing them as well.
        g.CaveLevelMulptiplier = r.Float("CaveLevelMulptiplier", 1);
        g.PriceEveryDepth = r.Int("PriceEveryDepth", 1);
        g.CaveDifficultyMultiplierPerTenDepth = r.Float("CaveDifficultyMultiplierPerTenDepth", 0);
        g.MaxCaveDifficultyMultiplier = r.Float("MaxCaveDifficultyMultiplier", 1);
        g.ChanceToDropGeode = r.Float("ChanceToDropGeode", 0, MAX_CHANCE);
        g.MaxRebirthLevel = r.Int("MaxRebirthLevel", 1, MAX_TRACK_LEVEL);
        g.BaseExperienceToRebirth = r.Int("BaseExperienceToRebirth", 1);
        g.ExperienceToRebirthMultiplierPerLevel = r.Float("ExperienceToRebirthMultiplierPerLevel", 1);
        g.IncomeBonusPerRebirth = r.Float("IncomeBonusPerRebirth", 0);
        g.PriceToUpdateGameShop = r.Int("PriceToUpdateGameShop", 0);
        g.AutoUpdateGameShopTime = r.Int("AutoUpdateGameShopTime", 1);
        g.SellItemPriceMultiplier = r.Float("SellItemPriceMultiplier", 0);
        // The two shop maxima accept 2 to 101, while the chest chances accept 1 to 100; the limits
        // are not interchangeable.
        g.MaxRuneChanceInShop = r.Int("MaxRuneChanceInShop", 2, 101);
        g.MinRuneChanceInChest = r.Int("MinRuneChanceInChest", 1, 100);
        g.MaxRuneChanceInChest = r.Int("MaxRuneChanceInChest", 1, 100);
        // Both ends were read against fixed limits, so their order needs this separate test.
        CheckOrdered(r, "MinRuneChanceInChest", g.MinRuneChanceInChest, "MaxRuneChanceInChest",
                     g.MaxRuneChanceInChest);
        g.HammerMinChanceInChest = r.Int("HammerMinChanceInChest", 1, 100);
        g.HammerMaxChanceInChest = r.Int("HammerMaxChanceInChest", 1, 100);
        CheckOrdered(r, "HammerMinChanceInChest", g.HammerMinChanceInChest, "HammerMaxChanceInChest",
                     g.HammerMaxChanceInChest);
        g.HammerMaxChanceInShop = r.Int("HammerMaxChanceInShop", 2, 101);
        g.DynamiteBreakBlocksCount = r.Int("DynamiteBreakBlocksCount", 1);
        g.MineralsPerRecycle = r.Float("MineralsPerRecycle", 0);
        g.ExperiencePerRecycle = r.Float("ExperiencePerRecycle", 0);
        g.MaxStorageLevel = r.Int("MaxStorageLevel", 1, MAX_TRACK_LEVEL);
        g.DefaultMaxExperiencePerSecond = r.Int("DefaultMaxExperiencePerSecond", 1);
        g.MultiplierMaxExperiencePerSecondPerLevel = r.Float("MultiplierMaxExperiencePerSecondPerLevel", 1);
        g.StorageUpgradeDefaultPrice = r.Int("StorageUpgradeDefaultPrice", 0);
        g.StorageUpgradePriceMultiplierPerLevel = r.Float("StorageUpgradePriceMultiplierPerLevel", 1);
        g.ChanceToEpicChestOpening = r.Float("ChanceToEpicChestOpening", 0, MAX_CHANCE);
        // A new field has to be read above this line; otherwise its key in the file is reported as
        // unknown.
        r.RejectUnknownKeys();
    }

    // Reads the clip names for each game sound and checks them against the clips the engine can
    // make. Slots that hold a list need at least one name.
    void LoadSoundData() {
        auto asset = ReadOne("SoundData");
        if (!asset) {
            return;
        }
        JsonReader r(*asset, _problems);
        auto& s = _content._soundData;
        s.ButtonClicks = ReadClips(r, "ButtonClicks", 1);
        s.CollectMinerals = ReadClips(r, "CollectMinerals", 1);
        s.LevelUp = ReadClip(r, "LevelUp");
        s.MineralsDrop = ReadClip(r, "MineralsDrop");
        s.CommonKeyDrop = ReadClip(r, "CommonKeyDrop");
        s.TaskCompleted = ReadClip(r, "TaskCompleted");
        s.TreasuryRune = ReadClip(r, "TreasuryRune");
        s.UpgradePickaxe = ReadClip(r, "UpgradePickaxe");
        s.DynamiteExplosives = ReadClips(r, "DynamiteExplosives", 1);
        s.CriticalDamage = ReadClips(r, "CriticalDamage", 1);
        s.Boule = ReadClips(r, "Boule", 1);
        s.StoneBlockHits = ReadClips(r, "StoneBlockHits", 1);
        s.GlassBlockHits = ReadClips(r, "GlassBlockHits", 1);
        s.SandBlockHits = ReadClips(r, "SandBlockHits", 1);
        s.GrassBlockHits = ReadClips(r, "GrassBlockHits", 1);
        s.WaterBlockHits = ReadClips(r, "WaterBlockHits", 1);
        // The only list here that needs at least two clips.
        s.OpenChest = ReadClips(r, "OpenChest", 2);
        r.RejectUnknownKeys();
    }

    // What a sound slot must name: one of the clips the engine synthesises (anything else plays nothing).
    static std::string ClipExpectation(const std::string& name) {
        // Lists the known clips so that the message shows every valid choice.
        std::string list;
        for (const auto& [known, recipe] : Engine::Synth::GameRecipes()) {
            list += (list.empty() ? "" : ", ") + known;
        }
        return "expected the name of a sound clip (" + list + "), found \"" + name + "\"";
    }

    // An empty name passes, so this test adds no problem of its own for it.
    static bool IsClip(const std::string& name) {
        return name.empty() || Engine::Synth::GameRecipes().contains(name);
    }

    // Returns the name even when it is unknown; the recorded problem keeps the content from being
    // handed out.
    std::string ReadClip(JsonReader& reader, std::string_view key) {
        auto name = reader.String(key);
        if (!IsClip(name)) {
            reader.Fail(key, ClipExpectation(name));
        }
        return name;
    }

    std::vector<std::string> ReadClips(JsonReader& reader, std::string_view key, std::size_t minSize) {
        auto names = reader.StringArray(key, minSize);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!IsClip(names[i])) {
                // The problem names the position in the list, counted from 0, so a wrong third
                // clip is reported at index 2.
                reader.FailElement(key, i, ClipExpectation(names[i]));
            }
        }
        return names;
    }

    // Reads the price rule of one pickaxe track. The first level is set by the caller and not by
    // the file.
    PickaxeUpgradeData ReadUpgrade(JsonReader& parent, std::string_view key, bool withCurve, int firstLevel) {
        auto reader = parent.Object(key);
        PickaxeUpgradeData upgrade;
        upgrade.FirstLevel = firstLevel;
        upgrade.BasePrice = reader.Int("BasePrice", 1);
        upgrade.PriceMultiplierPerLevel = reader.Float("PriceMultiplierPerLevel", 1);
        // The maximum level is read as a float, so the limit is converted; 10000 is represented
        // exactly.
        upgrade.MaxLevel = reader.Float("MaxLevel", 1, static_cast<float>(MAX_TRACK_LEVEL));
        // On a track without a curve the key stays unread, so a curve written there is rejected as
        // unknown just below.
        if (withCurve) {
            upgrade.PriceMultiplierCurve = ReadContentCurve(reader, "PriceMultiplierCurve");
        }
        reader.RejectUnknownKeys();
        return upgrade;
    }

    void LoadPickaxeUpgrades() {
        // CheckTuningRanges looks for problems under this file's name, so moving the file means
        // changing both places.
        auto asset = ReadOne("Scene/PickaxeUpgrades");
        if (!asset) {
            return;
        }
        JsonReader r(*asset, _problems);
        auto& scene = _content._scene;
        // Auto-click is the one track a new game starts at level 0 (no automatic hits).
        scene.SpeedUpgrade = ReadUpgrade(r, "SpeedUpgrade", true, 1);
        scene.WealthUpgrade = ReadUpgrade(r, "WealthUpgrade", false, 1);
        scene.ExperienceUpgrade = ReadUpgrade(r, "ExperienceUpgrade", false, 1);
        scene.AutoClickUpgrade = ReadUpgrade(r, "AutoClickUpgrade", false, 0);
        r.RejectUnknownKeys();
    }

    void LoadChests() {
        auto asset = ReadOne("Scene/Chests");
        if (!asset) {
            return;
        }
        JsonReader r(*asset, _problems);
        // The required length follows the list of rarity names, so adding a rarity also calls for
        // another chest in the content.
        auto chests = r.Array("Chests", EnumNames<RarityType>::names.size());
        for (std::size_t i = 0; i < chests.size(); ++i) {
            ChestData chest;
            chest.ChestRarityType = ReadEnum<RarityType>(chests[i], "ChestRarityType");
            // The position in the list must equal the rarity's number: the entry at index 2 has to
            // carry the rarity numbered 2. A chest in the wrong place is reported even if each
            // rarity occurs once.
            if (static_cast<std::size_t>(chest.ChestRarityType) != i) {
                chests[i].Fail("ChestRarityType", "expected " +
                                                      std::string(EnumName(static_cast<RarityType>(i))) +
                                                      " (one chest per rarity, in rarity order)");
            }
            // Resolves item ids at once, which works because the items were loaded long before the
            // scene files.
            chest.DropData = ReadDropData(chests[i], "DropData");
            chests[i].RejectUnknownKeys();
            _content._scene.Chests.push_back(std::move(chest));
        }
        r.RejectUnknownKeys();
    }

    void LoadKeyExchange() {
        auto asset = ReadOne("Scene/KeyExchange");
        if (!asset) {
            return;
        }
        JsonReader r(*asset, _problems);
        for (auto& offerReader : r.Array("KeyExchangeOffers", 1)) {
            KeyExchangeOffer offer;
            offer.OldKeyType = ReadEnum<RarityType>(offerReader, "OldKeyType");
            offer.OldKeyCount = offerReader.Int("OldKeyCount", 1);
            offer.NewKeyType = ReadEnum<RarityType>(offerReader, "NewKeyType");
            offer.NewKeyCount = offerReader.Int("NewKeyCount", 1);
            // Exchanging a rarity for itself is refused, whatever the two counts are.
            if (offer.OldKeyType == offer.NewKeyType) {
                offerReader.Fail("NewKeyType", "expected a rarity other than OldKeyType");
            }
            offerReader.RejectUnknownKeys();
            _content._scene.KeyExchangeOffers.push_back(offer);
        }
        r.RejectUnknownKeys();
    }

    void LoadCraftRecipes() {
        auto asset = ReadOne("Scene/CraftRecipes");
        if (!asset) {
            return;
        }
        JsonReader r(*asset, _problems);
        std::set<std::string> seen;
        // No minimum length is passed, unlike for the chests and the key offers.
        for (auto& recipeReader : r.Array("CraftItems")) {
            CraftItemData recipe;
            recipe.Id = recipeReader.String("Id");
            // Recipes share one file, so their ids are compared only with each other and not with
            // a file name as ReadId does.
            if (!recipe.Id.empty() && !seen.insert(recipe.Id).second) {
                recipeReader.Fail("Id", "expected a unique id, \"" + recipe.Id + "\" is defined twice");
            }
            recipe.Icon = recipeReader.OptionalString("Icon", recipe.Id);
            const auto resourceId = recipeReader.String("ResourceToCraft");
            // Only a resource can be crafted from; the id of any other kind of item is reported.
            recipe.ResourceToCraft = _content.FindResourceItem(resourceId);
            if (!resourceId.empty() && !recipe.ResourceToCraft) {
                FailReference(recipeReader, "ResourceToCraft", resourceId,
                              "expected the id of a Resource item in Data/Items");
            }
            recipe.CountToCraft = recipeReader.Int("CountToCraft", 1);
            recipe.ExperiencePerSecond = recipeReader.Int("ExperiencePerSecond", 0);
            recipeReader.RejectUnknownKeys();
            _content._scene.CraftItems.push_back(std::move(recipe));
        }
        r.RejectUnknownKeys();
    }

    void LoadCaveScreen() {
        auto asset = ReadOne("Scene/CaveScreen");
        if (!asset) {
            return;
        }
        JsonReader r(*asset, _problems);
        auto& scene = _content._scene;
        scene.PriceToCombine = r.Int("PriceToCombine", 0);
        scene.TimeToShowGift = r.Float("TimeToShowGift", 1);
        scene.TimeToShowBonusBoxMin = r.Float("TimeToShowBonusBoxMin", 1);
        // The minimum is read first and becomes the lower limit here: with a minimum of 60, a
        // maximum of 30 is a problem. The resource counts below follow the same pattern.
        scene.TimeToShowBonusBoxMax = r.Float("TimeToShowBonusBoxMax", scene.TimeToShowBonusBoxMin);
        scene.BonusBoxMinResourceCount = r.Int("BonusBoxMinResourceCount", 1);
        scene.BonusBoxMaxResourceCount = r.Int("BonusBoxMaxResourceCount", scene.BonusBoxMinResourceCount);
        r.RejectUnknownKeys();
    }

    void LoadAchievements() {
        if (auto asset = ReadOne("Achievements")) {
            JsonReader reader(*asset, _problems);
            // The reader of the achievements does not see the content, so it is given a function
            // that tells whether a cave exists. This needs the caves to be loaded already.
            _content._achievements = AchievementsData::Read(
                reader, [this](std::string_view caveId) { return _content.FindCave(caveId) != nullptr; });
        }
    }

    void LoadGifts() {
        // Only opening the file and passing on the problem list happen here; GiftsData does the
        // reading itself.
        if (auto asset = ReadOne("Scene/Gifts")) {
            JsonReader reader(*asset, _problems);
            _content._gifts = GiftsData::Read(reader);
        }
    }

    void LoadFeedback() {
        if (auto asset = ReadOne("Scene/Feedback")) {
            JsonReader reader(*asset, _problems);
            _content._feedback = FeedbackData::Read(reader);
        }
    }

    // The five scene files are read independently, so one that cannot be read does not keep the
    // others from being checked. Chests and recipes look up items, which must be loaded first.
    void LoadScene() {
        LoadPickaxeUpgrades();
        LoadChests();
        LoadKeyExchange();
        LoadCraftRecipes();
        LoadCaveScreen();
    }

    void CheckRequiredIds() {
        for (const auto& id : REQUIRED_REBIRTH_UPGRADES) {
            // An upgrade whose file was unreadable is not called missing, as its read error is
            // already listed.
            if (!_content.FindRebirthUpgrade(id) && !_unreadable.contains(std::string(id))) {
                // The problem names the file in which the upgrade would be defined, for example
                // "Data/RebirthUpgrades/game_shop_prices.json".
                _problems.push_back(
                    {"Data/RebirthUpgrades/" + std::string(id) + ".json", "",
                     "missing: the game needs the rebirth upgrade \"" + std::string(id) + "\""});
            }
        }
        for (const auto& [id, family] : REQUIRED_RUNES) {
            const auto* rune = _content.FindItemAs<RuneItemData>(id);
            // The lookup also gives null for an item of another type, so an "IF001" that is no
            // rune is reported here as a missing Rune item.
            if (!rune && !_unreadable.contains(std::string(id))) {
                _problems.push_back({"Data/Items/" + std::string(id) + ".json", "",
                                     "missing: the game needs the Rune item \"" + std::string(id) + "\""});
            } else if (rune && rune->RuneType != family) {
                // The rune exists but belongs to another family than the rules expect for its id,
                // so the problem points at its type field.
                _problems.push_back({"Data/Items/" + std::string(id) + ".json", "/RuneType",
                                     "expected " + std::string(EnumName(family)) + " for this rune id"});
            }
        }
        // As with the runes, an item with this id that is not a gift counts as missing.
        if (!_content.FindItemAs<GiftItemData>(DEPTH_PRIZE_ID) &&
            !_unreadable.contains(std::string(DEPTH_PRIZE_ID))) {
            _problems.push_back(
                {"Data/Items/" + std::string(DEPTH_PRIZE_ID) + ".json", "",
                 "missing: the game needs the Gift item \"I003\" (depth prize, gift reward)"});
        }
    }

    // The level-driven numbers are checked once the tuning files themselves read cleanly, so a broken
    // field is not reported a second time through the defaults it fell back to.
    void CheckTuningRanges() {
        // Problems in any other file do not hold the range check back; a single one in either of
        // these two does.
        const bool tuningRead = std::none_of(_problems.begin(), _problems.end(), [](const ContentProblem& p) {
            return p.file == "GameData.json" || p.file == "Scene/PickaxeUpgrades.json";
        });
        if (tuningRead) {
            auto problems = TuningRangeCheck::Check(_content);
            _problems.insert(_problems.end(), problems.begin(), problems.end());
        }
    }

    const Engine::Resources& _resources;
    // Shared by the whole run: readers are constructed with this list, and some checks add to it
    // directly. A single entry makes Run throw.
    std::vector<ContentProblem> _problems;
    // Asset names of the files that could not be read or parsed.
    std::set<std::string> _unreadable;
    // Filled step by step and moved out at the end of a successful run.
    GameContent _content;
    std::vector<ContentAsset> _itemAssets;
    // One reader per owned item, in the same order, kept from LoadItems until LinkItems has read
    // the links.
    std::vector<JsonReader> _itemReaders;
};

// Uses a fresh loading object for each call, so nothing is shared between loads. It throws a
// ContentError with the collected problems when there are any.
GameContent ContentLoader::Load(const Engine::Resources& resources) {
    return ContentLoading(resources).Run();
}

} // namespace Brannok
