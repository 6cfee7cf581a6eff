/*
 * Turns taps, held touches and timed automatic clicks into hits on one current block, and pays out
 * the rewards when its health runs out. The three inputs meet in OnHit, which passes damage to
 * MakeDamage; at zero health DestroyCurrentBlock hands out the drops and SpawnRandomBlock moves
 * the preview into the current place. The shared state is a pair of block definitions, current and
 * next, with a pair of scene objects that may be null or lag behind them while several blocks go
 * at once. Init has to come first, then a first spawn by the caller, because damage and
 * destruction do nothing without a current block.
 */
#include "mining/CaveController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "content/CaveData.h"
#include "content/GameData.h"
#include "content/GeodeItemData.h"
#include "content/ResourceItemData.h"
#include "content/SoundData.h"
#include "core/GameState.h"
#include "mining/BlockBase.h"
#include "mining/CavePresentation.h"
#include "mining/MiningGame.h"
#include "mining/Pickaxe.h"
#include "mining/pools/CavePoolManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SaturatingCast.h"

namespace Brannok {

namespace {

// Draws per block choice before falling back to the cave's first block (a draw of exactly 100 matches no
// slice of a normalised list).
constexpr int BLOCK_DRAW_ATTEMPTS = 8;

// The rich-text tail of a dropped key's message, by rarity.
// The localisation terms of "+1 COMMON KEY" ... by rarity.
constexpr std::array<std::string_view, 5> KEY_DROP_TERMS = {"CaveDrop/key_Common", "CaveDrop/key_Rare",
                                                            "CaveDrop/key_Epic", "CaveDrop/key_Mythical",
                                                            "CaveDrop/key_Legendary"};

// Used twice for the key tutorial: holding a key lets it start, and holding none is a condition
// for the outright first key.
bool HoldsAnyKey(const PlayerState& player) {
    return player.CommonKeyCount > 0 || player.RareKeyCount > 0 || player.EpicKeyCount > 0 ||
           player.MythicalKeyCount > 0 || player.LegendaryKeyCount > 0;
}

// Returns null when no draw gives a block and the cave's list names none either, so callers must
// check the result.
const BlockData* DrawBlock(const CaveData& cave, Engine::Random& random) {
    for (int i = 0; i < BLOCK_DRAW_ATTEMPTS; ++i) {
        if (const BlockData* block = cave.GetRandomBlockData(random)) {
            return block;
        }
    }
    // The fallback goes by list order and ignores the percentages.
    for (const BlockDataPercentage& entry : cave.BlocksDatas) {
        if (entry.BlockData != nullptr) {
            return entry.BlockData;
        }
    }
    return nullptr;
}

} // namespace

CaveController::CaveController() : Engine::Node("CaveController") {
    // The controller's own tasks, such as the delayed quality update, run on the controller
    // itself, so StopAllTasks on this child leaves them alone.
    _holdTouch = &Add<Engine::Node>("HoldTouch");
}

// Defined here, where CavePoolManager is a complete type; the header only declares it, and the
// unique_ptr member needs the full type to delete the pool.
CaveController::~CaveController() = default;

void CaveController::Init(MiningGame& game, CavePresentation& presentation) {
    _gameManager = &game;
    _uiManager = &presentation;
    Pickaxe& pickaxe = game.Pickaxe();
    // Clearing first keeps a repeated Init from leaving two handlers on the same event, which
    // would, for example, handle one cave change twice.
    _subscriptions.Clear();
    _subscriptions.Add(pickaxe.onAutoClickChanged.Subscribe([this] { UpdateAutoClickSpeed(); }));
    _subscriptions.Add(pickaxe.onSpeedChanged.Subscribe([this] { UpdateCurrentDamage(); }));
    _subscriptions.Add(game.onCaveChanged().Subscribe([this] { OnCaveChanged(); }));
    _subscriptions.Add(
        game.onCaveLevelChanged().Subscribe([this](const std::string& id) { OnCaveLevelChanged(id); }));
    _subscriptions.Add(
        game.onGraphicsQualityChanged().Subscribe([this](GraphicsQuality) { UpdateGraphicsQuality(); }));
    _cavePool = std::make_unique<CavePoolManager>(presentation.BlocksParent(), POOL_SIZE, _blockFactory);
    _destroyBlockOrderIndex = FIRST_DESTROY_ORDER;
    SetCurrentCave();
    UpdateAutoClickSpeed();
    // A first Init has no block yet, and UpdateGraphicsQuality then changes nothing. The short
    // wait lets the caller spawn the first block before the quality is applied to it.
    if (GetRuntime() != nullptr && ActiveInHierarchy()) {
        StartTask(UpdateGraphicsQualityLater());
    } else {
        UpdateGraphicsQuality();
    }
}

Engine::Task CaveController::UpdateGraphicsQualityLater() {
    co_await Engine::Wait(0.02f);
    UpdateGraphicsQuality();
}

// A cave counts as usable when it has both a definition and a state record. Otherwise the
// definition pointer becomes null, which makes CaveState return null and OnCaveChanged stop before
// it spawns.
void CaveController::SetCurrentCave() {
    const std::string& caveId = _gameManager->State().PlayerState.CurrentCave;
    _currentCaveData = _gameManager->FindCave(caveId);
    const Brannok::CaveState* state = _gameManager->GetCaveState(caveId);
    if (_currentCaveData == nullptr || state == nullptr) {
        Engine::Log::Error("Current cave \"" + caveId + "\" has no cave definition");
        _currentCaveData = nullptr;
        return;
    }
    _currentCaveMultiplier = _currentCaveData->GetExperienceMultiplier(state->Level);
}

// The remembered index is only a shortcut: its Id is compared on each call, and a mismatch leads
// to a full search. The result points into the player's list, so fetch it again rather than keep
// it across changes to that list.
Brannok::CaveState* CaveController::CaveState() const {
    if (_gameManager == nullptr || _currentCaveData == nullptr) {
        return nullptr;
    }
    auto& states = _gameManager->State().PlayerState.CaveStates;
    if (_caveStateIndex < states.size() && states[_caveStateIndex].Id == _currentCaveData->Id) {
        return &states[_caveStateIndex];
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].Id == _currentCaveData->Id) {
            _caveStateIndex = i;
            return &states[i];
        }
    }
    return nullptr;
}

