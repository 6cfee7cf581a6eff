/*
 * Fills and lays out the pop-up that reports what was earned while the player was away. The
 * constructor builds the fixed rows once, with empty texts and placeholder positions; each opening
 * with a record rewrites the texts, switches rows on or off and stacks what is left. The income
 * record and the recycler's catch-up can arrive in either order, even before initialisation: the
 * record waits in _pending, the catch-up stays in _recycling, and the next opening with a record
 * reads both. Filling has to come before layout, because the layout measures only active nodes.
 */
#include "ui/offline/UIOfflineIncomePanel.h"

#include <cmath>

#include "content/GameContent.h"
#include "content/ResourceItemData.h"
#include "core/GameManager.h"
#include "core/OfflineIncome.h"
#include "core/helpers/NumberToString.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/caves/CaveTexts.h"
#include "ui/offline/UIOfflineIncomeDropItem.h"
#include "ui/panels/UIPanelClose.h"
#include "ui/widgets/UIVerticalStack.h"

namespace Brannok::UI {

namespace {

constexpr float WIDTH = 640;
constexpr float MARGIN = 36;
constexpr float GAP = 14;
constexpr float ROW_HEIGHT = 64;
constexpr float AWAY_ROW_HEIGHT = 84;
constexpr float AWAY_FONT_SIZE = 28;
constexpr float SECTION_TITLE_HEIGHT = 40;
constexpr float ITEM_GAP = 10;
// A full row of 110-wide items takes 5 * 110 + 4 * 10 = 590, wider than the 568 between the
// margins but still inside the 640 window. Larger items or gaps have to keep that total below
// WIDTH.
constexpr int ITEMS_PER_ROW = 5;
constexpr float BUTTON_HEIGHT = 90;
// Both colours are bare hex digits; the format string in InfoText supplies the # of the colour
// tag.
constexpr const char* CAP_REACHED_COLOR = "F1002E";
constexpr const char* HIGHLIGHT_COLOR = "FFE272";

// A row of an icon and a text, centred as a pair.
Engine::Node& AddIconRow(Engine::Node& parent, const std::string& name, Engine::SpritePtr icon,
                         Engine::Text*& text) {
    auto& row = parent.Add<Engine::Node>(name);
    row.Size = {WIDTH - 2 * MARGIN, ROW_HEIGHT};
    auto& image = row.Add<Engine::Image>("Icon");
    image.SetSprite(std::move(icon));
    image.Size = {54, 54};
    image.AnchoredPosition = {-200, 0};
    // The text is handed back through the reference to the caller's pointer, so the caller's field
    // is set as a side effect of building the row.
    text = &UIBuilder::AddText(row, "Text", "", {40, 0}, {420, ROW_HEIGHT}, 36, UIArt::TEXT_LIGHT, true);
    text->SetAlignment(Engine::TextAlign::Left);
    return row;
}

// An icon row with room for two lines of smaller text (what the storage and the recycler did).
Engine::Node& AddAwayRow(Engine::Node& parent, const std::string& name, Engine::SpritePtr icon,
                         Engine::Text*& text) {
    // Starts from the plain icon row and overrides what differs: a taller row, the icon moved
    // further left, and a wider, smaller, regular-weight text.
    Engine::Node& row = AddIconRow(parent, name, std::move(icon), text);
    row.Size.y = AWAY_ROW_HEIGHT;
    row.Find("Icon")->AnchoredPosition = {-245, 0};
    text->Size = {500, AWAY_ROW_HEIGHT};
    text->AnchoredPosition = {38, 0};
    text->SetFontSize(AWAY_FONT_SIZE);
    text->SetBold(false);
    return row;
}

// Lays the shown children of a grid out in rows of ITEMS_PER_ROW, centred; returns its height.
float LayoutGrid(Engine::Node& grid, float itemWidth, float itemHeight) {
    // Inactive children are left out before positions are worked out, so hidden items leave no
    // holes. With keys of the first and third rarity only, the two sit side by side.
    std::vector<Engine::Node*> shown;
    for (const auto& child : grid.Children()) {
        if (child->ActiveSelf()) {
            shown.push_back(child.get());
        }
    }
    // Rounds up: 7 items give (7 + 4) / 5 = 2 rows, and a height of 2 * (110 + 10) - 10 = 230.
    // With nothing shown there are 0 rows and the height comes out as -10, which is why it is
    // clamped to 0 below.
    const int rows = (static_cast<int>(shown.size()) + ITEMS_PER_ROW - 1) / ITEMS_PER_ROW;
    const float height = static_cast<float>(rows) * (itemHeight + ITEM_GAP) - ITEM_GAP;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int row = static_cast<int>(i) / ITEMS_PER_ROW;
        // The last row may be short and is centred on its own count. For 7 items, index 5 falls in
        // row 1 with 2 items, so it gets x = (0 - 0.5) * 120 = -60 and index 6 gets 60; their y is
        // 115 - 55 - 120 = -60.
        const int inRow = std::min(ITEMS_PER_ROW, static_cast<int>(shown.size()) - row * ITEMS_PER_ROW);
        const int column = static_cast<int>(i) % ITEMS_PER_ROW;
        const float x =
            (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * (itemWidth + ITEM_GAP);
        const float y = height / 2 - itemHeight / 2 - static_cast<float>(row) * (itemHeight + ITEM_GAP);
        shown[i]->AnchoredPosition = {x, y};
    }
    grid.Size = {WIDTH - 2 * MARGIN, std::max(height, 0.0f)};
    return std::max(height, 0.0f);
}

} // namespace

UIOfflineIncomePanel::UIOfflineIncomePanel() : UIPanelBase(NAME) {
    Engine::Node& window = BuildWindow({WIDTH, 800});
    _title =
        &UIBuilder::AddText(window, "Title", "", {0, 0}, {WIDTH - 2 * MARGIN, 60}, 42, UIArt::GOLD, true);
    _infoText =
        &UIBuilder::AddText(window, "InfoText", "", {0, 0}, {WIDTH - 2 * MARGIN, 80}, 28, UIArt::TEXT_MUTED);
    BuildRows(window);
    _takeButton =
        &UIBuilder::AddButton(window, "TakeButton", "", {0, 0}, {280, BUTTON_HEIGHT}, UIArt::BUTTON_GREEN);
    // The cast is unchecked, so the button's child named "Text" has to be an Engine::Text.
    _takeText = static_cast<Engine::Text*>(_takeButton->Find("Text"));
}

UIOfflineIncomePanel::~UIOfflineIncomePanel() = default;

// The child names "Title" and "Items" are part of the contract: FillResources and Layout find
// these nodes by name. The resource grid starts empty and grows on demand, while the key grid gets
// its five rows here and only switches them on and off.
void UIOfflineIncomePanel::BuildRows(Engine::Node& window) {
    _experienceRow = &AddIconRow(window, "ExperienceRow", UIArt::ExperienceIcon(), _experienceText);
    _mineralsRow = &AddIconRow(window, "MineralsRow", UIArt::MoneyIcon(), _mineralsText);
    _storageRow = &AddAwayRow(window, "StorageRow", UIArt::ExperienceIcon(), _storageText);
    _recyclingRow = &AddAwayRow(window, "RecyclingRow", UIArt::RecycleIcon(), _recyclingText);
    _resourcesArea = &window.Add<Engine::Node>("ResourcesArea");
    _resourcesTitle =
        &UIBuilder::AddText(*_resourcesArea, "Title", "", {0, 0}, {WIDTH - 2 * MARGIN, SECTION_TITLE_HEIGHT},
                            28, UIArt::TEXT_MUTED, true);
    _resourcesArea->Add<Engine::Node>("Items");
    _keysArea = &window.Add<Engine::Node>("KeysArea");
    _keysTitle = &UIBuilder::AddText(*_keysArea, "Title", "", {0, 0},
                                     {WIDTH - 2 * MARGIN, SECTION_TITLE_HEIGHT}, 28, UIArt::TEXT_MUTED, true);
    auto& keys = _keysArea->Add<Engine::Node>("Items");
    // The index ties three lists together: these names, the RarityType values used for the icons,
    // and the counts array in FillKeys. A change of order or number in one has to be made in the
    // others.
    static constexpr const char* names[] = {"Common", "Rare", "Epic", "Mythical", "Legendary"};
    for (int i = 0; i < 5; ++i) {
        auto& row = keys.Add<Engine::Node>(std::string(names[i]) + "Row");
        row.Size = {UIOfflineIncomeDropItem::SIZE, UIOfflineIncomeDropItem::SIZE};
        UIBuilder::AddBox(row, "Slot", {0, 0}, row.Size, UIArt::INSET);
        auto& icon = row.Add<Engine::Image>("Icon");
        icon.SetSprite(UIArt::KeyIcon(static_cast<RarityType>(i)));
        icon.Size = {64, 64};
        icon.AnchoredPosition = {0, 14};
        _keyTexts.push_back(
            &UIBuilder::AddText(row, "Count", "", {0, -38}, {100, 32}, 26, UIArt::TEXT_LIGHT, true));
        _keyRows.push_back(&row);
    }
}

void UIOfflineIncomePanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    // Clearing first keeps a repeated Init from leaving two handlers on the take button.
    _clicks.Clear();
    _clicks.Add(UIPanelClose::OnClick(*_takeButton, *this, *_uiManager));
    if (_pending) {
        // The record is moved out and _pending emptied before opening, so it is opened only once.
        // This runs last because Open needs both manager pointers.
        const OfflineIncomeState state = *std::exchange(_pending, std::nullopt);
        Open(state);
    }
}

