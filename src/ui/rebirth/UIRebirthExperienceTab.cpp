/*
 * Draws experience against the price of the next rebirth as a horizontal fill with the numbers on
 * top. Init stores the game manager and subscribes to experience changes; UpdateStats sends the
 * stored experience through the same handler, so both routes give the same picture. Both need Init
 * first, as the state and the price are read through the manager.
 */
#include "ui/rebirth/UIRebirthExperienceTab.h"

#include <algorithm>

#include "content/GameData.h"
#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Color BAR{0.55f, 0.36f, 0.92f, 1};

} // namespace

UIRebirthExperienceTab::UIRebirthExperienceTab(Engine::Vec2 size) : Engine::Node("ExperienceTab") {
    Size = size;
    auto& track = UIBuilder::AddBox(*this, "Track", {0, 0}, size, UIArt::INSET);
    _fill = &track.Add<Engine::Image>("Fill");
    _fill->StretchToParent();
    // The fill is stretched to the track, so its size is a difference from the parent: -10 leaves
    // a margin of 5 on every side.
    _fill->Size = {-10, -10};
    _fill->SetSprite(UIArt::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 12, BAR,
                                        {BAR.r * 0.7f, BAR.g * 0.7f, BAR.b * 0.7f, 1}));
    _fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    _fill->SetFillAmount(0);
    auto& star = Add<Engine::Image>("Star");
    star.SetSprite(UIArt::ExperienceIcon());
    star.Size = {size.y + 6, size.y + 6};
    star.AnchoredPosition = {-size.x / 2 + 8, 0};
    _countText = &UIBuilder::AddText(*this, "CountText", "", {0, 0}, {size.x - 100, size.y}, 32,
                                     UIArt::TEXT_LIGHT, true);
    _countText->SetWrap(false);
}

void UIRebirthExperienceTab::Init(GameManager& gameManager, std::string maxLevelText) {
    _gameManager = &gameManager;
    _maxLevelText = std::move(maxLevelText);
    _experienceChanged =
        gameManager.onExperienceChanged.Subscribe([this](int count) { OnExperienceChanged(count); });
    // The subscription reports only later changes, so the present value is shown here.
    UpdateStats();
}

void UIRebirthExperienceTab::OnExperienceChanged(int count) {
    const PlayerState& player = _gameManager->GameState().PlayerState;
    // Tested before the price is asked for, so at the maximum the bar is full whatever the count.
    if (player.Stats.RebirthCount >= _gameManager->GameData().MaxRebirthLevel) {
        _fill->SetFillAmount(1);
        _countText->SetText(_maxLevelText);
        return;
    }
    const int price = _gameManager->GetExperienceCountToNextRebirth();
    // 150 of 600 fills 0.25, and 900 of 600 is held at 1 while the text still shows the real
    // count. A price of zero or less counts as full, which also avoids the division by zero.
    _fill->SetFillAmount(
        price > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(price), 0.0f, 1.0f) : 1);
    _countText->SetText(Helpers::NumberToString::Convert(count) + "/" +
                        Helpers::NumberToString::Convert(price));
}

void UIRebirthExperienceTab::UpdateStats() {
    OnExperienceChanged(_gameManager->GameState().PlayerState.Experience);
}

} // namespace Brannok::UI
