/*
 * Shows the recycler at work: the loaded batch, its progress, the income waiting and the buttons
 * to collect it or skip time with an ad. The recycler owns all the amounts, and this panel
 * advances it with CalculateOfflineIncome when shown and on every update, then redraws. ShowBatch
 * handles what changes with the load or output type, ShowProgress the bar and time, and
 * UpdateVisual the counters and buttons. Init must come first; until then, showing and updating
 * draw nothing of the recycler.
 */
#include "ui/recycling/UIRecyclingPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/ResourceItemData.h"
#include "core/RecyclingState.h"
#include "core/helpers/NumberToString.h"
#include "economy/Recycling.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "services/AdsManager.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/economy/EconomyTutorials.h"
#include "ui/recycling/UIRecycleTypeSwitch.h"
#include "ui/recycling/UIRecyclingSlot.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 BAR_SIZE{360, 34};
// Half the distance between a pair's centres. Counters 280 wide at 150 either side, and buttons
// 310 wide at 165, both leave a gap of 20.
constexpr float INCOME_OFFSET = 150;
constexpr float BUTTON_OFFSET = 165;

// An income counter: the icon and the amount waiting.
Engine::Node& AddIncome(Engine::Node& parent, const std::string& name, Engine::SpritePtr icon,
                        Engine::Vec2 position, Engine::Text*& text) {
    auto& income = UIBuilder::AddBox(parent, name, position, {280, 80}, UIArt::INSET);
    auto& image = income.Add<Engine::Image>("Icon");
    image.Size = {56, 56};
    image.AnchoredPosition = {-100, 0};
    image.SetSprite(std::move(icon));
    text = &UIBuilder::AddText(income, "Text", "", {30, 0}, {190, 50}, 34, UIArt::GOLD, true);
    text->SetAlignment(Engine::TextAlign::Left);
    return income;
}

// A button face whose label is the whole button.
UIDisabledButtonAlpha& AddDimmingButton(Engine::Node& parent, const std::string& name, Engine::Vec2 position,
                                        Engine::Vec2 size, Engine::Color color) {
    auto& button = parent.Add<UIDisabledButtonAlpha>(name);
    button.Size = size;
    button.AnchoredPosition = position;
    button.SetSprite(UIArt::ButtonBackground(static_cast<int>(size.x), static_cast<int>(size.y), color));
    // Init finds this label by the name "Text", so the name must stay.
    UIBuilder::AddText(button, "Text", "", {0, 0}, {size.x - 16, size.y - 10}, 32, UIArt::TEXT_LIGHT, true);
    button.Init();
    return button;
}

} // namespace

