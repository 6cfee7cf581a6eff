/*
 * Shows one chest with its key count and turns a press of the open button into granted drops and
 * their presentation. Init supplies the managers, the chest and the animation; until then the tab
 * is inert. While shown, it refreshes on key changes. OpenChest copies the result of
 * ChestOpening::Open into three parallel lists, and OnAnimationCompleted reads those lists, called
 * either directly or by the animation when it ends.
 */
#include "ui/chests/UIChestTab.h"

#include "content/ChestData.h"
#include "content/GameData.h"
#include "content/ItemData.h"
#include "content/TextColorData.h"
#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "economy/ChestOpening.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/chests/OpenChestAnimation.h"
#include "ui/chests/UIChestArt.h"
#include "ui/widgets/FlyingTextController.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"

namespace Brannok::UI {

UIChestTab::UIChestTab(RarityType chestRarityType)
    : Engine::Node("ChestTab_" + std::string(EnumName(chestRarityType))), _chestRarityType(chestRarityType) {
    Size = SIZE;
    auto& background = Add<Engine::Image>("Background");
    background.StretchToParent();
    background.SetSprite(UIArt::RoundedRect(static_cast<int>(SIZE.x), static_cast<int>(SIZE.y), 20,
                                            UIArt::INSET, UIArt::INSET, UIArt::RarityColor(chestRarityType),
                                            3));
    auto& chest = Add<Engine::Image>("Chest");
    chest.SetSprite(UIChestArt::ClosedChest(chestRarityType));
    chest.Size = {126, 126};
    chest.AnchoredPosition = {-225, 0};
    _name = &UIBuilder::AddText(*this, "Name", "", {-20, 28}, {270, 50}, 28,
                                UIArt::RarityColor(chestRarityType), true);
    _name->SetAlignment(Engine::TextAlign::Left);
    _name->SetWrap(false);
    auto& key = Add<Engine::Image>("KeyIcon");
    key.SetSprite(UIArt::KeyIcon(chestRarityType));
    key.Size = {54, 54};
    key.AnchoredPosition = {-128, -32};
    _keyCount =
        &UIBuilder::AddText(*this, "KeyCount", "0", {-30, -32}, {150, 50}, 32, UIArt::TEXT_LIGHT, true);
    _keyCount->SetAlignment(Engine::TextAlign::Left);
    _openBtn =
        &UIBuilder::AddDimmableButton(*this, "OpenButton", "", {205, 0}, {150, 90}, UIArt::BUTTON_GREEN);
    // The label is looked up by name among the button's children, so the child must be called
    // "Text" and be an Engine::Text; the cast does not check it.
    _openText = static_cast<Engine::Text*>(_openBtn->Find("Text"));
    _click = _openBtn->onClick.Subscribe([this] { OpenChest(); });
}

void UIChestTab::Init(GameManager& gameManager, UIManager& uiManager, const ChestData& chest,
                      OpenChestAnimation& animation) {
    // These are kept as plain pointers, so the managers, the chest and the animation must stay
    // alive as long as the tab uses them.
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    _chest = &chest;
    _animation = &animation;
    const Localization::Localization& texts = uiManager.GetLocalization();
    _name->SetText(Localization::Localization::Format(
        texts.Translate("Keys/chest_name"),
        texts.Translate("RarityType/" + std::string(EnumName(_chestRarityType)))));
    _openText->SetText(texts.Translate("Keys/open"));
    // A tab that was already visible got its OnShown before the managers were known and returned
    // early, so the subscription and the first refresh are made up for here.
    if (ActiveInHierarchy()) {
        OnShown();
    }
}

void UIChestTab::OnShown() {
    if (_gameManager == nullptr) {
        return;
    }
    _keyChanged = _gameManager->onKeyChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void UIChestTab::OnHidden() {
    _keyChanged.Reset();
}

// Needs the game manager, so it is reached through OnShown, which checks for it first.
void UIChestTab::Refresh() {
    const int keys = _gameManager->GetPlayerKeyCount(_chestRarityType);
    _keyCount->SetText("x " + std::to_string(keys));
    _openBtn->SetInteractable(keys > 0);
}

void UIChestTab::OpenChest() {
    // The keys are checked again because this method is public and can be called without the
    // button, whose disabled state would otherwise block it. Without a key there is no click sound
    // either.
    if (_gameManager == nullptr || _gameManager->GetPlayerKeyCount(_chestRarityType) <= 0) {
        return;
    }
    _uiManager->ButtonClickSound();
    const auto opening = ChestOpening::Open(*_gameManager, *_chest);
    if (!opening) {
        return;
    }
    // The lists are replaced only after a successful opening, so a failed one leaves the previous
    // result in place. Index i means the same drop in all three.
    _dropItems.clear();
    _dropCount.clear();
    _customValues.clear();
    for (const ChestOpening::Drop& drop : opening->Drops) {
        _dropItems.push_back(drop.Item);
        _dropCount.push_back(drop.Count);
        _customValues.push_back(drop.CustomValue);
    }
    // Read at each opening, so switching the toggle affects the next chest. The drops are already
    // granted here, and skipping the animation changes only how they are shown.
    if (_gameManager->GameState().QuickOpeningIsOn) {
        OnAnimationCompleted();
        return;
    }
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < _dropItems.size(); ++i) {
        // A drop without an item still gets an empty line, which keeps the line numbers equal to
        // the item numbers: if item 1 is null, item 2 still finds its text at index 2.
        lines.push_back(_dropItems[i] != nullptr ? DropLine(*_dropItems[i], _dropCount[i], _customValues[i])
                                                 : "");
    }
    _animation->SetDropLines(lines);
    // The completion action captures this tab, so the tab must still exist when the animation
    // ends.
    _animation->Show(_chestRarityType, _chest->DropData.ItemDropDatas, _dropItems,
                     [this] { OnAnimationCompleted(); });
}

// Works from the stored lists and does not clear them, so a second call shows the same lines
// again. Null items are skipped.
void UIChestTab::OnAnimationCompleted() {
    for (std::size_t i = 0; i < _dropItems.size(); ++i) {
        if (_dropItems[i] != nullptr) {
            _uiManager->ChestDropFlyingTexts().Show(
                DropLine(*_dropItems[i], _dropCount[i], _customValues[i]));
        }
    }
}

std::string UIChestTab::DropLine(const ItemData& item, int count, const std::string& customValue) const {
    const Localization::Localization& texts = _uiManager->GetLocalization();
    if (item.ItemType == ItemType::Mineral) {
        return "<color=#" + _gameManager->GameData().TextColorData.MoneyTextColor() + ">" +
               Localization::Localization::Format(texts.Translate("Keys/drop_minerals"),
                                                  Helpers::NumberToString::Convert(count));
    }
    // Two formatting passes: the custom value goes into the translated item name first, then the
    // count and the finished name go into the line. Minerals take the branch above, where the
    // count is shortened by NumberToString.
    const std::string name =
        Localization::Localization::Format(texts.Translate("Items/" + item.Id), customValue);
    return Localization::Localization::Format(texts.Translate("Keys/drop_item"), count, name);
}

} // namespace Brannok::UI
