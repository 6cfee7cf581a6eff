/*
 * Builds the exception's text from the problems it carries, one line each.
 */
#include "platform/engine/ContentError.h"

namespace Engine {

namespace {

std::string JoinLines(const std::vector<ContentProblem>& problems) {
    std::string text;
    for (const auto& problem : problems) {
        if (!text.empty()) {
            text += '\n';
        }
        text += problem.ToString();
    }
    return text;
}

} // namespace

ContentError::ContentError(std::string file, std::string pointer, std::string expectation)
    : ContentError(
          std::vector<ContentProblem>{{std::move(file), std::move(pointer), std::move(expectation)}}) {}

// The base is initialised before the member, so the text is joined while the vector is still full
// and only then is it moved.
ContentError::ContentError(std::vector<ContentProblem> problems)
    : std::runtime_error(JoinLines(problems)), _problems(std::move(problems)) {}

} // namespace Engine