void UIOfflineIncomePanel::Show(const OfflineIncomeState& state) {
    // A later record handed over before Init replaces the waiting one.
    if (_uiManager == nullptr) {
        _pending = state;
        return;
    }
    Open(state);
}

void UIOfflineIncomePanel::ShowRecycling(const Recycling::CatchUp& recycling) {
    _recycling = recycling;
    if (IsOpened()) {
        Open(_shown); // the rows follow the latest report, also one that found nothing
        return;
    }
    // A waiting record needs nothing more here: Init will open it, and _recycling is already
    // stored for its row. A catch-up with no units does not open a closed panel.
    if (recycling.Units > 0 && !_pending) {
        // Nothing else was earned: the panel tells only what the recycler did.
        Show(OfflineIncomeState{});
    }
}

void UIOfflineIncomePanel::Open(const OfflineIncomeState& state) {
    UIPanelBase::Open();
    // When ShowRecycling refreshes an open panel, state is _shown itself, so _shown must not be
    // reset before the rows have been filled from it.
    _shown = state;
    const Localization::Localization& localization = _uiManager->GetLocalization();
    _title->SetText(localization.Translate("OfflineIncome/title"));
    _takeText->SetText(localization.Translate("OfflineIncome/take"));
    _experienceRow->SetActive(state.Experience > 0);
    _experienceText->SetText(Helpers::NumberToString::Convert(state.Experience) + " " +
                             localization.Translate("OfflineIncome/experience"));
    _mineralsRow->SetActive(state.Minerals > 0);
    _mineralsText->SetText(Helpers::NumberToString::Convert(state.Minerals) + " " +
                           localization.Translate("OfflineIncome/minerals"));
    FillResources(state);
    FillKeys(state);
    _resourcesTitle->SetText(localization.Translate("OfflineIncome/resources"));
    _keysTitle->SetText(localization.Translate("OfflineIncome/keys"));
    FillAwayWork(state);
    // A record with no cap is no income at all (recycling alone): there is no time away to tell.
    _infoText->SetActive(state.MaxOfflineTime > 0);
    // Without a mine the rate falls back to the default from the game data.
    _infoText->SetText(InfoText(localization, state,
                                _gameManager->Mining != nullptr
                                    ? OfflineIncome::IncomeMultiplier(*_gameManager->Mining)
                                    : _gameManager->GameData().DefaultOfflineIncomeMultiplier));
    Layout();
}

