#pragma once

#include <string>

#include "platform/engine/Event.h"

namespace Brannok {

class EconomyGame;
struct RecyclingState;
struct ResourceItemData;

// The recycler's rules: a batch of one resource kind is consumed one unit at a time, each unit taking
// the resource's recycling time on the trusted clock, into money or experience that waits until it is
// collected. Time passes while the panel is closed and while the game is not running: every catch-up
// recycles the units whose time has passed since the stored timestamp (never more than the batch).
// A rewarded ad can skip part of the remaining time, at most five times per half-hour window.
//
// The batch's clock is kept exactly: the start of the unit in progress is LastTimestamp plus a
// fraction of a second held here, so whole-second timestamps never make units faster; after a
// restart the fraction is dropped in the player's disfavour (under a second).
class Recycling {
public:
    // Rewarded skips per window.
    static constexpr int MAX_WATCH_REWARD_ADS = 5;
    // A batch must take at least this many seconds when loaded for the skip to be offered.
    static constexpr float RECYCLE_TIME_TO_SHOW_REWARDED_ADS = 90.0f;
    // Seconds after the first skip of a window before a new window of skips opens.
    static constexpr int TIME_TO_RESTART_REWARDED_ADS = 1800;
    // RecycleType value: the recycler yields experience.
    static constexpr int EXPERIENCE_TYPE = 0;
    // RecycleType value: the recycler yields money (minerals).
    static constexpr int MINERALS_TYPE = 1;

    // What one catch-up recycled and the income it added to the recycler (waiting to be collected).
    struct CatchUp {
        int Units = 0;
        float Minerals = 0;
        float Experience = 0;
    };
    // The rewarded skip offered now: its label term and the seconds it skips (0: the whole batch).
    struct Skip {
        const char* LabelTerm = "";
        int Seconds = 0;
    };

    // Works on the game's recycling state; the game must outlive this.
    explicit Recycling(EconomyGame& game);

    // The recycler's saved record.
    RecyclingState& State() const;
    // The definition of the loaded resource; null while nothing (or an unknown id) is loaded.
    const ResourceItemData* LoadedResource() const;
    // True while a batch with units left is loaded.
    bool IsLoaded() const;
    // Seconds per unit of the loaded resource after the speed upgrade; 0 when nothing is loaded.
    float GetRecycleTime() const;
    // Income one unit of the loaded resource adds to the chosen output.
    float IncomePerUnit() const;
    // Seconds into the unit in progress (0 while empty).
    double UnitProgress() const;
    // Seconds until the whole batch is done (0 while empty).
    double TimeLeft() const;

    // Loads count units of a resource stack (clamped to the stack; nothing for 0 or an unknown id):
    // the old batch's remaining units go back to the inventory, the new ones leave it, and the first
    // unit starts now. Returns the units loaded.
    int LoadBatch(const std::string& resourceId, int count);
    // Recycles up to count units at once (clamped to the batch): adds their income, counts them,
    // raises onRecycleResourceItem and empties the recycler after the last unit. Returns the units.
    int RecycleItem(int count);
    // Recycles every unit whose time has passed on the trusted clock and reports what it gave.
    CatchUp CalculateOfflineIncome();
    // True while there is income of at least 1 to collect.
    bool CanCollect() const;
    // Pays the whole parts of the waiting money and experience and clears both (fractions are lost).
    void Collect();
    // Flips the output between experience and money; only units completed later change output.
    void SwitchType();

    // Opens a new window of skips when the last one started 1800 s or more ago.
    void RefreshRewardWindow();
    // True when the skip can be offered: a batch of at least 90 s loaded and skips left in the window.
    bool CanOfferSkip() const;
    // The skip the loaded batch gets now (by its loaded time and the time still to go).
    Skip NextSkip() const;
    // A watched ad's reward: skips time by the table, uses one skip of the window, catches up, saves
    // and logs the ad. Nothing when no batch is loaded.
    void OnRewarded();

    // Raised with the resource id and the count of every recycling step (the tasks listen).
    Engine::Event<std::string, int> onRecycleResourceItem;

private:
    // The start of the unit in progress, in trusted seconds.
    double Anchor() const;
    // Stores the start of the unit in progress.
    void SetAnchor(double anchor);
    // Forgets the batch: empty id, no units, no timestamp.
    void Empty();

    EconomyGame& _game;
    // Anchor minus LastTimestamp, in (-1, 0].
    double _carry = 0;
};

} // namespace Brannok
