#pragma once

#include <vector>

namespace Brannok {

class MiningGame;
struct CaveData;
struct CaveState;

// What mining a cave yields per destroyed block on average, worked out from the rules and numbers the
// cave controller applies block by block: each block's own health at the cave's difficulty and the damage
// a hit does to it, critical hits, the impulse rune's extra blocks, the treasury rune's richest blocks,
// experience truncated per block as it is paid, the key that takes the place of money, the money drop's
// doublings and scale. Boosters are left out (they run for minutes, and run out while the game is
// closed). Offline income and the simulator's upgrade values read these rates, so neither keeps formulas
// of its own.
class MiningRates {
public:
    // The rates of mining the cave (its state as the game has it) with the pickaxe of the game, its damage
    // multiplier times damageFactor; the game and the cave must outlive the rates.
    MiningRates(MiningGame& game, const CaveData& cave, const CaveState& caveState,
                float damageFactor = 1.0f);

    // Hits per destroyed block.
    double HitsPerBlock() const { return _hitsPerBlock; }
    // Experience per destroyed block.
    double ExperiencePerBlock() const { return _experiencePerBlock; }
    // Money per destroyed block (with the cave screen shown, where money drops).
    double MoneyPerBlock() const { return _moneyPerBlock; }
    // Keys per destroyed block.
    double KeysPerBlock() const { return _keysPerBlock; }
    // Each entry's share of the destroyed blocks, in the cave's list order.
    const std::vector<double>& Shares() const { return _shares; }

    // Expected hits that bring a block of this health to zero or below when a hit does `damage`, or
    // `damage` x criticalFactor with chance criticalChance (0 to 1).
    static double ExpectedHits(double health, double damage, double criticalChance, double criticalFactor);

private:
    void WorkOutShares(MiningGame& game, const CaveData& cave);
    void WorkOutHits(MiningGame& game, const CaveData& cave, const CaveState& caveState, float damageFactor);
    void WorkOutExperience(MiningGame& game, const CaveData& cave, const CaveState& caveState);
    void WorkOutMoneyAndKeys(MiningGame& game);

    std::vector<double> _shares;
    double _hitsPerBlock = 0;
    double _experiencePerBlock = 0;
    double _moneyPerBlock = 0;
    double _keysPerBlock = 0;
};

} // namespace Brannok
