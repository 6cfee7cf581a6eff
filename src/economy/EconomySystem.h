#pragma once

#include <memory>

#include "economy/Recycling.h"
#include "platform/engine/Event.h"

namespace Brannok {

class Crafting;
class GameManager;
class GameManagerEconomyGame;
class GameShop;
class GeodeBreaking;
class Selling;
class Storage;

// The economy rules of one game scene over the game manager's view: storage, recycling, the game
// shop, selling, crafting and geodes. The game manager's task progress listens to the recycler and
// the geodes. The panels of the inventory and shop screens call these rules; the balance simulator can
// build the same rules over its own view.
class EconomySystem {
public:
    // Builds the rules over the game manager, which must outlive this.
    explicit EconomySystem(GameManager& gameManager);
    ~EconomySystem();
    EconomySystem(const EconomySystem&) = delete;
    EconomySystem& operator=(const EconomySystem&) = delete;

    // Once the game is loaded, and again when a trusted time ends offline play: recycles what finished
    // while the game was closed and keeps the report (for the "while you were away" summary).
    void OnGameLoaded();
    // What the recycler finished while the game was closed (empty before OnGameLoaded).
    const Brannok::Recycling::CatchUp& OfflineRecycling() const { return _offlineRecycling; }

    // The storage rules.
    Brannok::Storage& Storage() const { return *_storage; }
    // The recycler rules.
    Brannok::Recycling& Recycling() const { return *_recycling; }
    // The game shop rules.
    Brannok::GameShop& GameShop() const { return *_gameShop; }
    // The selling rules.
    Brannok::Selling& Selling() const { return *_selling; }
    // The crafting rules.
    Brannok::Crafting& Crafting() const { return *_crafting; }
    // The geode rules.
    Brannok::GeodeBreaking& GeodeBreaking() const { return *_geodeBreaking; }

private:
    std::unique_ptr<GameManagerEconomyGame> _game;
    std::unique_ptr<Brannok::Storage> _storage;
    std::unique_ptr<Brannok::Recycling> _recycling;
    std::unique_ptr<Brannok::GameShop> _gameShop;
    std::unique_ptr<Brannok::Selling> _selling;
    std::unique_ptr<Brannok::Crafting> _crafting;
    std::unique_ptr<Brannok::GeodeBreaking> _geodeBreaking;
    Brannok::Recycling::CatchUp _offlineRecycling;
    Engine::SubscriptionBag _tasks;
};

} // namespace Brannok
