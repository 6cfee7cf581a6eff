#pragma once

#include "mining/MiningGame.h"
#include "mining/Pickaxe.h"

namespace Brannok {

class AnalyticsSink;
class GameManager;

// The mining rules' view of the live game manager: state, content and random source come from it and
// payouts go through its operations. It also owns the scene's pickaxe, which reads the same state.
class GameManagerMiningGame : public MiningGame {
public:
    // Works on the game manager (its state must exist before any rule runs); both must outlive this.
    GameManagerMiningGame(GameManager& gameManager, AnalyticsSink& analytics);

    Brannok::GameState& State() override;
    const Settings::GameData& GameData() const override;
    const Brannok::SoundData& SoundData() const override;
    const CaveData* FindCave(std::string_view id) const override;
    const ItemData* FindItem(std::string_view id) const override;
    const RebirthUpgrade* FindRebirthUpgrade(std::string_view id) const override;
    Engine::Random& Random() override;
    Brannok::Pickaxe& Pickaxe() override { return _pickaxe; }
    Brannok::CaveState* GetCaveState(const std::string& id) override;
    int GetExperienceCountToNextLevel() override;
    void AddExperience(int count) override;
    void AddMoney(int count) override;
    // Adds to the key count of the rarity, raises onKeyChanged and logs "key_count"; 0 does nothing.
    void AddKey(RarityType rarity, int count) override;
    void AddItem(const std::string& id, int count, const std::string& customValue) override;
    void AddResourceItem(const std::string& id, int count) override;
    void AddCaveDifficultyMultiplier(float multiplier) override;
    // Raises onHitBlock, where the click tasks listen.
    void OnHitBlock() override;
    void SaveGame() override;
    Engine::Event<>& onCaveChanged() override;
    Engine::Event<std::string>& onCaveLevelChanged() override;
    Engine::Event<GraphicsQuality>& onGraphicsQualityChanged() override;

    // Raised once per tap on the block (automatic and held hits do not count).
    Engine::Event<> onHitBlock;

private:
    GameManager& _gameManager;
    AnalyticsSink& _analytics;
    Brannok::Pickaxe _pickaxe;
};

} // namespace Brannok
