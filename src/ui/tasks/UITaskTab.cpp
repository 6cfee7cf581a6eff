/*
 * Shows one task record and turns a press of its full progress bar into a collected reward. The
 * tab keeps a position in the player's task list, not a pointer, and looks the record up again for
 * each refresh, so a list that got shorter is noticed. Init must come before Set, because the
 * look-ups go through the game manager it stores. Set fills what stays fixed for a record,
 * UpdateVisual adds the name, and Update repeats only the progress bar each frame. The owner's
 * callback runs after the task rules report that the reward was taken.
 */
#include "ui/tasks/UITaskTab.h"

#include <algorithm>

#include "content/GameContent.h"
#include "content/TaskData.h"
#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "progression/CaveTasks.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/tasks/TaskNames.h"

namespace Brannok::UI {

namespace {

constexpr float BAR_HEIGHT = 54;
constexpr Engine::Color FILL_YELLOW{0.93f, 0.74f, 0.2f, 1};
constexpr Engine::Color FILL_GREEN{0.3f, 0.75f, 0.35f, 1};
constexpr const char* GIFT_ITEM_ID = "I003";

// The key rewards must stand in the reward enum in the same order as the rarities: the distance
// from CommonKey is used as the rarity, so CommonKey gives 0 and the next key gives 1.
Engine::SpritePtr RewardIcon(const GameContent& content, TaskRewardType type) {
    switch (type) {
    case TaskRewardType::Experience:
        return UIArt::ExperienceIcon();
    case TaskRewardType::Minerals:
        return UIArt::MoneyIcon();
    case TaskRewardType::Gift:
        if (const ItemData* gift = content.FindItem(GIFT_ITEM_ID)) {
            return UIArt::ItemIcon(*gift);
        }
        // Without the gift item in the content, the money picture stands in, so the box still has
        // an icon.
        return UIArt::MoneyIcon();
    default:
        return UIArt::KeyIcon(
            static_cast<RarityType>(static_cast<int>(type) - static_cast<int>(TaskRewardType::CommonKey)));
    }
}

} // namespace

UITaskTab::UITaskTab(float width) : Engine::Node("TaskTab") {
    Size = {width, HEIGHT};
    auto& background = Add<Engine::Image>("Background");
    background.StretchToParent();
    background.SetSprite(UIArt::RoundedRect(static_cast<int>(width), static_cast<int>(HEIGHT), 18,
                                            UIArt::PANEL, UIArt::INSET, UIArt::PANEL_BORDER, 2));
    // The text column starts 24 from the left edge and ends at width / 2 - 166, which is 12 short
    // of the reward box, whose left edge lies at width / 2 - 154.
    const float textWidth = width - 190;
    _filterText = &UIBuilder::AddText(*this, "Filter", "", {-width / 2 + 24 + textWidth / 2, 66},
                                      {textWidth, 32}, 22, UIArt::TEXT_MUTED);
    _filterText->SetAlignment(Engine::TextAlign::Left);
    _nameText = &UIBuilder::AddText(*this, "Name", "", {-width / 2 + 24 + textWidth / 2, 14}, {textWidth, 72},
                                    28, UIArt::TEXT_LIGHT, true);
    _nameText->SetAlignment(Engine::TextAlign::Left);
    auto& reward = UIBuilder::AddBox(*this, "Reward", {width / 2 - 84, 30}, {140, 110}, UIArt::INSET);
    _rewardIcon = &reward.Add<Engine::Image>("Icon");
    _rewardIcon->Size = {58, 58};
    _rewardIcon->AnchoredPosition = {0, 16};
    _rewardText = &UIBuilder::AddText(reward, "Value", "", {0, -34}, {130, 34}, 26, UIArt::GOLD, true);
    _rewardText->SetWrap(false);
    _progressBar = &Add<Engine::Button>("ProgressBar");
    _progressBar->Size = {width - 40, BAR_HEIGHT};
    _progressBar->AnchoredPosition = {0, -HEIGHT / 2 + 14 + BAR_HEIGHT / 2};
    _progressBar->SetSprite(UIArt::RoundedRect(static_cast<int>(width - 40), static_cast<int>(BAR_HEIGHT), 14,
                                               UIArt::SCREEN_BACKGROUND, UIArt::SCREEN_BACKGROUND));
    // The bar is disabled until the target is reached; a white tint keeps its colours unchanged
    // meanwhile.
    _progressBar->SetDisabledTint({1, 1, 1, 1});
    _fill = &_progressBar->Add<Engine::Image>("Fill");
    _fill->StretchToParent();
    // On a stretched node this is an offset from the parent's size: the fill is 8 smaller both
    // ways, which is the width - 48 by 46 that UpdateProgressBar draws its sprite at.
    _fill->Size = {-8, -8};
    _fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    _progressText = &UIBuilder::AddText(*_progressBar, "Text", "", {0, 0}, {width - 60, BAR_HEIGHT}, 30,
                                        UIArt::TEXT_LIGHT, true);
    _progressText->SetWrap(false);
}

void UITaskTab::Init(GameManager& gameManager, UIManager& uiManager, CaveTasks& tasks,
                     std::function<void()> onTakeReward) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    _tasks = &tasks;
    _onTakeReward = std::move(onTakeReward);
    _click = _progressBar->onClick.Subscribe([this] { TakeReward(); });
}