UIRecyclingPanel::UIRecyclingPanel(Recycling& recycling, AdsManager& ads)
    : UIElement("RecyclingPanel"), _recycling(recycling), _ads(ads) {
    StretchToParent();
    auto& content = Add<Engine::Node>("Content");
    // Anchor and pivot are both at the top centre, so the content hangs from the panel's upper
    // edge whatever the panel's height.
    content.AnchorMin = content.AnchorMax = {0.5f, 1};
    content.Pivot = {0.5f, 1};
    content.Size = {680, 820};
    UIBuilder::AddText(content, "HintText", "", {0, 360}, {660, 70}, 24, UIArt::TEXT_MUTED);
    auto& machine = UIBuilder::AddBox(content, "Machine", {0, 170}, {660, 290}, UIArt::INSET);
    _slot = &machine.Add<UIRecyclingSlot>();
    _slot->AnchoredPosition = {-215, 14};
    UIBuilder::AddText(machine, "SlotLabel", "", {-215, -114}, {220, 34}, 24, UIArt::TEXT_MUTED);
    _nameText =
        &UIBuilder::AddText(machine, "NameText", "", {95, 95}, {360, 44}, 30, UIArt::TEXT_LIGHT, true);
    _perUnitText =
        &UIBuilder::AddText(machine, "PerUnitText", "", {95, 50}, {360, 36}, 26, UIArt::TEXT_MUTED);
    auto& bar = UIBuilder::AddBox(machine, "ProgressBar", {95, -5}, BAR_SIZE, UIArt::PANEL);
    _progressFill = &bar.Add<Engine::Image>("Fill");
    _progressFill->StretchToParent();
    // On a stretched node the size is an offset from the parent: 360 by 34 less 6 each way gives
    // 354 by 28, the size of the sprite below.
    _progressFill->Size = {-6, -6};
    _progressFill->SetSprite(
        UIArt::RoundedRect(354, 28, 10, {0.45f, 0.85f, 0.4f, 1}, {0.2f, 0.6f, 0.25f, 1}));
    _progressFill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    _progressFill->SetFillAmount(0);
    _timeLeftText =
        &UIBuilder::AddText(machine, "TimeLeftText", "", {95, -58}, {360, 40}, 28, UIArt::TEXT_LIGHT, true);
    auto& switchRow = content.Add<Engine::Node>("SwitchRow");
    switchRow.Size = {660, 90};
    switchRow.AnchoredPosition = {0, -40};
    _experienceLabel = &UIBuilder::AddText(switchRow, "ExperienceLabel", "", {-200, 0}, {230, 44}, 30,
                                           UIArt::TEXT_LIGHT, true);
    _typeSwitch = &switchRow.Add<UIRecycleTypeSwitch>();
    _mineralsLabel =
        &UIBuilder::AddText(switchRow, "MineralsLabel", "", {200, 0}, {230, 44}, 30, UIArt::TEXT_LIGHT, true);
    _nothingText =
        &UIBuilder::AddText(content, "WaitingText", "", {0, -120}, {660, 36}, 24, UIArt::TEXT_MUTED);
    _mineralsIncome = &AddIncome(content, "MineralsIncome", UIArt::MoneyIcon(), {-150, -180}, _mineralsText);
    _experienceIncome =
        &AddIncome(content, "ExperienceIncome", UIArt::ExperienceIcon(), {150, -180}, _experienceText);
    _collectButton =
        &AddDimmingButton(content, "CollectButton", {-165, -300}, {310, 96}, UIArt::BUTTON_GREEN);
    _watchAdButton =
        &UIBuilder::AddButton(content, "WatchAdButton", "", {165, -300}, {310, 96}, UIArt::BUTTON_BLUE);
    _watchAdText = static_cast<Engine::Text*>(_watchAdButton->Find("Text"));
    _watchAdText->SetFontSize(26);
}

UIRecyclingPanel::~UIRecyclingPanel() = default;

void UIRecyclingPanel::Init(GameManager&, UIManager& uiManager) {
    _uiManager = &uiManager;
    const Localization::Localization& texts = uiManager.GetLocalization();
    // These lookups follow the node names given in the constructor and their results are used
    // unchecked, so renaming or moving a node there means changing the path here.
    static_cast<Engine::Text*>(Find("Content/HintText"))
        ->SetText(texts.Translate("Inventory/recycling_hint"));
    static_cast<Engine::Text*>(Find("Content/Machine/SlotLabel"))
        ->SetText(texts.Translate("Inventory/recycle_load"));
    _experienceLabel->SetText(texts.Translate("Inventory/recycle_experience"));
    _mineralsLabel->SetText(texts.Translate("Inventory/recycle_minerals"));
    _nothingText->SetText(texts.Translate("Inventory/recycle_waiting"));
    static_cast<Engine::Text*>(_collectButton->Find("Text"))->SetText(texts.Translate("Inventory/collect"));
    _timeLeftText->SetText("");
    _typeSwitch->Init(uiManager, _recycling);
    // Runs when the slot reports a change. Setting the last progress to -1 makes the next
    // ShowProgress see a new value and restart the smooth filling for the new load.
    _slot->Init(uiManager, _recycling, [this] {
        _lastProgress = -1;
        ShowBatch();
        UpdateWatchAdsButtonText();
    });
    // Subscribed after the switch's own Init, so when handlers run in order of subscription the
    // type has already flipped and ShowBatch highlights the new label.
    _wires.Add(_typeSwitch->onClick.Subscribe([this] { ShowBatch(); }));
    _wires.Add(_collectButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        _recycling.Collect();
        UpdateVisual();
    }));
    _wires.Add(_watchAdButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        // The reward is granted in the callback and not on the press. The callback holds this
        // panel's address, so the panel must still exist when the ad ends.
        _ads.ShowRewarded([this] { OnRewarded(); });
    }));
    UpdateVisual();
}

