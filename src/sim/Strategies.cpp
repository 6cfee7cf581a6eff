/*
 * Turns a strategy's name into a new object by exact, case-sensitive comparison.
 */
#include "sim/Strategies.h"

#include "sim/CasualStrategy.h"
#include "sim/IdlerStrategy.h"
#include "sim/OptimiserStrategy.h"
#include "sim/TapperStrategy.h"

namespace Brannok {

// Keep this list in step with the comparisons in Make: a name found only here would yield null,
// and one found only there would never be listed.
std::vector<std::string> Strategies::Names() {
    return {"tapper", "casual", "optimiser", "idler"};
}

std::unique_ptr<Strategy> Strategies::Make(const std::string& name) {
    if (name == "tapper") {
        return std::make_unique<TapperStrategy>();
    }
    if (name == "casual") {
        return std::make_unique<CasualStrategy>();
    }
    if (name == "optimiser") {
        return std::make_unique<OptimiserStrategy>();
    }
    if (name == "idler") {
        return std::make_unique<IdlerStrategy>();
    }
    return nullptr;
}

} // namespace Brannok