std::string UIOfflineIncomePanel::InfoText(const Localization::Localization& localization,
                                           const OfflineIncomeState& state, float incomeMultiplier) {
    const bool capped = state.OfflineTime >= state.MaxOfflineTime;
    // Rounds before the cast to int, which would cut the fraction off: a multiplier of 0.29 is
    // stored as a float slightly below that, so times 100 it would become 28 instead of 29.
    const double percent = std::nearbyint(static_cast<double>(incomeMultiplier) * 100.0);
    return Localization::Localization::Format(
        "{0} <color=#{1}>{2}/{3}{4}</color> {5} <color=#{6}>{7}%</color>",
        localization.Translate("OfflineIncome/time"), capped ? CAP_REACHED_COLOR : HIGHLIGHT_COLOR,
        CaveTexts::TwoDecimalsAtMost(state.OfflineTime / 60.0 / 60.0),
        CaveTexts::TwoDecimalsAtMost(state.MaxOfflineTime / 60.0 / 60.0),
        localization.Translate("OfflineIncome/hour"), localization.Translate("OfflineIncome/income"),
        HIGHLIGHT_COLOR, static_cast<int>(percent));
}

void UIOfflineIncomePanel::FillResources(const OfflineIncomeState& state) {
    Engine::Node& items = *_resourcesArea->Find("Items");
    // Items are pooled across openings. All are hidden first, so a shorter record does not show
    // leftovers of a longer one, and a new item is created only when the pool has run out.
    for (UIOfflineIncomeDropItem* item : _dropItems) {
        item->SetActive(false);
    }
    std::size_t used = 0;
    for (const ResourceItemState& resource : state.Resources) {
        const ResourceItemData* data = _gameManager->Content().FindResourceItem(resource.Id);
        // A resource whose id is not in the content is skipped without using up an item.
        if (data == nullptr) {
            continue;
        }
        if (used == _dropItems.size()) {
            _dropItems.push_back(&items.Add<UIOfflineIncomeDropItem>());
        }
        UIOfflineIncomeDropItem& item = *_dropItems[used++];
        item.SetActive(true);
        item.Set(UIArt::ItemIcon(*data), resource.Count);
    }
    _resourcesArea->SetActive(!state.Resources.empty());
}

