/*
 * Manages the player's item stacks, resource stacks and running boosters, all kept in PlayerState,
 * and raises events for additions and booster changes. UseItem looks up the item's definition and
 * hands it to the gift, dynamite or booster helper, which takes one item only if the use goes
 * ahead. A started booster becomes an entry with its start time, and CheckBoostersExpired later
 * drops it by comparing that time with the server time. None of these methods calls SaveGame
 * itself, so storing the changes is left to other code.
 */
#include <algorithm>

#include "content/BoosterItemData.h"
#include "content/GameContent.h"
#include "core/GameManager.h"
#include "mining/CaveController.h"
#include "platform/engine/Log.h"
#include "services/ServerTimeManager.h"
#include "services/UnixTime.h"
#include "ui/UIManager.h"
#include "ui/effects/UIFeedback.h"
#include "ui/navigation/UINavigationPanel.h"
#include "ui/panels/UIInfoPanel.h"

namespace Brannok {

namespace {

constexpr const char* HAVE_ACTIVATED_BOOSTER_KEY = "have_activated_booster";
constexpr const char* CLOSE_KEY = "close";

// True when both boosters raise the same quantity, so they may not run
// together.
bool BoostSameQuantity(const BoosterItemData& running, const BoosterItemData& added) {
    // A multiplier of 0 means no boost. A money booster and an experience booster may therefore
    // run side by side, while one that raises both clashes with either.
    return (running.MoneyMultiplier > 0 && added.MoneyMultiplier > 0) ||
           (running.ExperienceMultiplier > 0 && added.ExperienceMultiplier > 0);
}

// Takes a gift and opens it through the gift reveal, which pays and saves both at once; without a
// reveal the gift is kept.
void UseGift(GameManager& game, const ItemData& gift) {
    if (!game.OpenGift) {
        Engine::Log::Warning("Gift " + gift.Id + " can't be opened: no gift reveal in this scene");
        return;
    }
    // Taken before the reveal opens, so that the save made there no longer holds the gift. The
    // reveal gets the definition rather than the stack, so this removal doesn't affect it.
    game.RemoveItemFromInventory(gift.Id, 1);
    game.OpenGift(gift);
}

// Destroys blocks with one dynamite and takes it; without a cave the dynamite
// is kept.
void UseDynamite(GameManager& game, const std::string& id) {
    if (game.CaveController == nullptr) {
        Engine::Log::Warning("Dynamite can't be used: no cave controller in this scene");
        return;
    }
    game.LogProductEvent("use_dynamite");
    game.GameState().PlayerState.Stats.UseDynamiteCount += 1;
    if (game.GameState().SoundsIsOn && game._uiManager != nullptr) {
        game._uiManager->Feedback().PlaySound(
            game.SoundData().GetDynamiteExplosive(game._uiManager->Feedback().EffectRandom()));
    }
    game.CaveController->UseDynamite(game.GameData().DynamiteBreakBlocksCount);
    // The effect plays only while the cave button is the selected one; the blocks break and the
    // dynamite is spent either way.
    if (game._uiManager != nullptr && game._uiManager->NavigationPanel().CurrentSelectedNavigationButton ==
                                          UI::NavigationButtonType::Cave) {
        game._uiManager->Feedback().PlayEffect(PoolName::DynamiteVFX);
    }
    game.RemoveItemFromInventory(id, 1);
}

// Counts the use, then starts the booster unless one of the same quantity runs
// (then it is kept).
void UseBooster(GameManager& game, const BoosterItemData& booster) {
    PlayerStatsState& stats = game.GameState().PlayerState.Stats;
    stats.UseBoostersCount += 1;
    game.onUseBoostersCountChanged.Raise(stats.UseBoostersCount);
    for (const BoosterState& state : game.GameState().PlayerState.BoosterStates) {
        // A running id that the content doesn't know as a booster gives null and blocks nothing.
        const auto* running = game.Content().FindItemAs<BoosterItemData>(state.Id);
        if (running != nullptr && BoostSameQuantity(*running, booster)) {
            if (game._uiManager != nullptr) {
                game._uiManager->InfoPanel().Open(HAVE_ACTIVATED_BOOSTER_KEY, "", CLOSE_KEY, {}, {});
            }
            return;
        }
    }
    game.RemoveItemFromInventory(booster.Id, 1);
    game.AddActiveBooster(booster.Id);
}

} // namespace

// Id and custom value together identify a stack, so the same id with another custom value starts a
// stack of its own. The returned reference points into the list and should not be kept across
// later additions or removals.
ItemState& GameManager::AddItem(const std::string& id, int count, const std::string& customValue) {
    auto& items = _gameState->PlayerState.Items;
    auto stack = std::find_if(items.begin(), items.end(),
                              [&](const ItemState& s) { return s.Id == id && s.CustomValue == customValue; });
    if (stack != items.end()) {
        stack->Count += count;
    } else {
        items.push_back(ItemState{id, count, customValue});
        // The search left stack at the end; it must point to the new entry before the event and
        // the return use it.
        stack = std::prev(items.end());
    }
    onItemAdded.Raise(*stack);
    return *stack;
}

// Resource stacks carry no custom value, so the id alone decides which one grows.
void GameManager::AddResourceItem(const std::string& id, int count) {
    auto& resources = _gameState->PlayerState.ResourceItems;
    auto stack = std::find_if(resources.begin(), resources.end(),
                              [&](const ResourceItemState& s) { return s.Id == id; });
    if (stack != resources.end()) {
        stack->Count += count;
    } else {
        resources.push_back(ResourceItemState{id, count});
        stack = std::prev(resources.end());
    }
    onResourceItemAdded.Raise(*stack);
}

void GameManager::RemoveItemFromInventory(const std::string& id, int count) {
    auto& items = _gameState->PlayerState.Items;
    for (auto stack = items.begin(); stack != items.end(); ++stack) {
        if (stack->Id != id) {
            continue;
        }
        stack->Count -= count;
        if (stack->Count <= 0) {
            items.erase(stack);
            return;
        }
    }
}

void GameManager::UseItem(const ItemState& itemState) {
    // The stack may leave the list while it is used, so it is known by its
    // identity from here on.
    const std::string id = itemState.Id;
    const std::string customValue = itemState.CustomValue;
    const ItemData* definition = Content().FindItem(id);
    if (definition == nullptr) {
        return;
    }
    if (_uiManager != nullptr) {
        _uiManager->ButtonClickSound();
    }
    switch (definition->ItemType) {
    case ItemType::Gift:
        UseGift(*this, *definition);
        break;
    case ItemType::Dynamite:
        UseDynamite(*this, id);
        break;
    case ItemType::Booster:
        // An item marked as a booster whose definition is of another class is left unused.
        if (const auto* booster = dynamic_cast<const BoosterItemData*>(definition)) {
            UseBooster(*this, *booster);
        }
        break;
    default:
        break;
    }
    auto& items = _gameState->PlayerState.Items;
    // The itemState reference may be dangling by now, so the stack is matched by its copied
    // identity and dropped if nothing is left in it.
    std::erase_if(items, [&](const ItemState& s) {
        return s.Id == id && s.CustomValue == customValue && s.Count <= 0;
    });
}

// Adds the entry without looking for a clash; UseBooster does that check before it calls this.
void GameManager::AddActiveBooster(const std::string& id) {
    _gameState->PlayerState.BoosterStates.push_back(
        BoosterState{id, UnixTime::ToSaved(_services.serverTime.ServerTime())});
    onActiveBoostersChanged.Raise();
}

// Matches by address, so the pointer must lead into the live BoosterStates list; a copy with equal
// values removes nothing. The event is raised even when no entry matched, but not for a null
// pointer.
void GameManager::RemoveActiveBooster(const BoosterState* state) {
    if (state == nullptr) {
        return;
    }
    auto& boosters = _gameState->PlayerState.BoosterStates;
    auto found = std::find_if(boosters.begin(), boosters.end(),
                              [state](const BoosterState& s) { return &s == state; });
    if (found != boosters.end()) {
        boosters.erase(found);
    }
    onActiveBoostersChanged.Raise();
}

// Removes the first entry with this id and leaves further ones running. The event is raised even
// if there was none.
void GameManager::RemoveActiveBooster(const std::string& id) {
    auto& boosters = _gameState->PlayerState.BoosterStates;
    auto found =
        std::find_if(boosters.begin(), boosters.end(), [&](const BoosterState& s) { return s.Id == id; });
    if (found != boosters.end()) {
        boosters.erase(found);
    }
    onActiveBoostersChanged.Raise();
}

void GameManager::CheckBoostersExpired() {
    const std::int64_t now = _services.serverTime.ServerTime();
    // The loop runs over a copy because RemoveActiveBooster erases from the live list, which would
    // upset a loop over that list.
    const std::vector<BoosterState> boosters = _gameState->PlayerState.BoosterStates;
    for (const BoosterState& state : boosters) {
        const auto* booster = Content().FindItemAs<BoosterItemData>(state.Id);
        // A booster whose definition is gone counts as expired. With an ActiveTime of 60 and a
        // timestamp of 1000, it still runs at 1059 and ends at 1060.
        const bool expired = booster == nullptr ||
                             booster->ActiveTime <= static_cast<float>(now - state.ActiveTimestamp.Value());
        auto& running = _gameState->PlayerState.BoosterStates;
        // RemoveActiveBooster compares addresses, so the copied entry must first be found again in
        // the live list. One that has already gone, for instance through a subscriber to the
        // booster event, is skipped.
        const auto found = std::find(running.begin(), running.end(), state);
        if (expired && found != running.end()) {
            RemoveActiveBooster(&*found);
        }
    }
}

// Puts the name and properties on one log line, such as "Analytics event: uprade_cave CaveLevel=5"
// for a single property, then passes both on to the subscribers of onProductEvent.
void GameManager::LogProductEvent(const std::string& name, const AnalyticsProperties& properties) {
    std::string line = "Analytics event: " + name;
    for (const auto& [key, value] : properties) {
        line += " " + key + "=" + value;
    }
    Engine::Log::Info(line);
    onProductEvent.Raise(name, properties);
}

} // namespace Brannok
