/*
 * Builds a rebirth screen whose numbers are read afresh from the game state. The constructor lays
 * out two counter boxes above a scroll list; Init adds one row per upgrade and stores its level
 * text in _levelTexts at the upgrade's index. Refresh relies on that shared order to match texts
 * with upgrades. It runs at the end of Init, on each change of the rebirth points and when the
 * screen is shown.
 */
#include "ui/screens/UIRebirthScreen.h"

#include <algorithm>

#include "content/RebirthUpgrade.h"
#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "platform/engine/Image.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

namespace {

constexpr float ROW_HEIGHT = 96;
constexpr float ROW_GAP = 10;
constexpr float LIST_WIDTH = 640;

} // namespace

UIRebirthScreen::UIRebirthScreen() : UIScreenFrame("RebirthScreen", "Navigation/Rebirth") {
    Engine::Node& content = Content();
    auto& points = UIBuilder::AddBox(content, "PointsBox", {-165, 0}, {310, 110}, UIArt::INSET);
    // Moving the anchors to the top centre changes what the position is measured from, so it is
    // set again: centred 60 below the edge, the 110-high box covers 5 to 115.
    points.AnchorMin = points.AnchorMax = {0.5f, 1};
    points.AnchoredPosition = {-165, -60};
    _pointsLabel = &UIBuilder::AddText(points, "Label", "", {0, 26}, {290, 36}, 24, UIArt::TEXT_MUTED);
    _pointsText = &UIBuilder::AddText(points, "Value", "0", {0, -16}, {290, 50}, 42, UIArt::GOLD, true);
    auto& count = UIBuilder::AddBox(content, "CountBox", {165, 0}, {310, 110}, UIArt::INSET);
    count.AnchorMin = count.AnchorMax = {0.5f, 1};
    count.AnchoredPosition = {165, -60};
    _countLabel = &UIBuilder::AddText(count, "Label", "", {0, 26}, {290, 36}, 24, UIArt::TEXT_MUTED);
    _countText = &UIBuilder::AddText(count, "Value", "0", {0, -16}, {290, 50}, 42, UIArt::TEXT_LIGHT, true);
    _list = &content.Add<Engine::ScrollView>("List");
    _list->AnchorMin = {0, 0};
    _list->AnchorMax = {1, 1};
    // With stretched anchors the size is relative to the parent: 140 shorter and moved down by
    // half of that, the list ends at the bottom edge and leaves the top 140 to the boxes.
    _list->Size = {0, -140};
    _list->AnchoredPosition = {0, -70};
}

void UIRebirthScreen::Init(GameManager& gameManager, UIManager& uiManager) {
    UIScreenFrame::Init(gameManager, uiManager);
    _gameManager = &gameManager;
    const Localization::Localization& localization = uiManager.GetLocalization();
    _pointsLabel->SetText(localization.Translate("Rebirth/points"));
    _countLabel->SetText(localization.Translate("Rebirth/rebirths"));
    Engine::Node& rows = _list->Content();
    const auto& upgrades = gameManager.RebirthUpgrades();
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        // Centre of the row, measured down from the top: -48 for the first, -154 for the second,
        // -260 for the third, a step of 96 + 10.
        const float y = -(static_cast<float>(i) * (ROW_HEIGHT + ROW_GAP)) - ROW_HEIGHT / 2;
        auto& row = UIBuilder::AddBox(rows, upgrades[i].Id, {LIST_WIDTH / 2, y}, {LIST_WIDTH, ROW_HEIGHT},
                                      UIArt::PANEL);
        row.AnchorMin = row.AnchorMax = {0, 1};
        auto& name =
            UIBuilder::AddText(row, "Name", localization.Translate("Rebirth/" + upgrades[i].Id + "_name"),
                               {-70, 0}, {460, 80}, 28, UIArt::TEXT_LIGHT, true);
        name.SetAlignment(Engine::TextAlign::Left);
        _levelTexts.push_back(
            &UIBuilder::AddText(row, "Level", "", {240, 0}, {150, 60}, 28, UIArt::GOLD, true));
    }
    // The height counts a gap after each row, the last one too: five upgrades give 5 * 106 = 530.
    rows.Size = {LIST_WIDTH, static_cast<float>(upgrades.size()) * (ROW_HEIGHT + ROW_GAP)};
    _pointsChanged = gameManager.onRebirthPointsChanged.Subscribe([this](int) { Refresh(); });
    Refresh();
}

void UIRebirthScreen::OnShown() {
    // Before Init there is no game manager to read from.
    if (_gameManager != nullptr) {
        Refresh();
    }
}

void UIRebirthScreen::Refresh() {
    // Without a game state the texts stay as they are.
    if (!_gameManager->HasGameState()) {
        return;
    }
    const PlayerState& player = _gameManager->GameState().PlayerState;
    _pointsText->SetText(Helpers::NumberToString::Convert(player.RebirthPoints));
    _countText->SetText(Helpers::NumberToString::Convert(player.Stats.RebirthCount));
    const auto& upgrades = _gameManager->RebirthUpgrades();
    for (std::size_t i = 0; i < _levelTexts.size() && i < upgrades.size(); ++i) {
        const auto& states = player.RebirthUpgradeStates;
        const auto state = std::find_if(states.begin(), states.end(),
                                        [&](const RebirthUpgradeState& s) { return s.Id == upgrades[i].Id; });
        // An upgrade with no saved state counts as level 0, so one with a maximum of 5 reads
        // "0/5".
        const int level = state != states.end() ? static_cast<int>(state->Level) : 0;
        _levelTexts[i]->SetText(std::to_string(level) + "/" + std::to_string(upgrades[i].MaxLevel));
    }
}

} // namespace Brannok::UI
