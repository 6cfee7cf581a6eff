/*
 * Turns a task's type, target count and needed id into a localised display line with the goal
 * marked up in colour. GetTaskName is the entry point and passes everything to Build, which picks
 * the sentence for the task type and fills it with the count and, where needed, a translated
 * block, item or rarity name. The helpers signal bad data by throwing; GetTaskName turns standard
 * exceptions into a report and a placeholder name.
 */
#include "ui/tasks/TaskNames.h"

#include <map>
#include <stdexcept>

#include "content/BlockData.h"
#include "content/GameContent.h"
#include "content/ResourceItemData.h"
#include "content/TaskData.h"
#include "core/TaskState.h"
#include "platform/engine/Log.h"
#include "platform/localization/Localization.h"
#include "services/BackendManager.h"

namespace Brannok::UI {

namespace {

using Texts = Localization::Localization;

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, so without this exit the loop would never
    // end.
    if (from.empty()) {
        return text;
    }
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The block whose resource is the id.
const BlockData& BlockOfResource(const GameContent& content, const std::string& resourceId) {
    // Blocks without a resource are skipped, and the first match in content order wins.
    for (const BlockData& block : content.BlockDatas()) {
        if (block.ResourceItemData != nullptr && block.ResourceItemData->Id == resourceId) {
            return block;
        }
    }
    throw std::runtime_error("no block yields " + resourceId);
}

// The name of `count` things under a term ("Blocks/B001"): the term itself for one, its plural
// ("Plural/Blocks/B001") for any other count, as the language tables spell them.
std::string CountedName(const Texts& localization, const std::string& term, int count) {
    return localization.Translate(count == 1 ? term : "Plural/" + term);
}

std::string Build(const Texts& localization, const GameContent& content, const TaskData& data,
                  const TaskState& state) {
    const std::string target = std::to_string(state.TargetValue);
    const std::map<std::string, std::string> count{{"COUNT", target}};
    // The enumerator's name is part of the term, so renaming a task type also changes the key
    // looked up in the language tables.
    const std::string format =
        localization.Translate("Tasks/Tasks/" + std::string(EnumName(data.TaskType)), count);
    const std::string green = TaskNames::GREEN;
    switch (data.TaskType) {
    case TaskType::DestroyBlocks:
        if (content.FindBlock(state.NeedValue) == nullptr) {
            throw std::runtime_error("no block " + state.NeedValue);
        }
        // The colour opens in the first argument and closes in the second, so the sentence has to
        // place {0} before {1}.
        return Texts::Format(format, green + target,
                             CountedName(localization, "Blocks/" + state.NeedValue, state.TargetValue) +
                                 "</color>");
    // NeedValue is a resource id here, but the name shown is that of the block yielding it.
    case TaskType::RecycleFixedResources:
        return Texts::Format(format, green + target,
                             CountedName(localization,
                                         "Blocks/" + BlockOfResource(content, state.NeedValue).Id,
                                         state.TargetValue) +
                                 "</color>");
    case TaskType::BreakFixedGeode:
        return Texts::Format(format, green + target,
                             CountedName(localization, "Items/" + state.NeedValue, state.TargetValue) +
                                 "</color>");
    case TaskType::DropKeys:
    case TaskType::OpenChests: {
        const std::string rarity =
            ReplaceAll(localization.Translate("RarityType/" + state.NeedValue, count), target, "");
        // With a target of 5, a sentence holding "{5}" becomes "{0}", the slot the coloured text
        // then fills.
        return Texts::Format(ReplaceAll(format, target, "0"),
                             Texts::Format(green + "{0} {1}</color>", target, rarity));
    }
    case TaskType::ClickCount:
    case TaskType::RecycleAnyResources:
        return Texts::Format(ReplaceAll(format, target, "0"), Texts::Format(green + "{0}</color>", target));
    case TaskType::ReachCaveDepth:
    case TaskType::BreakAnyGeode:
        return Texts::Format(format, Texts::Format(green + "{0}</color>", target));
    }
    // Reached only by a type without a case, since each case returns or throws.
    throw std::runtime_error("unknown task type");
}

} // namespace

std::string TaskNames::GetTaskName(const Localization::Localization& localization, const GameContent& content,
                                   const TaskData& data, const TaskState& state, BackendManager* reporter) {
    try {
        return Build(localization, content, data, state);
    } catch (const std::exception& error) {
        const std::string message = Localization::Localization::Localization::Format(
            "{0} : UIManager.GetTaskName : {1} : {2} : {3} : {4}", error.what(), EnumName(data.TaskType),
            state.NeedValue, state.Id, state.TargetValue);
        if (reporter != nullptr) {
            reporter->Report("UIManager", "GetTaskName", message);
        } else {
            Engine::Log::Error(message);
        }
        return "MISSING NAME";
    }
}

} // namespace Brannok::UI
