/*
 * Lets the pickaxe rules run in memory, with content, player state and screen all held in plain
 * public fields. A test first adds definitions and sets levels, then drives the pickaxe, which
 * reaches back into the game for lookups, random draws and payouts. Payouts of money, experience
 * and keys change the state and are also logged, while items and resources are only logged. The
 * screen double answers questions from flags the test sets and keeps what it was asked to play.
 * Nothing here resets itself, so logs and counters build up for the life of the object.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/BlockData.h"
#include "content/BoosterItemData.h"
#include "content/CaveData.h"
#include "content/GameData.h"
#include "content/GeodeItemData.h"
#include "content/RebirthUpgrade.h"
#include "content/RuneItemData.h"
#include "content/SoundData.h"
#include "core/GameState.h"
#include "mining/AnalyticsSink.h"
#include "mining/CavePresentation.h"
#include "mining/MiningGame.h"
#include "mining/Pickaxe.h"
#include "platform/engine/Node.h"
#include "platform/engine/Random.h"

namespace Brannok::Testing {

// An in-memory game for the mining rules: plain content, a live state, and a record of every payout.
// Tuning defaults make every chance fail (negative), so each test turns on only what it checks.
class MiningTestGame : public MiningGame {
public:
    MiningTestGame() {
        data.CriticalDamageChance = -1;
        data.BaseChanceToDropMoney = -1;
        data.ChanceToDropGeode = -1;
        data.BaseChanceToDropCommonKey = 0;
        data.PriceEveryDepth = 5;
        data.CaveDifficultyMultiplierPerTenDepth = 0.5f;
        data.MaxCaveDifficultyMultiplier = 2;
        // Levels() and PlaceRune() dereference this optional state without a check, so it has to
        // be filled before either is used.
        state.PlayerState.PickaxeState.emplace();
        auto& pickaxeState = *state.PlayerState.PickaxeState;
        pickaxeState.DamageLevel = 1;
        pickaxeState.WealthLevel = 1;
        pickaxeState.ExperienceLevel = 1;
        pickaxeState.AutoClickLevel = 0;
        state.PlayerState.CaveLevel = 1;
        state.PlayerState.CurrentCave = "C001";
        block.Id = "B001";
        block.Health = 10;
        block.ExperienceCount = 1;
        // The cave list receives the address of the member block, and the pickaxe holds a
        // reference to this object, so a game must stay where it was built and not be copied.
        AddCave("C001", {&block});
    }

    // Adds a cave whose blocks share the draw equally.
    CaveData& AddCave(const std::string& id, const std::vector<const BlockData*>& blocks) {
        // Each cave is a separate heap object, so the returned reference and pointers from
        // FindCave() stay valid when later calls make the vector grow.
        auto& cave = *caves.emplace_back(std::make_unique<CaveData>());
        cave.Id = id;
        // With three blocks the share is about 33.33, giving the ranges 0 to 33.33, 33.33 to 66.67
        // and 66.67 to 100. The list must not be empty, because the last entry is accessed after
        // the loop.
        const float share = 100.0f / static_cast<float>(blocks.size());
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            cave.BlocksDatas.push_back(
                {blocks[i], {share * static_cast<float>(i), share * static_cast<float>(i + 1)}});
        }
        // Multiplying a rounded share can end slightly off 100, so the last range is closed at
        // exactly 100 to leave no gap at the top.
        cave.BlocksDatas.back().SpawnPercentage.y = 100;
        return cave;
    }
    // Adds an item definition of type T and returns it for filling in.
    template <class T> T& AddItem(const std::string& id) {
        auto item = std::make_unique<T>();
        item->Id = id;
        // The reference is taken before the pointer is moved away; the item itself stays at the
        // same address. An id used twice leaves the earlier item as the one FindItem() returns.
        T& ref = *item;
        items.push_back(std::move(item));
        return ref;
    }
    // Adds a rebirth upgrade definition and the player's level of it.
    void SetRebirthUpgrade(const std::string& id, float value, int level) {
        // Upgrades are stored by value, so adding another may move them and invalidate pointers
        // from FindRebirthUpgrade(). Calling this again for one id appends a second definition and
        // level instead of changing the first.
        RebirthUpgrade& upgrade = upgrades.emplace_back();
        upgrade.Id = id;
        upgrade.Value = value;
        state.PlayerState.RebirthUpgradeStates.push_back({id, level});
    }
    // Places a rune in the first free socket, defining it with constant first and second values.
    RuneItemData& PlaceRune(const std::string& id, float first, float second) {
        auto& rune = AddItem<RuneItemData>(id);
        rune.FirstDefaultValue = first;
        rune.SecondDefaultValue = second;
        // Stops at the first empty socket, so runes placed in turn fill sockets in order. When all
        // are taken, the rune is still defined as an item but sits in no socket.
        for (auto& socket : state.PlayerState.PickaxeState->Runes) {
            if (!socket) {
                socket = PickaxeRuneState{id, 1};
                break;
            }
        }
        return rune;
    }
    void CompleteTutorial(const std::string& id) { state.PlayerState.CompletedTutorialsIds.push_back(id); }
    PickaxeState& Levels() { return *state.PlayerState.PickaxeState; }

    // The payouts, cave states and setup helpers use the state member directly, so a subclass that
    // overrides this redirects only callers of State().
    GameState& State() override { return state; }
    const Settings::GameData& GameData() const override { return data; }
    const Brannok::SoundData& SoundData() const override { return sounds; }
    const CaveData* FindCave(std::string_view id) const override {
        for (const auto& cave : caves) {
            if (cave->Id == id) {
                return cave.get();
            }
        }
        return nullptr;
    }
    const ItemData* FindItem(std::string_view id) const override {
        for (const auto& item : items) {
            if (item->Id == id) {
                return item.get();
            }
        }
        return nullptr;
    }
    const RebirthUpgrade* FindRebirthUpgrade(std::string_view id) const override {
        for (const auto& upgrade : upgrades) {
            if (upgrade.Id == id) {
                return &upgrade;
            }
        }
        return nullptr;
    }
    Engine::Random& Random() override { return random; }
    Brannok::Pickaxe& Pickaxe() override { return pickaxe; }
    // A cave without a definition gives null and leaves the player state untouched. A defined cave
    // gets its state on first request, at level 1, and later requests find that same entry.
    CaveState* GetCaveState(const std::string& id) override {
        if (FindCave(id) == nullptr) {
            return nullptr;
        }
        for (auto& cave : state.PlayerState.CaveStates) {
            if (cave.Id == id) {
                return &cave;
            }
        }
        auto& created = state.PlayerState.CaveStates.emplace_back();
        created.Id = id;
        created.Level = 1;
        return &created;
    }
    int GetExperienceCountToNextLevel() override { return experienceToNextLevel; }
    // Only adds and logs: the total is not compared with experienceToNextLevel here, and no level
    // changes.
    void AddExperience(int count) override {
        state.PlayerState.Experience += count;
        experienceAdded.push_back(count);
    }
    void AddMoney(int count) override {
        state.PlayerState.Money += count;
        moneyAdded.push_back(count);
    }
    void AddKey(RarityType rarity, int count) override {
        // Logs one entry per key, so a count of 3 adds three equal entries. The count must not be
        // negative, because insert takes it as an unsigned number of copies.
        keysAdded.insert(keysAdded.end(), count, rarity);
        // The numeric value of the rarity is the index, so the order here has to match the enum,
        // and a new rarity needs its own entry.
        Toolkit::SecureInt* counts[] = {&state.PlayerState.CommonKeyCount, &state.PlayerState.RareKeyCount,
                                        &state.PlayerState.EpicKeyCount, &state.PlayerState.MythicalKeyCount,
                                        &state.PlayerState.LegendaryKeyCount};
        *counts[static_cast<int>(rarity)] += count;
    }
    // Unlike the template of the same name, which defines an item, this records a payout: the id
    // once per unit, with the source text ignored and the state unchanged.
    void AddItem(const std::string& id, int count, const std::string&) override {
        itemsAdded.insert(itemsAdded.end(), count, id);
    }
    void AddResourceItem(const std::string& id, int count) override {
        resourcesAdded.insert(resourcesAdded.end(), count, id);
    }
    void AddCaveDifficultyMultiplier(float multiplier) override {
        // The result is used unchecked, so CurrentCave must name a cave that was added. The state
        // is created here if the cave had none.
        GetCaveState(state.PlayerState.CurrentCave)->DifficultyMultiplier += multiplier;
    }
    void OnHitBlock() override { ++hitBlockCalls; }
    void SaveGame() override { ++saves; }
    Engine::Event<>& onCaveChanged() override { return caveChanged; }
    Engine::Event<std::string>& onCaveLevelChanged() override { return caveLevelChanged; }
    Engine::Event<GraphicsQuality>& onGraphicsQualityChanged() override { return qualityChanged; }

    Settings::GameData data;
    Brannok::SoundData sounds;
    BlockData block;
    std::vector<std::unique_ptr<CaveData>> caves;
    std::vector<std::unique_ptr<ItemData>> items;
    std::vector<RebirthUpgrade> upgrades;
    GameState state;
    Engine::Random random{7};
    AnalyticsSink analytics;
    // Declared after the content, state, random source and analytics, so those exist before it is
    // built and are destroyed after it.
    Brannok::Pickaxe pickaxe{*this, analytics};
    int experienceToNextLevel = 1000000;

    // Experience and money get one entry per call, holding the amount; the three lists below them
    // get one entry per unit.
    std::vector<int> experienceAdded;
    std::vector<int> moneyAdded;
    std::vector<RarityType> keysAdded;
    std::vector<std::string> itemsAdded;
    std::vector<std::string> resourcesAdded;
    int hitBlockCalls = 0;
    int saves = 0;
    Engine::Event<> caveChanged;
    Engine::Event<std::string> caveLevelChanged;
    Engine::Event<GraphicsQuality> qualityChanged;
};

// A cave screen that records what the controller asks it to play.
class RecordingPresentation : public CavePresentation {
public:
    bool IsCaveScreenShown() const override { return caveScreenShown; }
    bool HaveOverlayPanel() const override { return overlayOpen; }
    bool IsTutorialPlaying() const override { return tutorialPlaying; }
    // Starting a tutorial makes it play, as the real tutorial controller does; one that cannot be shown
    // does not start.
    bool StartTutorial(const std::string& id) override {
        // A refused tutorial is not logged, so tutorialsStarted holds only those that really
        // began.
        if (unshowable.contains(id)) {
            return false;
        }
        tutorialsStarted.push_back(id);
        // Nothing in this class clears the flag again; a test that needs the tutorial to end sets
        // it to false itself.
        tutorialPlaying = true;
        return true;
    }
    Engine::Node& BlocksParent() override { return blocksParent; }
    void SetBlockHealthBar(float fraction) override { healthBar = fraction; }
    void PlayPickaxeHit() override { ++pickaxeHits; }
    void PlaySound(const std::string& clip) override { sounds.push_back(clip); }
    void PlayEffect(PoolName pool) override { effects.push_back(pool); }
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    void PlayBreakBlockCube(const BlockData&) override { ++breakCubes; }
    void FlyItemToInventory(const ItemData& item) override { flownItems.push_back(item.Id); }
    void FlyMoney(int amount) override { flownMoney.push_back(amount); }
    // Terms stand for their texts.
    std::string Translate(const std::string& term) const override { return "[" + term + "]"; }
    void ShowCaveDropText(const std::string& richText) override { dropTexts.push_back(richText); }
    void PlayDepthPrize() override { ++depthPrizes; }

    bool caveScreenShown = true;
    bool overlayOpen = false;
    bool tutorialPlaying = false;
    Engine::Node blocksParent{"Blocks"};
    // Negative until the first call, so a test can tell an untouched bar from an empty one. Only
    // the latest fraction is kept.
    float healthBar = -1;
    int pickaxeHits = 0;
    int breakCubes = 0;
    int depthPrizes = 0;
    std::vector<std::string> tutorialsStarted;
    // Tutorials whose target is not on screen: they never start.
    std::set<std::string> unshowable;
    std::vector<std::string> sounds;
    std::vector<PoolName> effects;
    std::vector<int> vibrations;
    std::vector<std::string> flownItems;
    std::vector<int> flownMoney;
    std::vector<std::string> dropTexts;
};

} // namespace Brannok::Testing
