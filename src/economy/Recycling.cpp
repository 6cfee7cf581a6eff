/*
 * Turns a loaded batch of one resource into waiting money or experience as time passes. Progress
 * is not stored: it follows from the clock and an anchor, the moment the current unit began.
 * CalculateOfflineIncome converts elapsed time into finished units, moves the anchor forward and
 * lets RecycleItem credit them; rewarded skips move the anchor back and use the same path. The
 * income waits in the saved state until Collect pays it out.
 */
#include "economy/Recycling.h"

#include <algorithm>
#include <cmath>

#include "content/GameData.h"
#include "content/ResourceItemData.h"
#include "core/GameState.h"
#include "economy/EconomyGame.h"
#include "economy/EconomyMath.h"

namespace Brannok {

namespace {

constexpr const char* SPEED_UPGRADE_ID = "recycle_speed_multiplier";
constexpr const char* INCOME_UPGRADE_ID = "recycle_income_multiplier";
// The largest float below 2^31: waiting income stays collectable as an int.
constexpr float MAX_WAITING_INCOME = 2147483520.0f;

// Adds to a waiting income, held within 0..MAX_WAITING_INCOME (NaN from bad content adds nothing).
void AddIncome(Toolkit::SecureFloat& income, double amount) {
    // Summed in double so that the total can be checked and limited before it is narrowed to
    // float.
    const double total = static_cast<double>(income.Value()) + amount;
    // Clamping cannot order NaN, so it leaves here; an infinite total passes and is cut to the
    // limit below.
    if (std::isnan(total)) {
        return;
    }
    income = static_cast<float>(std::clamp(total, 0.0, static_cast<double>(MAX_WAITING_INCOME)));
}

} // namespace

Recycling::Recycling(EconomyGame& game) : _game(game) {}

RecyclingState& Recycling::State() const {
    return _game.State().PlayerState.RecyclingState;
}

const ResourceItemData* Recycling::LoadedResource() const {
    const ResourceItemState& batch = State().ResourceItem;
    return batch.Id.empty() ? nullptr : _game.FindResourceItem(batch.Id);
}

// Both parts matter: a batch whose resource has no definition counts as not loaded, even with
// units left.
bool Recycling::IsLoaded() const {
    return LoadedResource() != nullptr && State().ResourceItem.Count > 0;
}

// A RecyclingTime of 10 with a bonus of 20 gives 8 seconds. A bonus of 100 or more gives zero or
// less, which CalculateOfflineIncome treats as finished at once.
float Recycling::GetRecycleTime() const {
    const ResourceItemData* resource = LoadedResource();
    if (resource == nullptr) {
        return 0.0f;
    }
    return resource->RecyclingTime * (1.0f - _game.RebirthUpgradeBonus(SPEED_UPGRADE_ID) * 0.01f);
}

// Grows with the square of the base time: 10 seconds, 0.5 per recycle and a bonus of 20 give 1.2 x
// 10 x 10 x 0.5 = 60. The base time is used, not GetRecycleTime, so a speed bonus does not lower
// the income of a unit.
float Recycling::IncomePerUnit() const {
    const ResourceItemData* resource = LoadedResource();
    if (resource == nullptr) {
        return 0.0f;
    }
    const Settings::GameData& data = _game.GameData();
    const float perRecycle =
        State().RecycleType == MINERALS_TYPE ? data.MineralsPerRecycle : data.ExperiencePerRecycle;
    return (1.0f + _game.RebirthUpgradeBonus(INCOME_UPGRADE_ID) * 0.01f) * resource->RecyclingTime *
           resource->RecyclingTime * perRecycle;
}

double Recycling::UnitProgress() const {
    if (!IsLoaded()) {
        return 0.0;
    }
    // Held at one unit's time, so the progress stays full until the finished unit is credited.
    return std::clamp(_game.Now() - Anchor(), 0.0, static_cast<double>(GetRecycleTime()));
}

double Recycling::TimeLeft() const {
    if (!IsLoaded()) {
        return 0.0;
    }
    // Three units of 8 seconds, 2 seconds into the first, leave 24 - 2 = 22.
    const double total = static_cast<double>(GetRecycleTime()) * State().ResourceItem.Count;
    return std::max(0.0, total - UnitProgress());
}

int Recycling::LoadBatch(const std::string& chosenId, int count) {
    // A copy: the id may live in a stack that moves when the resource list grows.
    const std::string resourceId = chosenId;
    const ResourceItemData* resource = _game.FindResourceItem(resourceId);
    const auto& stacks = _game.State().PlayerState.ResourceItems;
    const auto stack = std::find_if(stacks.begin(), stacks.end(),
                                    [&](const ResourceItemState& s) { return s.Id == resourceId; });
    // Capped by the stack as it is before the old batch returns, so units already in the recycler
    // do not raise the limit.
    count = std::min(count, stack == stacks.end() ? 0 : stack->Count.Value());
    // Tested before anything changes, so a refused load leaves the current batch running.
    if (resource == nullptr || count <= 0) {
        return 0;
    }
    RecyclingState& state = State();
    if (IsLoaded()) {
        // Unfinished units go back to the inventory before the batch is overwritten. Progress on
        // the current unit is lost, since the anchor restarts below.
        _game.AddResourceItem(state.ResourceItem.Id, state.ResourceItem.Count);
    }
    state.ResourceItem.Id = resourceId;
    state.ResourceItem.Count = count;
    // Uses the base time without the speed bonus. It stays fixed while the batch shrinks, and the
    // skip rules choose their tier by it.
    state.FirstPlaceResourceRecycleTime = resource->RecyclingTime * static_cast<float>(count);
    _game.AddResourceItem(resourceId, -count);
    SetAnchor(_game.Now());
    return count;
}

// Credits units without moving the anchor; a caller that counts by time must do that first, as
// CalculateOfflineIncome does.
int Recycling::RecycleItem(int count) {
    RecyclingState& state = State();
    count = std::clamp(count, 0, std::max(0, state.ResourceItem.Count.Value()));
    // Computed before the batch can be emptied, because the income per unit is 0 with no resource
    // loaded.
    const double income = static_cast<double>(IncomePerUnit()) * count;
    state.ResourceItem.Count -= count;
    PlayerStatsState& stats = _game.State().PlayerState.Stats;
    stats.RecycleItemsCount = EconomyMath::Add(stats.RecycleItemsCount, count);
    // The type selected now decides where the income goes, whatever was selected when the batch
    // was loaded.
    AddIncome(state.RecycleType == MINERALS_TYPE ? state.Minerals : state.Experience, income);
    // Copied because Empty clears the id that the event still needs.
    const std::string id = state.ResourceItem.Id;
    if (state.ResourceItem.Count <= 0) {
        Empty();
    }
    if (count > 0) {
        onRecycleResourceItem.Raise(id, count);
    }
    return count;
}

Recycling::CatchUp Recycling::CalculateOfflineIncome() {
    CatchUp report;
    if (!IsLoaded()) {
        return report;
    }
    const int now = _game.Now();
    // A timestamp ahead of the trusted clock (a save from a wrong clock) restarts the unit now.
    if (Anchor() > now) {
        SetAnchor(now);
    }
    const double anchor = Anchor();
    const int left = State().ResourceItem.Count;
    const double t = GetRecycleTime();
    // With anchor 100, now 130, 8 seconds per unit and 5 units left, floor(30 / 8) gives 3. The
    // limit is applied in double, before the cast, so a very long absence cannot overflow the int.
    const int units =
        t <= 0.0 ? left : static_cast<int>(std::min<double>(std::floor((now - anchor) / t), left));
    if (units <= 0) {
        return report;
    }
    const float minerals = State().Minerals;
    const float experience = State().Experience;
    // Advances by whole units only, here to 124, so the 6 seconds spent on the fourth unit are
    // kept. It comes before RecycleItem, which resets the anchor when the batch runs out.
    SetAnchor(anchor + t * units);
    report.Units = RecycleItem(units);
    // Measured as the change in the waiting sum, so income cut off by the limit is not reported.
    report.Minerals = State().Minerals - minerals;
    report.Experience = State().Experience - experience;
    return report;
}

bool Recycling::CanCollect() const {
    return State().Minerals >= 1.0f || State().Experience >= 1.0f;
}

// Pays whole numbers and then clears both sums, fractions included: 12.7 waiting minerals pay 12
// and leave 0. Fit keeps each payout from passing the int range.
void Recycling::Collect() {
    RecyclingState& state = State();
    const PlayerState& player = _game.State().PlayerState;
    if (state.Minerals >= 1.0f) {
        _game.AddMoney(EconomyMath::Fit(player.Money, EconomyMath::ToInt(state.Minerals)));
    }
    if (state.Experience >= 1.0f) {
        _game.AddExperience(EconomyMath::Fit(player.Experience, EconomyMath::ToInt(state.Experience)));
    }
    state.Minerals = 0.0f;
    state.Experience = 0.0f;
}

// Income already waiting keeps its type; units not yet credited follow the new one.
void Recycling::SwitchType() {
    RecyclingState& state = State();
    state.RecycleType = state.RecycleType == MINERALS_TYPE ? EXPERIENCE_TYPE : MINERALS_TYPE;
}

// Nothing else restores the ads left, and CanOfferSkip does not call this, so run it before asking
// whether a skip can be offered.
void Recycling::RefreshRewardWindow() {
    RecyclingState& state = State();
    if (static_cast<double>(_game.Now()) - state.FirstWatchRewardAdTimestamp >=
        TIME_TO_RESTART_REWARDED_ADS) {
        state.RewardAdsLeft = MAX_WATCH_REWARD_ADS;
    }
}

bool Recycling::CanOfferSkip() const {
    return IsLoaded() && State().FirstPlaceResourceRecycleTime >= RECYCLE_TIME_TO_SHOW_REWARDED_ADS &&
           State().RewardAdsLeft > 0;
}

// The time at loading picks the tier, and the time remaining decides whether that tier already
// covers everything. A batch loaded at 1500 seconds gets the 600-second skip, but an instant
// finish once 600 or less remain; one loaded at 5000 gets the 3600-second skip.
Recycling::Skip Recycling::NextSkip() const {
    const float loaded = State().FirstPlaceResourceRecycleTime;
    // Counts the current unit in full, without subtracting its progress.
    const double remaining = static_cast<double>(GetRecycleTime()) * State().ResourceItem.Count;
    struct Tier {
        float upTo;
        Skip skip;
    };
    static constexpr Tier tiers[] = {{1800, {"Inventory/recycle_10_min", 600}},
                                     {3600, {"Inventory/recycle_30_min", 1800}}};
    const Skip instantly{"Inventory/recycle_instantly", 0};
    if (loaded <= 600) {
        return instantly;
    }
    Skip partial{"Inventory/recycle_60_min", 3600};
    for (const Tier& tier : tiers) {
        if (loaded <= tier.upTo) {
            partial = tier.skip;
            break;
        }
    }
    return remaining <= partial.Seconds ? instantly : partial;
}

void Recycling::OnRewarded() {
    if (!IsLoaded()) {
        return;
    }
    const Skip skip = NextSkip();
    if (skip.Seconds == 0) {
        // With the anchor at 0 the whole Unix time counts as elapsed, so the catch-up below
        // finishes the batch.
        State().LastTimestamp = 0;
        _carry = 0;
    } else {
        const double anchor = Anchor();
        SetAnchor(anchor - (_game.Now() - anchor) - skip.Seconds);
    }
    RecyclingState& state = State();
    // Using the first ad of a full allowance starts the time window that RefreshRewardWindow
    // measures.
    if (state.RewardAdsLeft >= MAX_WATCH_REWARD_ADS) {
        state.FirstWatchRewardAdTimestamp = _game.Now();
    }
    state.RewardAdsLeft = std::clamp(state.RewardAdsLeft - 1, 0, MAX_WATCH_REWARD_ADS);
    // Credits what the moved anchor has finished before the save, so the reward and the used ad
    // are stored together.
    CalculateOfflineIncome();
    _game.SaveGame();
    _game.LogProductEvent("watch_rewarded_ad", {{"Type", "Skip Recycling"}});
}

double Recycling::Anchor() const {
    return static_cast<double>(State().LastTimestamp.Value()) + _carry;
}

// Splits the moment into a whole stamp, rounded up, and a carry: 100.25 becomes 101 and -0.75. The
// carry is not part of the saved record; with the stamp alone, rounding up loses part of a second
// rather than granting unearned time.
void Recycling::SetAnchor(double anchor) {
    const double whole = std::ceil(anchor);
    State().LastTimestamp = EconomyMath::ToInt(whole);
    _carry = anchor - State().LastTimestamp.Value();
}

// Clears only the batch and its anchor; waiting income, the selected type and the ads left stay.
void Recycling::Empty() {
    RecyclingState& state = State();
    state.ResourceItem.Id.clear();
    state.ResourceItem.Count = 0;
    state.LastTimestamp = 0;
    _carry = 0;
}

} // namespace Brannok
