/*
 * Shows the rebirth totals and the upgrade pages, and leads a press of the rebirth button through
 * the rules, the optional question and back to a refresh. The constructor builds the fixed header
 * and the empty list; Init then adds pages, tabs and category buttons from the content, subscribes
 * to points and experience, and selects the first category. Events update single values, while
 * UpdateStats reloads them all from the game state. Init must run before the other methods that
 * read the game, since they use the manager it stores.
 */
#include "ui/rebirth/UIRebirthScreen.h"

#include <algorithm>
#include <functional>

#include "content/GameContent.h"
#include "content/RebirthUpgrade.h"
#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "platform/tween/Tween.h"
#include "progression/ProgressionSystem.h"
#include "progression/Rebirth.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/comfort/ConfirmationSettings.h"
#include "ui/rebirth/UIRebirthCategoryButton.h"
#include "ui/rebirth/UIRebirthConfirmPanel.h"
#include "ui/rebirth/UIRebirthExperienceTab.h"
#include "ui/rebirth/UIRebirthUpgradePanel.h"
#include "ui/rebirth/UIRebirthUpgradeTab.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"

namespace Brannok::UI {

namespace {

constexpr float WIDTH = 640;
constexpr float TAB_GAP = 12;
// Distances from the top of the content area: the category buttons' centres and the list's top edge.
constexpr float CATEGORY_FROM_TOP = 320;
constexpr Engine::Vec2 CATEGORY_SIZE{152, 66};
// The category buttons reach 320 + 66 / 2 = 353 below the top, so the list starts 9 under them.
// Changing their centre or height means changing this too.
constexpr float LIST_FROM_TOP = 362;
constexpr float SCROLL_IN_FROM = 0.4f;
constexpr float SCROLL_IN_TIME = 1.0f;
// Light enough to read on the bar's purple fill as well as on its dark track.
constexpr Engine::Color WARNING_COLOR{1.0f, 0.72f, 0.5f, 1};

Engine::Text& AddCounter(Engine::Node& parent, const char* name, float x, Engine::Text*& label,
                         Engine::Color color) {
    auto& box = UIBuilder::AddBox(parent, name, {x, 0}, {310, 104}, UIArt::INSET);
    // Re-anchored to the top edge of the parent, so the position is set again: with a height of
    // 104, a centre at -54 leaves 2 above the box.
    box.AnchorMin = box.AnchorMax = {0.5f, 1};
    box.AnchoredPosition = {x, -54};
    label = &UIBuilder::AddText(box, "Label", "", {0, 26}, {290, 36}, 24, UIArt::TEXT_MUTED);
    return UIBuilder::AddText(box, "Value", "0", {0, -16}, {290, 50}, 42, color, true);
}

// The number of condition links from an upgrade to one without a level condition.
int Depth(const GameContent& content, const RebirthUpgrade& upgrade, int guard = 0) {
    // The guard ends the recursion if conditions form a loop, so bad content gives a finite depth
    // instead of a stack overflow. A condition of another type counts as no link.
    if (guard > 32 || !upgrade.Condition ||
        upgrade.Condition->ConditionType != RebirthConditionType::RebirthUpgradeLevel) {
        return 0;
    }
    const std::string& value = upgrade.Condition->Value;
    // The upgrade's key stands before the semicolon, so a value such as "a;3" looks up "a";
    // without a semicolon find returns npos and the whole value is used.
    const RebirthUpgrade* parent = content.FindRebirthUpgrade(value.substr(0, value.find(';')));
    // A key that matches no upgrade ends the chain with 0.
    return parent == nullptr ? 0 : 1 + Depth(content, *parent, guard + 1);
}

} // namespace

UIRebirthScreen::UIRebirthScreen(ProgressionSystem& progression)
    : UIScreenFrame(NAME, ""), _progression(progression) {
    BuildHeader();
    _scrollView = &Content().Add<Engine::ScrollView>("List");
    _scrollView->AnchorMin = {0, 0};
    _scrollView->AnchorMax = {1, 1};
    // Anchored to the whole content area, the list is 362 shorter than it and moved down by half
    // of that, 181. Its top edge so lies 362 below the top and its bottom edge stays at the
    // bottom.
    _scrollView->Size = {0, -LIST_FROM_TOP};
    _scrollView->AnchoredPosition = {0, -LIST_FROM_TOP / 2};
}

UIRebirthScreen::~UIRebirthScreen() = default;

void UIRebirthScreen::BuildHeader() {
    Engine::Node& content = Content();
    Engine::Text* pointsLabel = nullptr;
    Engine::Text* countLabel = nullptr;
    _pointsText = &AddCounter(content, "PointsBox", -165, pointsLabel, UIArt::GOLD);
    _countText = &AddCounter(content, "CountBox", 165, countLabel, UIArt::TEXT_LIGHT);
    _experienceTab = &content.Add<UIRebirthExperienceTab>(Engine::Vec2{WIDTH, 58});
    _experienceTab->AnchorMin = _experienceTab->AnchorMax = {0.5f, 1};
    // Centres measured down from the top: the bar covers 121 to 179, the rebirth button 192 to
    // 284, and the category buttons start at 287.
    _experienceTab->AnchoredPosition = {0, -150};
    _rebirthButton = &content.Add<UIDisabledButtonAlpha>("RebirthButton");
    _rebirthButton->AnchorMin = _rebirthButton->AnchorMax = {0.5f, 1};
    _rebirthButton->AnchoredPosition = {0, -238};
    _rebirthButton->Size = {340, 92};
    _rebirthButton->SetSprite(UIArt::ButtonBackground(340, 92, UIArt::BUTTON_GREEN));
    _rebirthText =
        &UIBuilder::AddText(*_rebirthButton, "Text", "", {0, 2}, {320, 84}, 36, UIArt::TEXT_LIGHT, true);
    _rebirthButton->Init();
}

void UIRebirthScreen::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    const Localization::Localization& localization = uiManager.GetLocalization();
    Title().SetText(localization.Translate("Rebirth/title"));
    static_cast<Engine::Text*>(Content().Find("PointsBox/Label"))
        ->SetText(localization.Translate("Rebirth/points"));
    static_cast<Engine::Text*>(Content().Find("CountBox/Label"))
        ->SetText(localization.Translate("Rebirth/rebirths"));
    _rebirthText->SetText(localization.Translate("Rebirth/rebirth_button"));
    _experienceTab->Init(gameManager, localization.Translate("Rebirth/max_level"));
    // Has to run before the loop and the first selection below, which work on the buttons it
    // creates.
    BuildPages();
    _subscriptions.Add(_rebirthButton->onClick.Subscribe([this] { Rebirth(); }));
    _subscriptions.Add(
        gameManager.onRebirthPointsChanged.Subscribe([this](int count) { UpdatePointsCount(count); }));
    _subscriptions.Add(
        gameManager.onExperienceChanged.Subscribe([this](int count) { OnExperienceChanged(count); }));
    // Hides all the pages first, so that only the first one is showing after the selection. With
    // no upgrades there are no buttons and nothing is selected.
    for (UIRebirthCategoryButton* button : _categoryButtons) {
        button->Deselect();
    }
    if (!_categoryButtons.empty()) {
        OnSelectCategory(*_categoryButtons.front());
    }
    UpdateStats();
}