// Gates effects, flights and vibration. Experience, resources, geodes, keys and depth prizes are
// granted even when the screen is hidden; dropped money is not.
bool CaveController::CaveScreenShown() const {
    return _uiManager->IsCaveScreenShown();
}

bool CaveController::SoundsMayPlay() const {
    return _gameManager->State().SoundsIsOn && CaveScreenShown();
}

// Needs a current block and a cave state. With base health 50 and difficulty 1.2 the full health
// is 60, so 15 left gives 0.25. The clamp turns the negative health after an overkill into 0.
float CaveController::HealthFraction() const {
    const float full = _currentBlockData->Health * CaveState()->DifficultyMultiplier;
    return std::clamp(_currentBlockHealth / full, 0.0f, 1.0f);
}

// For P = 7 and H = 100, 30 x H / P is 428.57, rounded up to 429, and the damage is 2000 / 1287,
// about 1.55. The rounded value never drops below 1 for positive input, so a hit is capped at 20/3
// of H. At 6 or less one hit covers the base health; at 7 it takes off 20/21 of it, so a second is
// needed.
float CaveController::GetCurrentBlockDamage(float pickaxeMultiplier, float blockHealth) {
    const float hitsTimesThirty = 1.0f / ((pickaxeMultiplier / blockHealth) / 30.0f);
    const float rounded = std::ceil(hitsTimesThirty);
    return (1.0f / (rounded / 20.0f)) * blockHealth / 3.0f;
}

