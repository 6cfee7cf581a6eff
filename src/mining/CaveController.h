#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "content/RarityType.h"
#include "mining/BlockFactory.h"
#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/engine/Task.h"

namespace Engine {
struct PointerEvent;
}

namespace Brannok {

class BlockBase;
class CavePoolManager;
class CavePresentation;
class MiningGame;
struct BlockData;
struct CaveData;
struct CaveState;

// Runs mining in the current cave: turns taps, held touches and automatic clicks into hits, applies
// damage, destroys blocks and hands out what a destroyed block yields (experience, resources, geodes,
// keys, money, depth and depth prizes), keeping the next block ready as a preview. Lives for the whole
// game scene; does nothing before Init.
//
// Input from the cave screen's tap area: OnBlockClick (a release over the block, with the number of
// touches on the screen), OnPointerDown (press: starts the held-touch hits) and OnPointerUp (release).
// Block kinds are registered on Blocks() before Init.
class CaveController : public Engine::Node {
public:
    // Objects kept per block type per cave.
    static constexpr int POOL_SIZE = 4;
    // Drawing order given to the first destroyed block object; counts down to 3, then starts again.
    static constexpr int FIRST_DESTROY_ORDER = 32766;
    // Seconds a touch is held before its first held hit.
    static constexpr double HOLD_DELAY = 0.25;

    CaveController();
    ~CaveController() override;

    // Subscribes to the pickaxe and the game, creates the block pools under the presentation's blocks
    // parent, sets up the current cave and the automatic hits, and schedules the quality update 0.02 s
    // later. Both references must outlive the controller. The caller then spawns the first block.
    void Init(MiningGame& game, CavePresentation& presentation);

    // Makes the preview block current and draws a new preview.
    void SpawnRandomBlock();
    // One hit; `event` is the tap's pointer event, or null for automatic and held hits.
    void OnHit(const Engine::PointerEvent* event, float damageMultiplier);
    // Takes damage off the current block and destroys it at zero health.
    void MakeDamage(float damage);
    // Destroys the current block with all its drops, then spawns the next; the impulse rune may then
    // destroy more when `canUseImpulseRuneChance` is true.
    void DestroyCurrentBlock(bool canUseImpulseRuneChance);
    // Destroys `count` blocks in one go with their full drops and no impulse roll.
    void UseDynamite(int count);
    // Damage of a normal hit: 20 x H / (3 x ceil(30 x H / P)) for pickaxe multiplier P and base health H.
    static float GetCurrentBlockDamage(float pickaxeMultiplier, float blockHealth);
    // Recomputes the damage of a normal hit on the current block.
    void UpdateCurrentDamage();
    // Recomputes the automatic-hit interval from the pickaxe.
    void UpdateAutoClickSpeed();
    // Applies the graphics quality to the current block object.
    void UpdateGraphicsQuality();
    // Switches to the newly selected cave and spawns its first block.
    void OnCaveChanged();
    // Refreshes the experience multiplier when the current cave's level changed.
    void OnCaveLevelChanged(const std::string& id);
    // A tap released over the block: counts a click and hits once, unless 3 or more touches are down.
    void OnBlockClick(const Engine::PointerEvent& event, int touchCount);
    // A press on the block: starts the held-touch hits.
    void OnPointerDown(const Engine::PointerEvent& event);
    // A release: stops the held-touch hits.
    void OnPointerUp(const Engine::PointerEvent& event);
    // The held-touch sequence: after 0.25 s, one hit per interval of "hold_click_speed".
    Engine::Task HoldAutoHit();

    // Runs the automatic hits on game time.
    void Update(float dt) override;

    // The registry of block kinds the pools create objects with.
    BlockFactory& Blocks() { return _blockFactory; }
    // The current cave's state record (looked up again when the list has grown); null before Init.
    Brannok::CaveState* CaveState() const;
    // The current cave's definition; null before Init.
    const CaveData* CurrentCaveData() const { return _currentCaveData; }
    // True while several blocks are destroyed in one go (dynamite, impulse rune).
    bool IsUsingDynamite() const { return _isUsingDynamite; }
    // The preview block; null before the first spawn.
    const BlockData* NextBlockData() const { return _nextBlockData; }
    // The block being mined; null before the first spawn.
    const BlockData* CurrentBlockData() const { return _currentBlockData; }
    // The current block's object; null when it has none.
    BlockBase* CurrentBlock() const { return _currentBlock; }
    // The preview block's object; null when it has none.
    BlockBase* NextBlock() const { return _nextBlock; }
    // Remaining health of the current block.
    float CurrentBlockHealth() const { return _currentBlockHealth; }
    // Damage of one normal hit on the current block.
    float CurrentDamage() const { return _currentDamage; }
    // Experience multiplier of the current cave's level.
    float CurrentCaveMultiplier() const { return _currentCaveMultiplier; }
    // Drawing order the next destroyed block object gets.
    int DestroyBlockOrderIndex() const { return _destroyBlockOrderIndex; }
    // True while automatic hits run.
    bool HaveAutoClick() const { return _haveAutoClick; }
    // Seconds between automatic hits.
    float AutoClickTime() const { return _autoClickTime; }
    // True when the preview block was chosen by the treasury rune.
    bool NextRichestBlock() const { return _nextRichestBlock; }

    Engine::Event<> onCaveChanged;                    // switched cave, before its first block spawns
    Engine::Event<const BlockData&> onBlockSpawned;   // a new current block is set up
    Engine::Event<const BlockData&> onBlockDestroyed; // every destroyed block, after its drops
    Engine::Event<RarityType> onKeyDropped;           // a dropped key has been added

private:
    void SetCurrentCave();
    bool SoundsMayPlay() const;
    bool CaveScreenShown() const;
    float HealthFraction() const;
    void AddDepth();
    void GiveExperience();
    void TryStartTutorial();
    void DropGeode();
    void DropKeyOrMoney();
    void DropKey();
    void ShowKeyDrop(RarityType key);
    void AdvanceDestroyOrder();
    void TryImpulseRune();
    const BlockData* DrawPreview();
    void PlaceBlockObjects();
    Engine::Task UpdateGraphicsQualityLater();

    MiningGame* _gameManager = nullptr;
    CavePresentation* _uiManager = nullptr;
    BlockFactory _blockFactory;
    std::unique_ptr<CavePoolManager> _cavePool;
    Engine::SubscriptionBag _subscriptions;

    float _currentCaveMultiplier = 1.0f;
    const CaveData* _currentCaveData = nullptr;
    mutable std::size_t _caveStateIndex = 0;
    float _currentDamage = 0.0f;
    float _currentBlockHealth = 0.0f;
    int _destroyBlockOrderIndex = FIRST_DESTROY_ORDER;
    double _gameTime = 0.0;
    double _time = 0.0;
    float _autoClickTime = 0.0f;
    bool _haveAutoClick = false;
    bool _isUsingDynamite = false;
    bool _nextRichestBlock = false;
    Engine::Node* _holdTouch = nullptr; // owns the held-touch sequences, so a release stops only them
    const BlockData* _currentBlockData = nullptr;
    const BlockData* _nextBlockData = nullptr;
    BlockBase* _currentBlock = nullptr;
    BlockBase* _nextBlock = nullptr;
};

} // namespace Brannok