// Brings the recycler up to date before anything is drawn, so the first frame already includes
// what was produced while the panel was hidden. The knob is placed directly, without a slide, and
// the tutorial starts last, over a finished picture.
void UIRecyclingPanel::OnShown() {
    if (_uiManager == nullptr) {
        return;
    }
    _recycling.RefreshRewardWindow();
    _recycling.CalculateOfflineIncome();
    _typeSwitch->PlaceKnob();
    _lastProgress = -1;
    ShowBatch();
    UpdateWatchAdsButtonText();
    UpdateVisual();
    EconomyTutorials::TryStart(*_uiManager, EconomyTutorials::RECYCLING, *_slot);
}

void UIRecyclingPanel::Update(float dt) {
    UIElement::Update(dt);
    if (_uiManager == nullptr) {
        return;
    }
    // Read before the calculation, because finishing the last unit can empty the recycler. The
    // batch is redrawn only if units were completed or the loaded state changed; the cheaper parts
    // below are redrawn each time.
    const bool wasLoaded = _recycling.IsLoaded();
    if (_recycling.CalculateOfflineIncome().Units > 0 || wasLoaded != _recycling.IsLoaded()) {
        ShowBatch();
        UpdateWatchAdsButtonText();
    }
    // Added before ShowProgress, which sets it back to zero if the clock has ticked.
    _sinceTick += dt;
    ShowProgress();
    UpdateVisual();
}

void UIRecyclingPanel::ShowBatch() {
    _slot->Refresh();
    const Localization::Localization& texts = _uiManager->GetLocalization();
    // A missing resource is treated like an empty recycler: the name shows the empty text and the
    // time per unit is hidden.
    const ResourceItemData* resource = _recycling.IsLoaded() ? _recycling.LoadedResource() : nullptr;
    _nameText->SetText(
        texts.Translate(resource != nullptr ? "Items/" + resource->Id : "Inventory/recycler_empty"));
    _perUnitText->SetActive(resource != nullptr);
    if (resource != nullptr) {
        char seconds[32];
        // Four significant digits without trailing zeros: 7.5 prints as "7.5" and 12 as "12".
        std::snprintf(seconds, sizeof seconds, "%.4g", static_cast<double>(_recycling.GetRecycleTime()));
        _perUnitText->SetText(
            Localization::Localization::Format(texts.Translate("Inventory/per_unit"), std::string(seconds)));
    }
    const bool minerals = _recycling.State().RecycleType == Recycling::MINERALS_TYPE;
    _mineralsLabel->SetColor(minerals ? UIArt::GOLD : UIArt::TEXT_MUTED);
    _experienceLabel->SetColor(minerals ? UIArt::TEXT_MUTED : UIArt::GOLD);
}

void UIRecyclingPanel::ShowProgress() {
    if (!_recycling.IsLoaded()) {
        _progressFill->SetFillAmount(0);
        _timeLeftText->SetText("");
        return;
    }
    const double progress = _recycling.UnitProgress();
    // A changed value means the clock has ticked, so the time counted in between starts again from
    // zero.
    if (progress != _lastProgress) {
        _lastProgress = progress;
        _sinceTick = 0;
    }
    // The trusted clock moves in whole seconds; the bar fills smoothly in between.
    const double time = _recycling.GetRecycleTime();
    // With progress 3 and 0.4 seconds since the tick, smooth is 3.4, which fills 0.425 of an
    // 8-second unit. The cap of 0.99 holds the bar just short of the next second if the tick comes
    // late, so it doesn't run ahead and jump back. A unit time of zero shows a full bar.
    const double smooth = progress + std::min(static_cast<double>(_sinceTick), 0.99);
    _progressFill->SetFillAmount(time > 0 ? static_cast<float>(std::clamp(smooth / time, 0.0, 1.0)) : 1.0f);
    // Rounded up, so 0.2 seconds left still reads as "01" and not as "00".
    _timeLeftText->SetText(Localization::Localization::Format(
        _uiManager->GetLocalization().Translate("Inventory/time_left"),
        SecondsToTimeString(static_cast<float>(std::ceil(_recycling.TimeLeft())))));
}

