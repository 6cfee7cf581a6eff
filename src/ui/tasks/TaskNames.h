#pragma once

#include <string>

namespace Localization {
class Localization;
}

namespace Brannok {
class BackendManager;
class GameContent;
struct TaskData;
struct TaskState;
} // namespace Brannok

namespace Brannok::UI {

// The display text of a task ("Destroy 40 Dirt Clod"): the type's term "Tasks/Tasks/" + type name with
// the target and what it refers to (a block, a resource's block, a geode, a rarity) in green.
class TaskNames {
public:
    // Colour tag of the highlighted parts.
    static constexpr const char* GREEN = "<color=#0BCF25>";

    // The task's name; "MISSING NAME" when its look-ups fail, which is reported as a non-fatal error to
    // the reporter (when given) or logged.
    static std::string GetTaskName(const Localization::Localization& localization, const GameContent& content,
                                   const TaskData& data, const TaskState& state,
                                   BackendManager* reporter = nullptr);
};

} // namespace Brannok::UI
