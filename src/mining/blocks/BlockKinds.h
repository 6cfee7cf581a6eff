#pragma once

#include <string_view>
#include <vector>

#include "mining/blocks/PartBlockKind.h"

namespace Brannok {

class BlockFactory;

// The block kinds the game draws: the table of shard kinds and the cracking kind, registered by name on
// the cave controller's block factory.
class BlockKinds {
public:
    // Every shard kind, in name order.
    static const std::vector<PartBlockKind>& Table();
    // The shard kind with the name; null when none (the cracking kind is not in the table).
    static const PartBlockKind* Find(std::string_view name);
    // Registers every kind on the factory, so pools make them by the block definition's kind name.
    static void RegisterAll(BlockFactory& factory);
};

} // namespace Brannok
