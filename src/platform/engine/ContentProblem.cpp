#include "platform/engine/ContentProblem.h"

namespace Engine {

std::string ContentProblem::ToString() const {
    return file + ": " + (pointer.empty() ? std::string("/") : pointer) + ": " + expectation;
}

} // namespace Engine
