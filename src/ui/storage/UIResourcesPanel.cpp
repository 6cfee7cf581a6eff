/*
 * Shows the storage's experience rate above a scrolling grid of cave cards, with buttons that open
 * the storage and craft panels. Init stores the managers and has to come before the page is
 * filled. Each showing then subscribes to rate changes, refreshes the texts and matches the cards
 * to the player's cave states, while hiding drops that subscription. Cards are kept and reused
 * between showings.
 */
#include "ui/storage/UIResourcesPanel.h"

#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "economy/Crafting.h"
#include "economy/Storage.h"
#include "platform/engine/Button.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/caves/UICaveCard.h"
#include "ui/craft/UICraftPanel.h"
#include "ui/economy/EconomyTutorials.h"
#include "ui/storage/UIStoragePanel.h"
#include "ui/widgets/ShownNodes.h"

namespace Brannok::UI {

namespace {

constexpr int COLUMNS = 3;
constexpr Engine::Vec2 CARD_SIZE{200, 260};
constexpr float CARD_GAP = 20;
constexpr float HEADER_HEIGHT = 250;

} // namespace

UIResourcesPanel::UIResourcesPanel(Storage& storage, Crafting& crafting)
    : UIElement("ResourcesPanel"), _storage(storage), _crafting(crafting) {
    StretchToParent();
    auto& header = Add<Engine::Node>("Header");
    header.AnchorMin = header.AnchorMax = {0.5f, 1};
    header.Size = {680, HEADER_HEIGHT};
    header.AnchoredPosition = {0, -HEADER_HEIGHT / 2};
    _storageButton =
        &UIBuilder::AddButton(header, "StorageButton", "", {-165, 70}, {310, 90}, UIArt::BUTTON_BLUE);
    _craftButton =
        &UIBuilder::AddButton(header, "CraftButton", "", {165, 70}, {310, 90}, UIArt::BUTTON_GREEN);
    _rateText = &UIBuilder::AddText(header, "RateText", "", {0, -5}, {660, 44}, 30, UIArt::GOLD, true);
    _craftedText = &UIBuilder::AddText(header, "CraftedText", "", {0, -47}, {660, 36}, 26, UIArt::TEXT_LIGHT);
    UIBuilder::AddText(header, "HintText", "", {0, -92}, {660, 40}, 24, UIArt::TEXT_MUTED);
    _cards = &Add<Engine::ScrollView>("Cards");
    _cards->AnchorMin = {0.5f, 0};
    _cards->AnchorMax = {0.5f, 1};
    // The width holds three cards and two gaps, 640 points. Vertically the anchors span the page,
    // so the negative height is taken off the page's: 1000 points leave a list of 740. Moving it
    // down by half of the 260 puts the free space at the top, under the header.
    _cards->Size = {COLUMNS * CARD_SIZE.x + (COLUMNS - 1) * CARD_GAP, -HEADER_HEIGHT - 10};
    _cards->AnchoredPosition = {0, -(HEADER_HEIGHT + 10) / 2};
}

UIResourcesPanel::~UIResourcesPanel() = default;

void UIResourcesPanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    const Localization::Localization& texts = uiManager.GetLocalization();
    static_cast<Engine::Text*>(_storageButton->Find("Text"))->SetText(texts.Translate("Inventory/storage"));
    static_cast<Engine::Text*>(_craftButton->Find("Text"))->SetText(texts.Translate("Inventory/craft"));
    static_cast<Engine::Text*>(Find("Header/HintText"))->SetText(texts.Translate("Inventory/resources_hint"));
    _wires.Add(_storageButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        // Without such a panel the click only makes its sound.
        if (auto* storage = _uiManager->Panel<UIStoragePanel>()) {
            storage->Open();
        }
    }));
    _wires.Add(_craftButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        if (auto* craft = _uiManager->Panel<UICraftPanel>()) {
            craft->Open();
        }
    }));
    // Unlike the rate subscription this one is also held while the page is hidden. The storage
    // level matters here because it sets the maximum in the rate text.
    _wires.Add(gameManager.onStorageLevelChanged.Subscribe([this] { UpdateRate(); }));
}