void CaveController::UpdateCurrentDamage() {
    if (_gameManager == nullptr || _currentBlockData == nullptr) {
        return;
    }
    // Base health goes in here, while the block's remaining health is scaled by the cave's
    // difficulty. At difficulty 1.5 a hit therefore removes a third less of the full bar than at
    // 1. Call this again whenever the block or the pickaxe multiplier changes.
    _currentDamage =
        GetCurrentBlockDamage(_gameManager->Pickaxe().GetPickaxeMultiplier(), _currentBlockData->Health);
}

void CaveController::UpdateAutoClickSpeed() {
    const int perMinute = _gameManager->Pickaxe().GetAutoClickPerMinute();
    _haveAutoClick = perMinute > 0;
    // 120 clicks a minute give 0.5 s. Zero clicks must switch the hits off through the flag,
    // because the loop in Update advances by this interval and would not end with an interval of
    // 0.
    _autoClickTime = _haveAutoClick ? 60.0f / static_cast<float>(perMinute) : 0.0f;
}

void CaveController::Update(float dt) {
    // The clock also runs while automatic hits are off, so once they have been off for longer than
    // an interval, _time lies behind and the first hit lands in the frame they start.
    _gameTime += dt;
    if (_gameManager == nullptr || !_haveAutoClick) {
        return;
    }
    // Each hit is due one interval after the one before, not after the frame it landed in, so the frame
    // rate never changes the hits a minute brings. When the clicks have just started, or a frame took
    // longer than an interval, the schedule starts again from now instead of catching up in a burst.
    if (_time < _gameTime - _autoClickTime) {
        _time = _gameTime;
    }
    // With an interval of 0.5 s and a hit due at 9.8, a frame at 10.0 lands one hit and sets the
    // next for 10.3. Had the hit been due at 9.4, the check above would move it to 10.0 and the
    // next would follow at 10.5.
    while (_gameTime >= _time) {
        _time += _autoClickTime;
        OnHit(nullptr, 1.0f);
    }
}

void CaveController::OnBlockClick(const Engine::PointerEvent& event, int touchCount) {
    if (_gameManager == nullptr || touchCount >= 3) {
        return;
    }
    _gameManager->OnHitBlock();
    // Passing the event is what makes OnHit count a click; held and automatic hits pass null and
    // leave ClickCount alone.
    OnHit(&event, 1.0f);
}

void CaveController::OnPointerDown(const Engine::PointerEvent&) {
    if (_gameManager != nullptr) {
        _holdTouch->StartTask(HoldAutoHit());
    }
}

void CaveController::OnPointerUp(const Engine::PointerEvent&) {
    // Ends the held hits of all presses so far, not just those of the latest one.
    _holdTouch->StopAllTasks();
}

Engine::Task CaveController::HoldAutoHit() {
    if (_gameManager->RebirthUpgradeLevel("hold_click_speed") <= 0) {
        co_return;
    }
    // The speed bonus is in hits per minute and the damage bonus in percent: 300 gives a hit each
    // 0.2 s, and 50 gives a multiplier of 1.5. Both are read once per press, so an upgrade bought
    // during a hold counts from the next press.
    const double waitTime = 60.0 / _gameManager->RebirthUpgradeBonus("hold_click_speed");
    const float multiplier = _gameManager->RebirthUpgradeBonus("hold_click_damage") * 0.01f + 1.0f;
    // The hits keep to a schedule from the press, checked every frame, so the frame rate never changes
    // how many a held second brings.
    double next = GetRuntime()->Time() + HOLD_DELAY;
    while (true) {
        // Unlike the automatic hits, overdue held hits are caught up. With a 0.2 s wait, hits fall
        // at 0.25, 0.45, 0.65 and 0.85 s, and a frame that spans several of these times lands them
        // together.
        for (; GetRuntime()->Time() >= next; next += waitTime) {
            OnHit(nullptr, multiplier);
        }
        co_await Engine::NextFrame();
    }
}

