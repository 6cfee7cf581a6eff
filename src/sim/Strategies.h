#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Brannok {

class Strategy;

// The named strategies of the balance simulator.
class Strategies {
public:
    // Every strategy's name, in the order the usage lists them.
    static std::vector<std::string> Names();
    // A new strategy of the name; null for an unknown name.
    static std::unique_ptr<Strategy> Make(const std::string& name);
};

} // namespace Brannok
