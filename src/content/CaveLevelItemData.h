#pragma once

namespace Brannok {

struct ItemData;

// An item and a count to hand in when a cave level is raised.
struct CaveLevelItemData {
    // The item (a resource or any other item).
    const Brannok::ItemData* ItemData = nullptr;
    // How many units are taken.
    int Count = 0;
};

} // namespace Brannok