void CaveController::OnHit(const Engine::PointerEvent* event, float damageMultiplier) {
    if (_gameManager == nullptr) {
        return;
    }
    if (event != nullptr) {
        _gameManager->State().PlayerState.Stats.ClickCount += 1;
    }
    const SoundData& sounds = _gameManager->SoundData();
    // The clip is drawn whether it plays or not, so the sound switch never changes what later hits draw.
    if (_currentBlockData != nullptr) {
        // The surface has to be read before MakeDamage, which may break this block and make the
        // next one current.
        const std::string hit = sounds.GetBlockHit(_currentBlockData->Surface, _gameManager->Random());
        if (SoundsMayPlay()) {
            _uiManager->PlaySound(hit);
        }
    }
    if (_gameManager->Pickaxe().IsCriticalDamage()) {
        const std::string strike = sounds.GetCriticalDamage(_gameManager->Random());
        if (SoundsMayPlay()) {
            _uiManager->PlaySound(strike);
        }
        const float bonus = _gameManager->RebirthUpgradeBonus("critical_damage_multiplier");
        // The upgrade bonus is a percentage on top of the base multiplier: base 2 with a bonus of
        // 50 gives 3, so a normal hit of 10 becomes 30 before the held-touch multiplier.
        const float critical = _gameManager->GameData().CriticalDamageMultiplier * (bonus / 100.0f + 1.0f);
        MakeDamage(_currentDamage * critical * damageMultiplier);
        if (CaveScreenShown()) {
            _uiManager->PlayEffect(PoolName::CriticalDamageVFX);
        }
    } else {
        MakeDamage(_currentDamage * damageMultiplier);
    }
    _uiManager->PlayPickaxeHit();
}

void CaveController::MakeDamage(float damage) {
    if (_currentBlockData == nullptr || _uiManager == nullptr) {
        return;
    }
    // Surplus damage is not carried over: with 5 health left, a hit of 20 leaves -15, and the next
    // block still starts with full health.
    _currentBlockHealth -= damage;
    const float fraction = HealthFraction();
    _uiManager->SetBlockHealthBar(fraction);
    if (_gameManager->State().GraphicsQuality == GraphicsQuality::High && _currentBlock != nullptr) {
        _currentBlock->SetDestroy(fraction, false);
    }
    // Destruction comes after the bar and the block's look are updated, because it spawns the next
    // block and sets the bar back to full; the other order would draw the old fraction over the
    // new block.
    if (_currentBlockHealth <= 0.0f) {
        DestroyCurrentBlock(true);
    }
}

// The order matters: the drops read the current block and cave, so they must all be paid before
// SpawnRandomBlock replaces the current block.
void CaveController::DestroyCurrentBlock(bool canUseImpulseRuneChance) {
    if (_gameManager == nullptr || _currentBlockData == nullptr) {
        return;
    }
    GameState& game = _gameManager->State();
    const BlockData& block = *_currentBlockData;
    game.PlayerState.Stats.BlockDestroyed += 1;
    AddDepth();
    if (game.VibrationIsOn && CaveScreenShown()) {
        _uiManager->Vibrate(40);
    }
    if (CaveScreenShown() && _gameManager->IsTutorialCompleted("inventory_tutorial")) {
        _uiManager->PlayBreakBlockCube(block);
    }
    if (_currentBlock != nullptr) {
        if (game.GraphicsQuality == GraphicsQuality::High) {
            _currentBlock->SetDestroy(0.0f, _isUsingDynamite);
        } else {
            _currentBlock->DestroyObject();
        }
    }
    GiveExperience();
    TryStartTutorial();
    DropGeode();
    DropKeyOrMoney();
    if (block.ResourceItemData != nullptr) {
        _gameManager->AddResourceItem(block.ResourceItemData->Id, 1);
    }
    // Has to run while _currentBlock still points at the broken object, since the spawn below may
    // swap in the next one. The event that follows is raised before the spawn too, so listeners
    // still see the destroyed block as current.
    AdvanceDestroyOrder();
    onBlockDestroyed.Raise(block);
    SpawnRandomBlock();
    // Blocks broken by the rune or by dynamite come in with false, so the rune cannot set itself
    // off again.
    if (canUseImpulseRuneChance) {
        TryImpulseRune();
    }
}

