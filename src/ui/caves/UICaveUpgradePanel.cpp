/*
 * Shows one cave at a time and redraws everything from the current game state instead of tracking
 * changes. Init stores the managers and wires the buttons, and must run before Open, which needs
 * them for its texts. Open sets the cave, then UpdateVisual picks between the costs and the
 * maximum marker and calls UpdateItems only when costs are shown. Upgrade leaves the rules and the
 * payment to CaveUpgrade and then redraws through the same path.
 */
#include "ui/caves/UICaveUpgradePanel.h"

#include <algorithm>

#include "content/CaveData.h"
#include "content/ItemData.h"
#include "core/CaveState.h"
#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "mining/CaveUpgrade.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/caves/CaveActions.h"
#include "ui/caves/CaveTexts.h"
#include "ui/caves/UINeedItemTab.h"

namespace Brannok::UI {

namespace {

// The owned amount is not capped at the need: 12 owned of 5 needed is written as 12 over 5, each
// number formatted by the converter.
std::string HaveOfNeed(int have, int need) {
    return Helpers::NumberToString::Convert(have) + "/" + Helpers::NumberToString::Convert(need);
}

} // namespace

UICaveUpgradePanel::UICaveUpgradePanel(CaveActions& actions)
    : UIPanelBase("CaveUpgradePanel"), _actions(actions) {
    Engine::Node& window = BuildWindow({620, 760});
    _closeButton =
        &UIBuilder::AddButton(window, "CloseButton", "\u2716", {260, 330}, {70, 70}, UIArt::BUTTON_RED);
    _icon = &window.Add<Engine::Image>("Icon");
    _icon->Size = {170, 170};
    _icon->AnchoredPosition = {0, 230};
    _nameText = &UIBuilder::AddText(window, "Name", "", {0, 110}, {520, 50}, 38, UIArt::GOLD, true);
    _levelText = &UIBuilder::AddText(window, "Level", "", {-110, 60}, {240, 40}, 28, UIArt::TEXT_LIGHT);
    auto& money = window.Add<Engine::Image>("AveragePriceIcon");
    money.SetSprite(UIArt::MoneyIcon());
    money.Size = {34, 34};
    money.AnchoredPosition = {14, 60};
    _averagePriceText =
        &UIBuilder::AddText(window, "AveragePrice", "", {140, 60}, {210, 40}, 28, UIArt::TEXT_MUTED);
    _averagePriceText->SetAlignment(Engine::TextAlign::Left);
    _bottomObj = &window.Add<Engine::Node>("Bottom");
    _bottomObj->Size = {600, 400};
    _bottomObj->AnchoredPosition = {0, -150};
    _costsTitle =
        &UIBuilder::AddText(*_bottomObj, "CostsTitle", "", {0, 150}, {500, 40}, 26, UIArt::TEXT_MUTED);
    _costs = &_bottomObj->Add<Engine::Node>("Costs");
    _costs->AnchoredPosition = {0, 40};
    // LayoutCosts places the children of this node in their order, so the order of creation here
    // gives the order on screen: money, experience, then items.
    _mineralsItemTab = &_costs->Add<UINeedItemTab>("Minerals");
    _mineralsItemTab->Icon().SetSprite(UIArt::MoneyIcon());
    _experienceItemTab = &_costs->Add<UINeedItemTab>("Experience");
    _experienceItemTab->Icon().SetSprite(UIArt::ExperienceIcon());
    for (int i = 0; i < RESOURCE_TABS; ++i) {
        _resourceItemTabs[static_cast<std::size_t>(i)] =
            &_costs->Add<UINeedItemTab>("Item" + std::to_string(i));
    }
    _upgradeButton =
        &UIBuilder::AddButton(*_bottomObj, "UpgradeButton", "", {0, -120}, {280, 90}, UIArt::BUTTON_GREEN);
    _maxLevelText = &UIBuilder::AddText(window, "MaxLevel", "", {0, -120}, {400, 70}, 46, UIArt::GOLD, true);
    // The marker is the text node itself. It hangs on the window and not on the bottom part, so it
    // can show while the bottom part is hidden.
    _maxLevelObj = _maxLevelText;
}

UICaveUpgradePanel::~UICaveUpgradePanel() = default;

// The fixed labels are translated once here; the texts that depend on the cave are set on each
// Open.
void UICaveUpgradePanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    const Localization::Localization& localization = uiManager.GetLocalization();
    _costsTitle->SetText(localization.Translate("CaveSelection/next_level_costs"));
    UIBuilder::SetLabel(*_upgradeButton, localization.Translate("CaveSelection/upgrade"));
    _maxLevelText->SetText(localization.Translate("CaveSelection/max_level"));
    _subscriptions.Add(_closeButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        Close();
    }));
    _subscriptions.Add(Backdrop().onClick.Subscribe([this] { Close(); }));
    _subscriptions.Add(_upgradeButton->onClick.Subscribe([this] { Upgrade(); }));
}

