/*
 * Stacks one counter per rarity and keeps the counts current while the strip is shown. The
 * constructor creates the tabs, Init indexes them by rarity, and UpdateTabs walks that index, so
 * before Init no tab is updated or found by Tab.
 */
#include "ui/keys/UIKeysPanel.h"

#include "core/GameManager.h"
#include "ui/keys/UIKeyTab.h"

namespace Brannok::UI {

namespace {

constexpr int RARITIES = static_cast<int>(EnumNames<RarityType>::names.size());

} // namespace

UIKeysPanel::UIKeysPanel() : Engine::Node(NAME) {
    Size = {UIKeyTab::SIZE.x, TAB_STEP * RARITIES};
    for (int i = 0; i < RARITIES; ++i) {
        // The cast needs the RarityType values to run from 0 without gaps.
        auto& tab = Add<UIKeyTab>(static_cast<RarityType>(i));
        // Centres the stack on the strip: with five rarities the first tab sits at (2 - 0) * 70 =
        // 140 and the last at -140.
        tab.AnchoredPosition = {0, (static_cast<float>(RARITIES - 1) / 2 - static_cast<float>(i)) * TAB_STEP};
    }
}

void UIKeysPanel::Init(GameManager& gameManager) {
    _gameManager = &gameManager;
    _tabs.clear();
    for (const auto& child : Children()) {
        if (auto* tab = dynamic_cast<UIKeyTab*>(child.get())) {
            _tabs[tab->Rarity()] = tab;
        }
    }
    if (ActiveInHierarchy()) {
        OnShown();
    }
}

void UIKeysPanel::OnShown() {
    if (_gameManager == nullptr) {
        return;
    }
    _keyChanged = _gameManager->onKeyChanged.Subscribe([this] { UpdateTabs(); });
    UpdateTabs();
}

void UIKeysPanel::OnHidden() {
    _keyChanged.Reset();
}

void UIKeysPanel::UpdateTabs() {
    for (const auto& [rarity, tab] : _tabs) {
        tab->Set(_gameManager->GetPlayerKeyCount(rarity));
    }
}

UIKeyTab* UIKeysPanel::Tab(RarityType rarity) const {
    const auto found = _tabs.find(rarity);
    return found != _tabs.end() ? found->second : nullptr;
}

} // namespace Brannok::UI