void CaveController::AddDepth() {
    if (!_gameManager->IsTutorialCompleted("depth_bar_tutorial")) {
        return;
    }
    const Settings::GameData& data = _gameManager->GameData();
    Brannok::CaveState& cave = *CaveState();
    cave.CurrentDepth += 1;
    const int depth = cave.CurrentDepth;
    // Prizes go only to depths beyond the recorded maximum: with a prize each 25 and a maximum of
    // 60, depth 50 gives nothing and depth 75 gives one. The test for a positive step also keeps
    // the remainder from dividing by zero.
    if (depth > cave.MaxDepth && data.PriceEveryDepth > 0 && depth % data.PriceEveryDepth == 0) {
        _gameManager->AddItem("I003", 1, "");
        if (CaveScreenShown()) {
            _uiManager->PlayDepthPrize();
        }
    }
    // The difficulty grows with the run's depth up to its cap, so a long run never turns a cave into
    // a wall; a rebirth puts it back to 1.
    const float room = data.MaxCaveDifficultyMultiplier - cave.DifficultyMultiplier;
    // The last step is cut to the room left: at 2.95 with a cap of 3 and a step of 0.1, 0.05 is
    // added. The next block's health already uses the raised value, because it spawns afterwards.
    if (depth > 0 && depth % 10 == 0 && room > 0.0f) {
        _gameManager->AddCaveDifficultyMultiplier(std::min(data.CaveDifficultyMultiplierPerTenDepth, room));
    }
}

void CaveController::GiveExperience() {
    const float base = _currentCaveMultiplier * static_cast<float>(_currentBlockData->ExperienceCount);
    // The product stays in float until the end so that fractions count: 1.5 x 3 x 2 gives 9, while
    // cutting 4.5 to 4 first would give 8.
    const float experience = base * _gameManager->Pickaxe().GetExperienceMultiplier();
    _gameManager->AddExperience(Engine::SaturatingInt(experience));
}

// Runs after the block's experience is added, so the thresholds see the new total, and starts at
// most one tutorial per destroyed block.
void CaveController::TryStartTutorial() {
    if (_uiManager->IsTutorialPlaying() || _uiManager->HaveOverlayPanel() || !CaveScreenShown()) {
        return;
    }
    MiningGame& game = *_gameManager;
    const int experience = game.State().PlayerState.Experience;
    const int money = game.State().PlayerState.Money;
    // A tutorial that cannot be shown yet (its screen element is not in the game) passes on like a
    // completed one, so it never holds back the rules after it.
    const auto startIf = [&](const char* id, bool reached) {
        return reached && !game.IsTutorialCompleted(id) && _uiManager->StartTutorial(id);
    };
    // The || chain stops at the first tutorial that starts, so the order here is the priority when
    // several thresholds are already reached.
    if (startIf("top_panel_tutorial", experience >= 3) ||
        startIf("main_buttons_tutorial", experience >= 11) ||
        startIf("cave_upgrade_tutorial", experience >= game.GetExperienceCountToNextLevel()) ||
        startIf("tasks_tutorial", experience >= 250) || startIf("rebirth_tutorial", experience >= 30000) ||
        startIf("key_panel_tutorial", HoldsAnyKey(game.State().PlayerState))) {
        return;
    }
    if (game.IsTutorialCompleted("navigation_panel_tutorial")) {
        // With 100 money both conditions hold; the upgrades tutorial goes first and the shop waits
        // for a later block.
        if (!startIf("upgrades_tutorial", money >= 10)) {
            startIf("shop_tutorial", money >= 100);
        }
    }
}

