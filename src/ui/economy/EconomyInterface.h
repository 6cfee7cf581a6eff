#pragma once

namespace Brannok {
class AdsManager;
class EconomySystem;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

// Puts the economy's screens into the interface: the resources, recycling and geode pages of the
// inventory screen, the shop screen with its game shop and selling pages, the storage, resource
// selection and craft panels, and the pages' tutorials.
class EconomyInterface {
public:
    // Registers everything with the UI manager (after the inventory screen is registered and before
    // UIManager::Init); the rules and the ads manager must outlive the interface.
    static void Register(UIManager& uiManager, EconomySystem& economy, AdsManager& ads);
};

} // namespace Brannok::UI
