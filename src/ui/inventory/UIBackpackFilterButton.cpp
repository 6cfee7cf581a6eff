/*
 * Builds category toggles and lays them out in a row. Each button holds its own selected flag and
 * two ready-made faces; a click flips the flag, swaps the face and then tells the owner, who reads
 * the flag back to decide what to list. The category's enum name supplies both the node name and
 * the translation key.
 */
#include "ui/inventory/UIBackpackFilterButton.h"

#include "content/RarityType.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

namespace {

// The icon that stands for a category: a rune for scrolls, the pickaxe, a booster, a geode.
Engine::SpritePtr FilterIcon(FilterType filter) {
    switch (filter) {
    case FilterType::Scrolls:
        return UIArt::ItemIcon(ItemType::Rune, "filter_scrolls", RarityType::Epic);
    case FilterType::Pickaxe:
        return UIArt::PickaxeIcon();
    case FilterType::Consumables:
        return UIArt::ItemIcon(ItemType::Booster, "filter_consumables", RarityType::Rare);
    case FilterType::Geode:
        return UIArt::ItemIcon(ItemType::Geode, "filter_geode", RarityType::Common);
    }
    // Reached only by a value outside the cases above, which gets no picture.
    return nullptr;
}

// Dark, so it reads on the gold face of a selected filter and on the grey one of the others.
constexpr Engine::Color LABEL_COLOR{0.12f, 0.1f, 0.08f, 1};

} // namespace

// Both faces are made up front at the full button size, so Toggle only has to swap sprites.
UIBackpackFilterButton::UIBackpackFilterButton(Brannok::FilterType filterType)
    : Engine::Button("Filter" +
                     std::string(EnumNames<Brannok::FilterType>::names[static_cast<int>(filterType)])),
      _filterType(filterType),
      _activeSprite(UIArt::ButtonBackground(static_cast<int>(BUTTON_SIZE.x), static_cast<int>(BUTTON_SIZE.y),
                                            UIArt::GOLD)),
      _inactiveSprite(UIArt::ButtonBackground(static_cast<int>(BUTTON_SIZE.x),
                                              static_cast<int>(BUTTON_SIZE.y), UIArt::BUTTON_GREY)) {
    Size = BUTTON_SIZE;
    SetSprite(_inactiveSprite);
    auto& icon = Add<Engine::Image>("Icon");
    icon.Size = {56, 56};
    icon.AnchoredPosition = {0, 14};
    icon.SetSprite(FilterIcon(filterType));
    _label =
        &UIBuilder::AddText(*this, "Label", "", {0, -30}, {BUTTON_SIZE.x - 8, 30}, 24, LABEL_COLOR, true);
    _label->SetWrap(false);
}

void UIBackpackFilterButton::Init(UIManager& uiManager, std::function<void()> onClick) {
    _uiManager = &uiManager;
    _label->SetText(uiManager.GetLocalization().Translate(
        "Inventory/Filter/" +
        std::string(EnumNames<Brannok::FilterType>::names[static_cast<int>(_filterType)])));
    _onClick = std::move(onClick);
    // The base class is named because the parameter onClick hides the event. The flag flips before
    // the callback runs, so the owner's rebuild already sees the new selection.
    _click = Engine::Button::onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        Toggle();
        if (_onClick) {
            _onClick();
        }
    });
    // Called directly, so the starting selection makes no sound and does not reach the owner. It
    // flips rather than sets, so Init leaves the button selected only when it runs once on a fresh
    // button.
    Toggle();
}

void UIBackpackFilterButton::Toggle() {
    _isSelected = !_isSelected;
    SetSprite(_isSelected ? _activeSprite : _inactiveSprite);
}

std::vector<UIBackpackFilterButton*> UIBackpackFilterButton::AddRow(Engine::Node& parent,
                                                                    Engine::Vec2 position) {
    constexpr float gap = 16;
    // The index is cast straight to a category, so the name table must follow the enum's values
    // from 0 without gaps.
    constexpr int count = static_cast<int>(EnumNames<Brannok::FilterType>::names.size());
    std::vector<UIBackpackFilterButton*> buttons;
    for (int i = 0; i < count; ++i) {
        auto& button = parent.Add<UIBackpackFilterButton>(static_cast<Brannok::FilterType>(i));
        // Offsets are spread evenly around the middle. With four buttons the step is 140 + 16 =
        // 156, giving -234, -78, 78 and 234.
        const float offset = (static_cast<float>(i) - (count - 1) / 2.0f) * (BUTTON_SIZE.x + gap);
        button.AnchorMin = button.AnchorMax = {0.5f, 1.0f};
        button.AnchoredPosition = {position.x + offset, position.y};
        buttons.push_back(&button);
    }
    return buttons;
}

} // namespace Brannok::UI