void UIRecyclingPanel::UpdateVisual() {
    const RecyclingState& state = _recycling.State();
    // Only whole units are shown: 0.6 keeps the counter hidden and 12.9 reads as 12. The waiting
    // text appears when neither output has reached one.
    const bool minerals = state.Minerals >= 1.0f;
    const bool experience = state.Experience >= 1.0f;
    _mineralsIncome->SetActive(minerals);
    _experienceIncome->SetActive(experience);
    _nothingText->SetActive(!minerals && !experience);
    if (minerals) {
        _mineralsText->SetText(Helpers::NumberToString::Convert(std::floor(state.Minerals.Value())));
    }
    if (experience) {
        _experienceText->SetText(Helpers::NumberToString::Convert(std::floor(state.Experience.Value())));
    }
    _collectButton->SetInteractable(_recycling.CanCollect());
    // Both are needed: the recycler must have something to skip and an ad must be ready. As this
    // runs on every update, the button comes and goes with either.
    const bool skip = _recycling.CanOfferSkip() && _ads.RewardedAdReady();
    _watchAdButton->SetActive(skip);
    // A lone counter or button sits in the middle of its row.
    _mineralsIncome->AnchoredPosition.x = experience ? -INCOME_OFFSET : 0;
    // Each counter is placed by the other's visibility, since it moves aside only when it has a
    // neighbour.
    _experienceIncome->AnchoredPosition.x = minerals ? INCOME_OFFSET : 0;
    _collectButton->AnchoredPosition.x = skip ? -BUTTON_OFFSET : 0;
}

// At or below the threshold the old label is left in place. Above it, the second line names the
// skip that NextSkip returns, so the text must be renewed after a skip has been used.
void UIRecyclingPanel::UpdateWatchAdsButtonText() {
    if (_recycling.State().FirstPlaceResourceRecycleTime <= Recycling::RECYCLE_TIME_TO_SHOW_REWARDED_ADS) {
        return;
    }
    const Localization::Localization& texts = _uiManager->GetLocalization();
    _watchAdText->SetText(texts.Translate("Inventory/skip_with_ad") + "\n" +
                          texts.Translate(_recycling.NextSkip().LabelTerm));
}

// The reward is applied first, as all the redrawing below reads the recycler's new state. The -1
// restarts the smooth filling, because the skip moves the progress.
void UIRecyclingPanel::OnRewarded() {
    _recycling.OnRewarded();
    _lastProgress = -1;
    ShowBatch();
    UpdateWatchAdsButtonText();
    UpdateVisual();
}

// Leading parts that are zero are dropped: 3725 gives "01:02:05", 65 gives "01:05" and 7 gives
// "07". Negative input counts as zero and gives "00". Hours don't roll over into days, so 90000
// gives "25:00:00".
std::string UIRecyclingPanel::SecondsToTimeString(float allSeconds) {
    const double s = std::max(0.0, static_cast<double>(allSeconds));
    const auto hours = static_cast<long long>(std::floor(s / 3600));
    const auto minutes = static_cast<int>(std::floor(std::fmod(s, 3600) / 60));
    const auto seconds = static_cast<int>(std::floor(std::fmod(s, 60)));
    char text[48];
    if (hours > 0) {
        std::snprintf(text, sizeof text, "%02lld:%02d:%02d", hours, minutes, seconds);
    } else if (minutes > 0) {
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    } else {
        std::snprintf(text, sizeof text, "%02d", seconds);
    }
    return text;
}

} // namespace Brannok::UI