void UIResourcesPanel::OnShown() {
    if (_gameManager == nullptr) {
        return;
    }
    // Held only while the page is shown; OnHidden releases it by assigning an empty subscription.
    _rateChanged = _gameManager->onExperiencePerSecondChanged.Subscribe([this] { UpdateRate(); });
    // Changes of the rate made while the page was hidden weren't followed, so the text is brought
    // up to date here.
    UpdateRate();
    ListCards();
    EconomyTutorials::TryStart(*_uiManager, EconomyTutorials::RESOURCES, *_storageButton);
}

void UIResourcesPanel::OnHidden() {
    _rateChanged = {};
}

// Needs the UI manager that Init stores, so it must not be called earlier.
void UIResourcesPanel::UpdateRate() {
    const Localization::Localization& texts = _uiManager->GetLocalization();
    const StorageState& state = _storage.State();
    // The current rate and the maximum at the storage's level, joined by a slash; this pair is put
    // into the per-second text, and that into the storage line.
    const std::string rate =
        Helpers::NumberToString::Convert(state.ExperiencePerSecond) + "/" +
        Helpers::NumberToString::Convert(_storage.GetStorageMaxExperiencePerSecond(state.Level));
    _rateText->SetText(Localization::Localization::Format(
        texts.Translate("Inventory/storage_rate"),
        Localization::Localization::Format(texts.Translate("Inventory/eps"), rate)));
    const int crafted = _crafting.CraftedExperiencePerSecond();
    // The line is hidden when crafted objects add nothing.
    _craftedText->SetActive(crafted > 0);
    _craftedText->SetText(Localization::Localization::Format(texts.Translate("Inventory/crafted_eps"),
                                                             Helpers::NumberToString::Convert(crafted)));
}

// Gives each cave state the card of the same index. It runs only from OnShown, so a cave opened
// while the page is visible gets its card at the next showing.
void UIResourcesPanel::ListCards() {
    const auto& caves = _gameManager->GameState().PlayerState.CaveStates;
    while (_cardTabs.size() < caves.size()) {
        const std::size_t at = _cardTabs.size();
        auto& card = _cards->Content().Add<UICaveCard>();
        card.SetName("CaveCard" + std::to_string(at));
        card.AnchorMin = card.AnchorMax = {0, 1};
        card.Pivot = {0, 1};
        // Fills rows from the left: card 4 is column 1 of row 1, at x = 220 and y = -280.
        card.AnchoredPosition = {static_cast<float>(at % COLUMNS) * (CARD_SIZE.x + CARD_GAP),
                                 -static_cast<float>(at / COLUMNS) * (CARD_SIZE.y + CARD_GAP)};
        card.Initialize(*_gameManager, *_uiManager);
        _cardTabs.push_back(&card);
    }
    for (std::size_t i = 0; i < _cardTabs.size(); ++i) {
        // Cards beyond the present number of cave states are hidden, not destroyed, and get no
        // state.
        _cardTabs[i]->SetActive(i < caves.size());
        if (i < caves.size()) {
            _cardTabs[i]->Set(caves[i]);
        }
    }
    // Rounds up to whole rows: seven caves give (7 + 2) / 3 = 3 rows, 840 points high.
    const auto rows = static_cast<float>((caves.size() + COLUMNS - 1) / COLUMNS);
    _cards->Content().Size.y = rows * (CARD_SIZE.y + CARD_GAP);
    _cards->SetVerticalNormalizedPosition(1);
}

std::vector<UICaveCard*> UIResourcesPanel::ShownCards() const {
    return ShownNodes::Of(_cardTabs);
}

} // namespace Brannok::UI