void CaveController::DropGeode() {
    // Until the key tutorial is done the pickaxe is not even asked for a geode. A cave without a
    // geode yields nothing, even when the pickaxe reports a drop.
    if (!_gameManager->IsTutorialCompleted("key_panel_tutorial") || !_gameManager->Pickaxe().GeodeDropped()) {
        return;
    }
    const GeodeItemData* geode = _currentCaveData != nullptr ? _currentCaveData->Geode : nullptr;
    if (geode == nullptr) {
        return;
    }
    _gameManager->AddItem(geode->Id, 1, "");
    if (CaveScreenShown()) {
        _uiManager->FlyItemToInventory(*geode);
    }
}

void CaveController::DropKeyOrMoney() {
    MiningGame& game = *_gameManager;
    const bool keyTutorialDone = game.IsTutorialCompleted("key_panel_tutorial");
    // Before its tutorial the first key is given outright; the tutorial is then retried with the key the
    // player holds (see TryStartTutorial) rather than with more keys.
    const PlayerState& player = game.State().PlayerState;
    // The outright first key needs at least 20 experience, no tutorial playing and no key in hand.
    // A key drop also ends the method, so one block never gives both a key and money.
    const bool keyDropped =
        keyTutorialDone ? game.Pickaxe().KeyDropped()
                        : player.Experience > 19 && !_uiManager->IsTutorialPlaying() && !HoldsAnyKey(player);
    if (keyDropped) {
        DropKey();
        return;
    }
    if (game.Pickaxe().MoneyDropped() && CaveScreenShown()) {
        const int money = game.Pickaxe().GetDroppedMoneyCount();
        _uiManager->FlyMoney(money);
        game.AddMoney(money);
    }
}

void CaveController::DropKey() {
    const RarityType key = _gameManager->Pickaxe().GetDroppedKey();
    // The key is added before it is shown, so a tutorial started by ShowKeyDrop finds it in the
    // player's state.
    _gameManager->AddKey(key, 1);
    if (CaveScreenShown()) {
        ShowKeyDrop(key);
    }
    // Relies on RarityType rising in value with rarity: Epic and the kinds above it are saved at
    // once.
    if (key >= RarityType::Epic) {
        _gameManager->SaveGame();
    }
    onKeyDropped.Raise(key);
}

void CaveController::ShowKeyDrop(RarityType key) {
    MiningGame& game = *_gameManager;
    const std::string color = game.GameData().TextColorData.KeyTextColor(key);
    // The enum value is the index into the term list, so the list must keep the order of
    // RarityType, and the key must lie between 0 and 4.
    _uiManager->ShowCaveDropText("<color=#" + color + ">" +
                                 _uiManager->Translate(std::string(KEY_DROP_TERMS[static_cast<int>(key)])));
    if (game.State().SoundsIsOn) {
        _uiManager->PlaySound(game.SoundData().CommonKeyDrop);
    }
    if (_uiManager->IsTutorialPlaying() || _uiManager->HaveOverlayPanel()) {
        return;
    }
    // Any key can start the first tutorial; once that is completed, a key of Rare or above can
    // start the second.
    if (!game.IsTutorialCompleted("key_panel_tutorial")) {
        _uiManager->StartTutorial("key_panel_tutorial");
    } else if (key >= RarityType::Rare && !game.IsTutorialCompleted("change_key_tutorial")) {
        _uiManager->StartTutorial("change_key_tutorial");
    }
}

void CaveController::AdvanceDestroyOrder() {
    if (_currentBlock != nullptr) {
        _currentBlock->SetDrawingOrder(_destroyBlockOrderIndex);
    }
    // From 4 the index goes to 3, and from 3 it jumps back to the start. Broken blocks thus always
    // get an order above the 1 of the current block and the -1 of the preview.
    _destroyBlockOrderIndex =
        _destroyBlockOrderIndex - 1 > 2 ? _destroyBlockOrderIndex - 1 : FIRST_DESTROY_ORDER;
}