// The pointer leads into the player's list, so it is fetched anew for each use and not kept across
// changes of the list.
const Brannok::TaskState* UITaskTab::TaskState() const {
    const auto& tasks = _gameManager->GameState().PlayerState.Tasks;
    return _index < tasks.size() ? &tasks[_index] : nullptr;
}

// A position past the list, or an id the content does not know, ends the call before any text or
// picture is touched.
void UITaskTab::Set(std::size_t index) {
    _index = index;
    const Brannok::TaskState* state = TaskState();
    const TaskData* data = state != nullptr ? _gameManager->Content().FindTask(state->Id) : nullptr;
    if (data == nullptr) {
        return;
    }
    const Localization::Localization& localization = _uiManager->GetLocalization();
    _filterText->SetText(localization.Translate("Tasks/Filter/" + std::string(EnumName(state->FilterType))));
    _rewardText->SetText(Helpers::NumberToString::Convert(state->RewardValue));
    _rewardIcon->SetSprite(RewardIcon(_gameManager->Content(), data->RewardType));
    UpdateVisual();
}

void UITaskTab::UpdateVisual() {
    const Brannok::TaskState* state = TaskState();
    const TaskData* data = state != nullptr ? _gameManager->Content().FindTask(state->Id) : nullptr;
    if (data != nullptr) {
        _nameText->SetText(TaskNames::GetTaskName(_uiManager->GetLocalization(), _gameManager->Content(),
                                                  *data, *state, &_gameManager->Services().backend));
    }
    // The bar needs the record alone, so it is refreshed even when the content has no data for the
    // task.
    UpdateProgressBar();
}

void UITaskTab::UpdateProgressBar() {
    const Brannok::TaskState* state = TaskState();
    if (state == nullptr) {
        return;
    }
    // A target of 0 or less counts as reached, which also avoids dividing by zero. With 10 of 40
    // the progress is 0.25 and the text "10/40"; 50 of 40 gives 1.25, which is done, and the fill
    // is clamped to 1.
    const float progress = state->TargetValue > 0 ? static_cast<float>(state->CurrentValue) /
                                                        static_cast<float>(state->TargetValue)
                                                  : 1.0f;
    const bool done = progress >= 1.0f;
    _progressBar->SetInteractable(done);
    _fill->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
    _fill->SetSprite(UIArt::RoundedRect(static_cast<int>(Size.x - 48), 46, 12,
                                        done ? FILL_GREEN : FILL_YELLOW, done ? FILL_GREEN : FILL_YELLOW));
    _progressText->SetText(done ? _uiManager->GetLocalization().Translate("Tasks/take_reward")
                                : std::to_string(state->CurrentValue) + "/" +
                                      std::to_string(state->TargetValue));
}

void UITaskTab::TakeReward() {
    _uiManager->ButtonClickSound();
    // The callback comes last, so nothing here relies on the position or the record once the owner
    // has reacted.
    if (_tasks->TakeReward(_index) && _onTakeReward) {
        _onTakeReward();
    }
}

void UITaskTab::Update(float dt) {
    Engine::Node::Update(dt);
    // Before Init there is no game manager to look the record up with.
    if (_gameManager != nullptr) {
        UpdateProgressBar();
    }
}

} // namespace Brannok::UI
