#include <string>

#include "content/GameContent.h"
#include "content/TaskData.h"
#include "core/GameManager.h"
#include "economy/Crafting.h"
#include "economy/EconomyMath.h"
#include "economy/GameManagerEconomyGame.h"
#include "economy/GameShop.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"

namespace Brannok {

namespace {

// The completed-task notice: the task type's term with the target and the needed item's name.
std::string TaskName(const Localization::Localization& texts, const TaskData& definition,
                     const TaskState& task) {
    const std::string format = texts.Translate("Tasks/Tasks/" + std::string(EnumName(definition.TaskType)));
    const std::string need = task.NeedValue.empty() ? "" : texts.Translate("Items/" + task.NeedValue);
    return Localization::Localization::Format(format, task.TargetValue, need);
}

// Marks a task that reached its target as notified and announces it, once.
void AnnounceIfCompleted(UIManager* uiManager, const TaskData& definition, TaskState& task) {
    if (task.CurrentValue < task.TargetValue || task.CompleteNotificated) {
        return;
    }
    task.CompleteNotificated = true;
    if (uiManager != nullptr) {
        uiManager->TaskCompleted(TaskName(uiManager->GetLocalization(), definition, task));
    }
}

} // namespace

void GameManager::UpdateGameShop(int updateTime) {
    GameManagerEconomyGame game(*this);
    GameShop(game).UpdateGameShop(updateTime);
}

void GameManager::OnRecycleResourceItem(const std::string& resourceId, int count) {
    for (TaskState& task : _gameState->PlayerState.Tasks) {
        const TaskData* definition = Content().FindTask(task.Id);
        if (definition == nullptr) {
            continue;
        }
        const TaskType type = definition->TaskType;
        if (type != TaskType::RecycleAnyResources && type != TaskType::RecycleFixedResources) {
            continue;
        }
        if (type == TaskType::RecycleAnyResources || task.NeedValue == resourceId) {
            task.CurrentValue = EconomyMath::Add(task.CurrentValue, count);
        }
        AnnounceIfCompleted(_uiManager, *definition, task);
    }
}

void GameManager::OnGeodeBroken(const std::string& id) {
    for (TaskState& task : _gameState->PlayerState.Tasks) {
        const TaskData* definition = Content().FindTask(task.Id);
        if (definition == nullptr) {
            continue;
        }
        const TaskType type = definition->TaskType;
        if (type != TaskType::BreakAnyGeode && !(type == TaskType::BreakFixedGeode && task.NeedValue == id)) {
            continue;
        }
        task.CurrentValue = EconomyMath::Add(task.CurrentValue, 1);
        AnnounceIfCompleted(_uiManager, *definition, task);
    }
}

int GameManager::GetCraftedExperiencePerSecond() const {
    return Crafting::CraftedExperiencePerSecond(Content().Scene().CraftItems,
                                                _gameState->PlayerState.CraftedItemsIds);
}

} // namespace Brannok