void CaveController::TryImpulseRune() {
    const MiningGame::PlacedRune rune = _gameManager->FindPlacedRune("IF003");
    if (rune.data == nullptr) {
        return;
    }
    const float roll = _gameManager->Random().Range(0.0f, 100.0f);
    // The rune's first value and the upgrade bonus add up to a percentage: 10 and 5 let rolls up
    // to 15 through.
    if (roll > rune.FirstValue() + _gameManager->RebirthUpgradeBonus("activate_rune_chance")) {
        return;
    }
    if (CaveScreenShown()) {
        _uiManager->PlayEffect(PoolName::ImpulseVFX);
    }
    // While the flag is set, SpawnRandomBlock advances the block data but places no objects, so a
    // chain of blocks does not use up the pool.
    _isUsingDynamite = true;
    const int count = static_cast<int>(rune.SecondValue());
    for (int i = 0; i < count; ++i) {
        DestroyCurrentBlock(false);
    }
    _isUsingDynamite = false;
    SpawnRandomBlock();
}

void CaveController::UseDynamite(int count) {
    if (_gameManager == nullptr) {
        return;
    }
    _isUsingDynamite = true;
    if (_gameManager->State().GraphicsQuality == GraphicsQuality::High && _currentBlock != nullptr) {
        _currentBlock->SetDestroy(1.0f, true);
    }
    for (int i = 0; i < count; ++i) {
        DestroyCurrentBlock(false);
    }
    // The flag must be off before the final spawn, or that spawn would place no objects either and
    // the screen would be left without the new block.
    _isUsingDynamite = false;
    SpawnRandomBlock();
}

const BlockData* CaveController::DrawPreview() {
    Engine::Random& random = _gameManager->Random();
    const MiningGame::PlacedRune treasury = _gameManager->FindPlacedRune("IF004");
    if (treasury.data == nullptr) {
        _nextRichestBlock = false;
        return DrawBlock(*_currentCaveData, random);
    }
    // At this point the flag still describes the previous preview, which SpawnRandomBlock has just
    // made current. The treasury sound and effect therefore play when the rich block comes up, not
    // when it is chosen.
    if (_nextRichestBlock) {
        if (SoundsMayPlay()) {
            _uiManager->PlaySound(_gameManager->SoundData().TreasuryRune);
        }
        if (CaveScreenShown()) {
            _uiManager->PlayEffect(PoolName::TreasuryRuneVFX);
        }
    }
    const float roll = random.Range(0.0f, 100.0f);
    if (roll <= treasury.FirstValue() + _gameManager->RebirthUpgradeBonus("activate_rune_chance")) {
        _nextRichestBlock = true;
        const BlockData* richest = _currentCaveData->GetRichestExperienceBlockData();
        return richest != nullptr ? richest : DrawBlock(*_currentCaveData, random);
    }
    _nextRichestBlock = false;
    return DrawBlock(*_currentCaveData, random);
}

void CaveController::SpawnRandomBlock() {
    if (_gameManager == nullptr) {
        return;
    }
    const std::string& caveId = _gameManager->State().PlayerState.CurrentCave;
    _currentCaveData = _gameManager->FindCave(caveId);
    if (_currentCaveData == nullptr) {
        Engine::Log::Error("Current cave \"" + caveId + "\" has no cave definition");
        return;
    }
    // The first spawn draws two blocks, A as current and B as preview; the next makes B current
    // and draws C. A filled preview is never redrawn here, so what the player was shown is what
    // comes.
    if (_nextBlockData == nullptr) {
        _nextBlockData = DrawBlock(*_currentCaveData, _gameManager->Random());
    }
    if (_nextBlockData == nullptr) {
        Engine::Log::Error("Cave \"" + caveId + "\" has no block to spawn");
        return;
    }
    _currentBlockData = _nextBlockData;
    _nextBlockData = DrawPreview();
    // The difficulty is applied once, at spawn.
    _currentBlockHealth = _currentBlockData->Health * CaveState()->DifficultyMultiplier;
    UpdateCurrentDamage();
    _uiManager->SetBlockHealthBar(1.0f);
    // Raised before the objects are placed, so a listener that asks for CurrentBlock() still gets
    // the earlier object.
    onBlockSpawned.Raise(*_currentBlockData);
    if (_currentBlockData->BlockTemplate.empty() || _isUsingDynamite || !_uiManager->ShowsBlocks()) {
        return;
    }
    PlaceBlockObjects();
}