std::vector<const RebirthUpgrade*> UIRebirthScreen::PageUpgrades(int page) const {
    const GameContent& content = _gameManager->Content();
    std::vector<const RebirthUpgrade*> upgrades;
    for (const RebirthUpgrade& upgrade : content.RebirthUpgrades()) {
        if (upgrade.Page == page) {
            // Points into the content's own list, which must stay unchanged while the result is
            // used.
            upgrades.push_back(&upgrade);
        }
    }
    // Open upgrades first, then each after the one it needs.
    const auto order = [&](const RebirthUpgrade* u) { return (u->Condition ? 1 : 0) + Depth(content, *u); };
    // The rank is 0 without a condition and 1 with one of another type. A level condition on an
    // open upgrade gives 1 + 1 = 2, and an upgrade that needs that one gets 3. The stable sort
    // keeps the content's order among equal ranks.
    std::stable_sort(upgrades.begin(), upgrades.end(),
                     [&](const RebirthUpgrade* a, const RebirthUpgrade* b) { return order(a) < order(b); });
    return upgrades;
}

void UIRebirthScreen::BuildPages() {
    const Localization::Localization& localization = _uiManager->GetLocalization();
    int pages = 0;
    for (const RebirthUpgrade& upgrade : _gameManager->RebirthUpgrades()) {
        // Counts up to the highest page number, so upgrades on pages 0 and 2 give three pages, the
        // middle one empty.
        pages = std::max(pages, upgrade.Page + 1);
    }
    Engine::Node& pagesParent = _scrollView->Content();
    // Centres the row: with four pages the step is 152 + 10 = 162 and the first centre is -1.5 *
    // 162 = -243, followed by -81, 81 and 243.
    const float firstX = -(static_cast<float>(pages) - 1) / 2 * (CATEGORY_SIZE.x + 10);
    for (int page = 0; page < pages; ++page) {
        auto& pageNode = pagesParent.Add<Engine::Node>("Page" + std::to_string(page));
        pageNode.AnchorMin = pageNode.AnchorMax = {0.5f, 1};
        pageNode.Pivot = {0.5f, 1};
        const std::vector<const RebirthUpgrade*> upgrades = PageUpgrades(page);
        // Runs downwards from the page's top edge; a tab hangs from y by its top pivot, and y then
        // drops by a tab and a gap.
        float y = -TAB_GAP;
        for (const RebirthUpgrade* upgrade : upgrades) {
            auto& tab = pageNode.Add<UIRebirthUpgradeTab>(*upgrade, WIDTH);
            tab.AnchorMin = tab.AnchorMax = {0.5f, 1};
            tab.Pivot = {0.5f, 1};
            tab.AnchoredPosition = {0, y};
            tab.Init(*_gameManager, _progression.Game(), localization,
                     [this](const RebirthUpgrade& u) { OnSelectRebirthUpgrade(u); });
            _upgradeTabs.push_back(&tab);
            y -= UIRebirthUpgradeTab::HEIGHT + TAB_GAP;
        }
        // The last step leaves y one gap below the last tab, so the page ends with the same margin
        // it starts with: 12 plus, per tab, its height and 12.
        pageNode.Size = {WIDTH, -y};
        // Added to the screen's content and not to the scrolled page, so the buttons stay in place
        // while the list moves.
        auto& button = Content().Add<UIRebirthCategoryButton>("Category" + std::to_string(page),
                                                              CATEGORY_SIZE, pageNode);
        button.AnchorMin = button.AnchorMax = {0.5f, 1};
        button.AnchoredPosition = {firstX + static_cast<float>(page) * (CATEGORY_SIZE.x + 10),
                                   -CATEGORY_FROM_TOP};
        button.Title().SetText(localization.Translate("Rebirth/Category/" + std::to_string(page)));
        button.Init(*_uiManager, [this](UIRebirthCategoryButton& b) { OnSelectCategory(b); });
        _categoryButtons.push_back(&button);
    }
}

