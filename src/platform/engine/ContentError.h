#pragma once

#include <stdexcept>
#include <vector>

#include "platform/engine/ContentProblem.h"

namespace Engine {

// Raised when content cannot be used; carries every problem found, so one run reports them all.
class ContentError : public std::runtime_error {
public:
    // One problem at a field of a file.
    ContentError(std::string file, std::string pointer, std::string expectation);
    // Several problems at once (must not be empty); what() lists one per line.
    explicit ContentError(std::vector<ContentProblem> problems);

    // Every problem, in the order found.
    const std::vector<ContentProblem>& Problems() const { return _problems; }

private:
    std::vector<ContentProblem> _problems;
};

} // namespace Engine