void CaveController::PlaceBlockObjects() {
    const std::string& caveId = _currentCaveData->Id;
    if (_nextBlock != nullptr && _nextBlock->ShownBlock() != _currentBlockData) {
        // Dynamite drew past the previewed block: the preview object would show the wrong block.
        _nextBlock->DestroyObject();
        _nextBlock = nullptr;
    }
    // The preview object is promoted when there is one; otherwise the pool supplies an object, and
    // it may be null. The old object is just let go here, as breaking it is the task of
    // DestroyCurrentBlock.
    _currentBlock = _nextBlock != nullptr ? _nextBlock : _cavePool->GetBlockData(caveId, *_currentBlockData);
    if (_currentBlock != nullptr) {
        _currentBlock->SetDrawingOrder(1);
    }
    _nextBlock = nullptr;
    if (_nextBlockData != nullptr && !_nextBlockData->BlockTemplate.empty()) {
        _nextBlock = _cavePool->GetBlockData(caveId, *_nextBlockData);
    }
    if (_nextBlock != nullptr) {
        _nextBlock->SetDrawingOrder(-1);
    }
}

void CaveController::UpdateGraphicsQuality() {
    if (_gameManager == nullptr) {
        return;
    }
    if (_gameManager->State().GraphicsQuality == GraphicsQuality::Low) {
        if (_currentBlock != nullptr) {
            _currentBlock->ResetObject();
        }
        return;
    }
    if (_currentCaveData == nullptr || _currentBlockData == nullptr ||
        _currentBlockData->BlockTemplate.empty() || !_uiManager->ShowsBlocks()) {
        return;
    }
    if (_currentBlock == nullptr) {
        _currentBlock = _cavePool->GetBlockData(_currentCaveData->Id, *_currentBlockData);
        if (_currentBlock == nullptr) {
            return;
        }
        _currentBlock->SetDrawingOrder(1);
    }
    // MakeDamage updates the look only at High quality, so damage taken at another setting has to
    // be brought in here from the health left.
    _currentBlock->SetDestroy(HealthFraction(), false);
}

void CaveController::OnCaveChanged() {
    if (_gameManager == nullptr) {
        return;
    }
    for (BlockBase* block : {_currentBlock, _nextBlock}) {
        if (block != nullptr && !block->IsDestroyed()) {
            block->DestroyObject();
        }
    }
    _currentBlock = nullptr;
    _nextBlock = nullptr;
    // The new cave's first block is drawn without the treasury rune, so a flag left over from the
    // old cave would play the rune's effect for the wrong block.
    _nextRichestBlock = false;
    SetCurrentCave();
    if (_currentCaveData == nullptr) {
        return;
    }
    if (_nextBlockData != nullptr) {
        // Replaces a preview that belongs to the old cave, since SpawnRandomBlock would make it
        // current. An empty preview can stay, as the spawn fills it.
        _nextBlockData = DrawBlock(*_currentCaveData, _gameManager->Random());
    }
    onCaveChanged.Raise();
    SpawnRandomBlock();
}

void CaveController::OnCaveLevelChanged(const std::string& id) {
    if (_currentCaveData == nullptr || id != _currentCaveData->Id) {
        return;
    }
    // GiveExperience uses this stored multiplier, so without the refresh a level gained in the
    // current cave would not count until the cave is set up again.
    _currentCaveMultiplier = _currentCaveData->GetExperienceMultiplier(CaveState()->Level);
}

} // namespace Brannok
