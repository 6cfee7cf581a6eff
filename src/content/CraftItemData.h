#pragma once

#include <string>

namespace Brannok {

struct ResourceItemData;

// A crafting recipe: units of one resource turned into an object that yields experience per second.
struct CraftItemData {
    // Name of the recipe's icon.
    std::string Icon;
    // Unique recipe id, recorded once crafted; localisation "Inventory/Craft/" + Id.
    std::string Id;
    // The resource consumed.
    const ResourceItemData* ResourceToCraft = nullptr;
    // How many units are consumed.
    int CountToCraft = 1;
    // Experience per second the crafted object yields.
    int ExperiencePerSecond = 0;
};

} // namespace Brannok