void UICaveUpgradePanel::Open(const Brannok::CaveData& caveData) {
    UIPanelBase::Open();
    // Only the pointer is kept, so the cave data must stay alive as long as the panel uses it. It
    // has to be set before UpdateVisual, which dereferences it.
    _caveData = &caveData;
    _icon->SetSprite(CaveTexts::Icon(caveData));
    _nameText->SetText(CaveTexts::Name(_uiManager->GetLocalization(), caveData));
    UpdateVisual();
}

void UICaveUpgradePanel::UpdateVisual() {
    const CaveState* state = _actions.GetCaveState(_caveData->Id);
    const int level = state != nullptr ? static_cast<int>(state->Level) : 1;
    _averagePriceText->SetText(CaveTexts::AveragePrice(_uiManager->GetLocalization(), *_caveData, level));
    _levelText->SetText(CaveTexts::Level(_uiManager->GetLocalization(), level));
    // With a MaxLevel of 10, level 9 still shows costs and level 10 shows the marker. A level
    // above the maximum also counts as maxed.
    const bool maxed = level >= _caveData->MaxLevel();
    _bottomObj->SetActive(!maxed);
    _maxLevelObj->SetActive(maxed);
    if (!maxed) {
        UpdateItems();
    }
}

void UICaveUpgradePanel::UpdateItems() {
    const CaveState* state = _actions.GetCaveState(_caveData->Id);
    // The cost is looked up with the current level, not the one being bought: at level 3 this asks
    // for the data of level 3. A cave without a state uses level 1, as in UpdateVisual.
    const CaveLevelData& cost =
        _caveData->GetLevelData(state != nullptr ? static_cast<int>(state->Level) : 1);
    const PlayerState& player = _gameManager->GameState().PlayerState;
    // Owning exactly the needed amount is enough: 5 of 5 keeps the default colour, 4 of 5 gets the
    // warning colour.
    auto show = [](UINeedItemTab& tab, int have, int need) {
        tab.SetActive(true);
        tab.Text().SetText(HaveOfNeed(have, need));
        tab.SetIsNotEnough(have < need);
    };
    // The tabs are reused for every cave and level, so they are hidden first and only the costs
    // above zero are shown again.
    _mineralsItemTab->SetActive(false);
    _experienceItemTab->SetActive(false);
    if (cost.MineralsCountToUnlock > 0) {
        show(*_mineralsItemTab, player.Money, cost.MineralsCountToUnlock);
    }
    if (cost.ExperienceCountToUnlock > 0) {
        show(*_experienceItemTab, player.Experience, cost.ExperienceCountToUnlock);
    }
    for (UINeedItemTab* tab : _resourceItemTabs) {
        tab->SetActive(false);
    }
    // Stops at the shorter of the two lists, so at most RESOURCE_TABS items are shown and unused
    // tabs stay hidden. Each listed cost must have its ItemData set, as it is dereferenced here.
    for (std::size_t i = 0; i < cost.ItemsToUnlock.size() && i < _resourceItemTabs.size(); ++i) {
        const CaveLevelItemData& need = cost.ItemsToUnlock[i];
        UINeedItemTab& tab = *_resourceItemTabs[i];
        tab.Icon().SetSprite(UIArt::ItemIcon(*need.ItemData));
        show(tab, CaveUpgrade::OwnedCount(player, *need.ItemData), need.Count);
    }
    // The button follows CaveUpgrade's own check, not the colours of the tabs.
    _upgradeButton->SetInteractable(CaveUpgrade::CanUpgrade(*_gameManager, *_caveData));
    // Runs last because it counts the active tabs, which the steps above have just switched.
    LayoutCosts();
}

void UICaveUpgradePanel::LayoutCosts() {
    std::vector<Engine::Node*> shown;
    for (const auto& child : _costs->Children()) {
        if (child->ActiveSelf()) {
            shown.push_back(child.get());
        }
    }
    const float step = 160;
    // Centres the row on zero: three tabs start at -160 * 2 / 2 = -160 and sit at -160, 0 and 160;
    // two sit at -80 and 80. With no tab shown the loop below places nothing.
    float x = -step * static_cast<float>(shown.size() - 1) / 2;
    for (Engine::Node* tab : shown) {
        tab->AnchoredPosition = {x, 0};
        x += step;
    }
}

void UICaveUpgradePanel::Upgrade() {
    _uiManager->ButtonClickSound();
    CaveUpgrade::Upgrade(*_gameManager, *_caveData);
    // Redraws whether or not the upgrade went through: a paid one shows the new level and its
    // costs, or the marker if that was the last level.
    UpdateVisual();
}

} // namespace Brannok::UI
