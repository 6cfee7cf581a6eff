/*
 * Maps a track to its price table, event name, saved level and pickaxe call through parallel
 * switches, so the rules for prices, limits and buying are written once for all tracks. Level,
 * price and limit are worked out from the saved state and the scene's tables on every call, so a
 * purchase shows in the next answer without any refresh. Buy relies on CanBuy for its
 * preconditions, then logs, pays and raises the level, in that order.
 */
#include "mining/PickaxeUpgrades.h"

#include <string>

#include "content/GameContent.h"
#include "content/PickaxeUpgradeData.h"
#include "content/SceneData.h"
#include "core/GameManager.h"
#include "mining/Pickaxe.h"

namespace Brannok {

PickaxeUpgrades::PickaxeUpgrades(GameManager& gameManager) : _gameManager(gameManager) {}

const PickaxeUpgradeData& PickaxeUpgrades::PriceTable(const SceneData& scene, PickaxeTrack track) {
    switch (track) {
    case PickaxeTrack::Speed:
        return scene.SpeedUpgrade;
    case PickaxeTrack::Wealth:
        return scene.WealthUpgrade;
    case PickaxeTrack::Experience:
        return scene.ExperienceUpgrade;
    case PickaxeTrack::AutoClick:
        // Leaves the switch for the final return, which gives the function a result on every path.
        // With no default label, a compiler can still warn when a new track has no case here.
        break;
    }
    return scene.AutoClickUpgrade;
}

const char* PickaxeUpgrades::AnalyticsEventName(PickaxeTrack track) {
    switch (track) {
    case PickaxeTrack::Speed:
        return "upgrade_pickaxe_speed";
    case PickaxeTrack::Wealth:
        return "upgrade_pickaxe_wealth";
    case PickaxeTrack::Experience:
        return "upgrade_pickaxe_experience";
    case PickaxeTrack::AutoClick:
        break;
    }
    return "upgrade_pickaxe_auto_click";
}

int PickaxeUpgrades::Level(PickaxeTrack track) const {
    const PickaxeState& pickaxe = _gameManager.PickaxeState();
    switch (track) {
    case PickaxeTrack::Speed:
        return pickaxe.DamageLevel;
    case PickaxeTrack::Wealth:
        return pickaxe.WealthLevel;
    case PickaxeTrack::Experience:
        return pickaxe.ExperienceLevel;
    case PickaxeTrack::AutoClick:
        break;
    }
    return pickaxe.AutoClickLevel;
}

bool PickaxeUpgrades::IsMaxLevel(PickaxeTrack track) const {
    return PriceTable(_gameManager.Content().Scene(), track).IsMaxLevel(Level(track));
}

int PickaxeUpgrades::Price(PickaxeTrack track) const {
    return PriceTable(_gameManager.Content().Scene(), track).GetPrice(Level(track));
}

bool PickaxeUpgrades::CanBuy(PickaxeTrack track) const {
    // The limit is tested before the price, so the table is not asked here for the price of a
    // level past its end. Money equal to the price is enough.
    return _gameManager.Pickaxe != nullptr && !IsMaxLevel(track) &&
           _gameManager.GameState().PlayerState.Money >= Price(track);
}

bool PickaxeUpgrades::Buy(PickaxeTrack track) {
    if (!CanBuy(track)) {
        return false;
    }
    // Read before the level moves, because the price depends on the current level.
    const int price = Price(track);
    // Must come before the payment and the level change: with 100 money and a price of 30, the
    // event reports Money 100 and the old level.
    LogPurchase(track);
    _gameManager.AddMoney(-price);
    // CanBuy has already ruled out a null pickaxe.
    Pickaxe& pickaxe = *_gameManager.Pickaxe;
    switch (track) {
    case PickaxeTrack::Speed:
        pickaxe.AddDamage(1);
        break;
    case PickaxeTrack::Wealth:
        pickaxe.AddWealth(1);
        break;
    case PickaxeTrack::Experience:
        pickaxe.AddExperience(1);
        break;
    case PickaxeTrack::AutoClick:
        pickaxe.AddAutoClick(1);
        break;
    }
    return true;
}

void PickaxeUpgrades::LogPurchase(PickaxeTrack track) const {
    const PlayerState& player = _gameManager.GameState().PlayerState;
    const PickaxeState& pickaxe = _gameManager.PickaxeState();
    _gameManager.LogProductEvent(AnalyticsEventName(track),
                                 {{"CaveLevel", std::to_string(player.CaveLevel.Value())},
                                  {"RebirthCount", std::to_string(player.Stats.RebirthCount.Value())},
                                  {"PickaxeSpeed", std::to_string(pickaxe.DamageLevel.Value())},
                                  {"PickaxeWealth", std::to_string(pickaxe.WealthLevel.Value())},
                                  {"PickaxeExperience", std::to_string(pickaxe.ExperienceLevel.Value())},
                                  {"PickaxeAutoClick", std::to_string(pickaxe.AutoClickLevel.Value())},
                                  {"Money", std::to_string(player.Money.Value())}});
}

} // namespace Brannok
