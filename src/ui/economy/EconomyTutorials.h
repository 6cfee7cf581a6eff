#pragma once

#include <string>

namespace Engine {
class Node;
}

namespace Brannok {
class UIManager;
}

namespace Brannok::UI {

// The one-bubble tutorials of the economy pages: each spots one control of its page and explains
// the page in one bubble; a tap anywhere ends it. A page starts its tutorial when it is shown.
class EconomyTutorials {
public:
    // The resources page: the storage button.
    static constexpr const char* RESOURCES = "resources_panel_tutorial";
    // The recycling page: the recycler's slot.
    static constexpr const char* RECYCLING = "recycling_panel_tutorial";
    // The geode page: the geode slot.
    static constexpr const char* GEODE = "geode_panel_tutorial";
    // The game shop: the refresh button and the timer beside it.
    static constexpr const char* GAME_SHOP = "game_shop_tutorial";

    // Adds the tutorial of the id aimed at the target (framed with the element beside it, if given) under
    // the UI manager's tutorial layer (before UIManager::Init, which collects the tutorials); both must
    // live as long as the interface.
    static void Add(UIManager& uiManager, const std::string& tutorialId, Engine::Node& target,
                    Engine::Node* beside = nullptr);
    // Starts the tutorial when it is not completed, no tutorial plays, no panel is open over the page
    // and its target is shown.
    static void TryStart(UIManager& uiManager, const std::string& tutorialId, const Engine::Node& target);
};

} // namespace Brannok::UI
