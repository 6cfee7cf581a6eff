#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Brannok {

class BlockBase;
struct BlockData;

// Makes block objects by the block kind a block definition names (`BlockData::BlockTemplate`, e.g.
// "FragmentBlock"). Kinds register a maker; a kind nobody registered is made as a SimpleBlock, with one
// warning per kind name.
class BlockFactory {
public:
    // Makes a new object for a block definition.
    using Maker = std::function<std::unique_ptr<BlockBase>(const BlockData&)>;

    // Adds or replaces the maker of a kind.
    void Register(const std::string& kind, Maker maker);
    // True when a maker for the kind exists.
    bool HasKind(const std::string& kind) const;
    // A new object for the block; a SimpleBlock when its kind is not registered.
    std::unique_ptr<BlockBase> Create(const BlockData& block) const;

private:
    std::map<std::string, Maker, std::less<>> _makers;
    mutable std::map<std::string, bool, std::less<>> _warnedKinds;
};

} // namespace Brannok