void UIOfflineIncomePanel::FillAwayWork(const OfflineIncomeState& state) {
    const Localization::Localization& localization = _uiManager->GetLocalization();
    const int storage = _gameManager->Mining != nullptr && state.OfflineTime > 0
                            ? OfflineIncome::StorageExperience(*_gameManager->Mining, state.OfflineTime)
                            : 0;
    // The storage figure is a part of the experience, so it is shown only along with the
    // experience row.
    _storageRow->SetActive(storage > 0 && state.Experience > 0);
    _storageText->SetText(Localization::Localization::Format(localization.Translate("OfflineIncome/storage"),
                                                             Helpers::NumberToString::Convert(storage)));
    std::string recycled;
    if (_recycling.Units > 0) {
        recycled = Localization::Localization::Format(localization.Translate("OfflineIncome/recycled"),
                                                      Helpers::NumberToString::Convert(_recycling.Units));
        const struct {
            float amount;
            const char* term;
        } produced[] = {{_recycling.Minerals, "OfflineIncome/recycled_minerals"},
                        {_recycling.Experience, "OfflineIncome/recycled_experience"}};
        for (const auto& [amount, term] : produced) {
            // Amounts are fractional and rounded down, and those below 1 are left out so that no
            // line reports zero: 12.8 is shown as 12, 0.6 gives no line.
            if (amount >= 1) {
                recycled += "\n" + Localization::Localization::Format(
                                       localization.Translate(term),
                                       Helpers::NumberToString::Convert(std::floor(amount)));
            }
        }
    }
    // The text stays empty when the recycler finished no units, and that hides the row.
    _recyclingRow->SetActive(!recycled.empty());
    _recyclingText->SetText(recycled);
}

void UIOfflineIncomePanel::FillKeys(const OfflineIncomeState& state) {
    const int counts[] = {state.CommonKey, state.RareKey, state.EpicKey, state.MythicalKey,
                          state.LegendaryKey};
    // Reads counts by row index, so there must be no more key rows than counts.
    for (std::size_t i = 0; i < _keyRows.size(); ++i) {
        _keyRows[i]->SetActive(counts[i] > 0);
        _keyTexts[i]->SetText(std::to_string(counts[i]));
    }
    _keysArea->SetActive(state.KeyCount() > 0);
}

void UIOfflineIncomePanel::Layout() {
    const float itemSize = UIOfflineIncomeDropItem::SIZE;
    const float resourcesHeight =
        _resourcesArea->ActiveSelf()
            ? SECTION_TITLE_HEIGHT + GAP + LayoutGrid(*_resourcesArea->Find("Items"), itemSize, itemSize)
            : 0;
    const float keysHeight =
        _keysArea->ActiveSelf()
            ? SECTION_TITLE_HEIGHT + GAP + LayoutGrid(*_keysArea->Find("Items"), itemSize, itemSize)
            : 0;
    // The list order is the order on screen. The heights repeat those given when the nodes were
    // built, so a change to the title's 60 or the info text's 80 has to be made in both places.
    UIVerticalStack::Stack(static_cast<Engine::Image&>(Window()),
                           {{_title, 60},
                            {_infoText, 80},
                            {_experienceRow, ROW_HEIGHT},
                            {_mineralsRow, ROW_HEIGHT},
                            {_storageRow, AWAY_ROW_HEIGHT},
                            {_resourcesArea, resourcesHeight},
                            {_keysArea, keysHeight},
                            {_recyclingRow, AWAY_ROW_HEIGHT},
                            {_takeButton, BUTTON_HEIGHT}},
                           MARGIN, GAP);
    // Puts the title at the top of its area and the grid below it. With two rows of items the area
    // is 40 + 14 + 230 = 284 high: the title sits at 142 - 20 = 122 and the grid at -27, which
    // leaves its top edge at 88, exactly GAP under the title's lower edge at 102.
    for (Engine::Node* area : {_resourcesArea, _keysArea}) {
        const float areaHeight = area == _resourcesArea ? resourcesHeight : keysHeight;
        area->Size = {WIDTH - 2 * MARGIN, areaHeight};
        area->Find("Title")->AnchoredPosition = {0, areaHeight / 2 - SECTION_TITLE_HEIGHT / 2};
        area->Find("Items")->AnchoredPosition = {0, -(SECTION_TITLE_HEIGHT + GAP) / 2};
    }
}

} // namespace Brannok::UI