void UIRebirthScreen::OnSelectCategory(UIRebirthCategoryButton& button) {
    // Deselecting comes first so that pressing the open category again leaves it selected; the
    // other order would hide its page.
    if (_selectedCategory != nullptr) {
        _selectedCategory->Deselect();
    }
    _selectedCategory = &button;
    button.Select();
    // The scroll range follows the page now shown, as pages differ in height; then the list
    // returns to its top.
    _scrollView->Content().Size = {0, button.Page().Size.y};
    _scrollView->SetVerticalNormalizedPosition(1);
}

void UIRebirthScreen::OnSelectRebirthUpgrade(const RebirthUpgrade& upgrade) {
    _uiManager->ButtonClickSound();
    if (auto* panel = _uiManager->Panel<UIRebirthUpgradePanel>()) {
        panel->Open(upgrade);
    }
}

void UIRebirthScreen::Rebirth() {
    // Checked here as well as by the button's state, since this method is public and can be called
    // without a press.
    if (!_progression.Rebirth().CanRebirth()) {
        return;
    }
    _uiManager->ButtonClickSound();
    // With the question switched off the rebirth runs at once. Otherwise it waits in the callback,
    // and if the panel isn't registered nothing happens.
    if (!ConfirmationSettings::Asks(DestructiveAction::Rebirth)) {
        OnRebirth();
    } else if (auto* panel = _uiManager->Panel<UIRebirthConfirmPanel>()) {
        panel->Open(_progression.Rebirth().WhatChanges(), [this] { OnRebirth(); });
    }
}

void UIRebirthScreen::OnRebirth() {
    _progression.Rebirth().OnRebirth();
    // The screen subscribes to points and experience but not to the rebirth count, so the count
    // would stay old without this refresh.
    UpdateStats();
}

void UIRebirthScreen::UpdatePointsCount(int count) {
    _pointsText->SetText(Helpers::NumberToString::Convert(count));
}

void UIRebirthScreen::OnExperienceChanged(int count) {
    // At the maximum the button is off whatever the experience, and no next price is asked for.
    if (_progression.Rebirth().IsMaxLevel()) {
        _rebirthButton->SetInteractable(false);
        return;
    }
    const int price = _gameManager->GetExperienceCountToNextRebirth();
    // Reaching the price exactly is enough: at a price of 600, a count of 600 enables the button
    // with the light text, while 599 disables it and shows the warning colour.
    _rebirthButton->SetInteractable(count >= price);
    _experienceTab->CountText().SetColor(count < price ? WARNING_COLOR : UIArt::TEXT_LIGHT);
}

void UIRebirthScreen::UpdateStats() {
    const PlayerState& player = _gameManager->GameState().PlayerState;
    UpdatePointsCount(player.RebirthPoints);
    _countText->SetText(Helpers::NumberToString::Convert(player.Stats.RebirthCount));
    // The tab writes the numbers and the fill; the call after it sets their colour and the button.
    _experienceTab->UpdateStats();
    OnExperienceChanged(player.Experience);
}

void UIRebirthScreen::OnShown() {
    UIScreenFrame::OnShown();
    // Before Init there is no manager, and the refresh at the end would dereference null.
    if (_gameManager == nullptr) {
        return;
    }
    // Showing the screen again within the second would otherwise leave two tweens moving the same
    // list.
    if (_scrollIn) {
        _scrollIn->Kill();
    }
    _scrollView->SetVerticalNormalizedPosition(SCROLL_IN_FROM);
    // Moves from 0.4 to 1, the top of the list, fast at first and slowing towards the end.
    _scrollIn = Tween::Value(SCROLL_IN_FROM, 1.0f, SCROLL_IN_TIME, [this](float y) {
                    _scrollView->SetVerticalNormalizedPosition(y);
                })->SetEase(Tween::Ease::OutCubic);
    UpdateStats();
}

} // namespace Brannok::UI
