/*
 * Shows a scrolling list of labelled values taken from the player state and the lifetime records.
 * Fill discards the whole list and builds it again, on opening and about once a second while the
 * panel is open, so no row has to be updated in place. Sections, rows and the note all go through
 * AddLine, and _y carries the height used so far from one line to the next, so the order of the
 * calls is the order on screen. ValueOf reads a shown value back by its row's node name.
 */
#include "ui/statistics/UIStatisticsPanel.h"

#include <algorithm>

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "core/LifetimeRecords.h"
#include "core/helpers/NumberToString.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/caves/CaveTexts.h"
#include "ui/saves/SaveTexts.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 WINDOW_SIZE{640, 1100};
constexpr float LIST_WIDTH = 580;
// A row holds two lines of its font size, for long labels and a start date with its time.
constexpr float ROW_HEIGHT = 68;
constexpr float SECTION_HEIGHT = 66;
constexpr float NOTE_HEIGHT = 110;
constexpr float LABEL_WIDTH = 320;
constexpr float VALUE_WIDTH = 240;
constexpr float FONT_SIZE = 26;
// Seconds between rebuilds of the open list.
constexpr float REFRESH_SECONDS = 1;

// The part of a term after its last "/" ("Statistics/blocks_destroyed" -> "blocks_destroyed").
std::string LastPart(const std::string& term) {
    // Without a "/" rfind gives npos, and npos + 1 wraps to 0, so the whole term is returned.
    return term.substr(term.rfind('/') + 1);
}

// Places a node of the height at the top of the list content, below what is there.
Engine::Node& AddLine(Engine::Node& content, const std::string& name, float height, float& y) {
    auto& line = content.Add<Engine::Node>(name);
    line.AnchorMin = line.AnchorMax = {0.5f, 1};
    line.Pivot = {0.5f, 1};
    line.Size = {LIST_WIDTH, height};
    // The line hangs from the top of the content, so y counts downwards and is negated. A section
    // of 66 followed by a row of 68 puts them at 0 and -66 and leaves y and the content height at
    // 134.
    line.AnchoredPosition = {0, -y};
    y += height;
    content.Size.y = y;
    return line;
}

} // namespace

UIStatisticsPanel::UIStatisticsPanel(GameManager& gameManager)
    : UITitledPanel(NAME, WINDOW_SIZE, "Statistics/title"),
      _records(std::make_unique<LifetimeRecords>(gameManager, gameManager.Services().prefs)) {
    _list = &Window().Add<Engine::ScrollView>("List");
    _list->Size = {LIST_WIDTH + 20, WINDOW_SIZE.y - 150};
    _list->AnchoredPosition = {0, -45};
}

// Destroying the unique_ptr in _records needs the complete LifetimeRecords type, which is included
// here.
UIStatisticsPanel::~UIStatisticsPanel() = default;

void UIStatisticsPanel::Open() {
    UITitledPanel::Open();
    // Filled at once, so the panel does not open with values from its last use. Only opening
    // scrolls to the top; the timed refill in Update makes no such call, as it would pull the
    // reader back every second.
    Fill();
    _list->SetVerticalNormalizedPosition(1);
}

void UIStatisticsPanel::Update(float dt) {
    UITitledPanel::Update(dt);
    // Time also adds up while the panel is closed, but nothing is rebuilt then. Fill sets the
    // counter to zero, so the first timed rebuild comes a full second after opening.
    _sinceRefresh += dt;
    if (_sinceRefresh >= REFRESH_SECONDS && IsOpened()) {
        Fill();
    }
}

// Takes the node name given to AddRow, such as "blocks_destroyed" or "cave_" with the cave's id. A
// name that is not in the list gives an empty string. The cast relies on AddRow making "Value" a
// text.
std::string UIStatisticsPanel::ValueOf(const std::string& row) const {
    const Engine::Node* line = _list->Content().Find(row);
    const Engine::Node* value = line != nullptr ? line->Find("Value") : nullptr;
    return value != nullptr ? static_cast<const Engine::Text*>(value)->GetText() : "";
}

void UIStatisticsPanel::Fill() {
    _sinceRefresh = 0;
    // The children and _y have to be reset together: with the old _y the new lines would start
    // below the space of the removed ones. Without a game state the list stays empty.
    _list->Content().ClearChildren();
    _y = 0;
    if (_gameManager == nullptr || !_gameManager->HasGameState()) {
        return;
    }
    const Localization::Localization& localization = _uiManager->GetLocalization();
    const PlayerState& player = _gameManager->GameState().PlayerState;
    const PlayerStatsState& stats = player.Stats;
    // Taken once per fill, so all lifetime values in the list come from the same record.
    const LifetimeRecords::Record record = _records->Current();

    AddSection("Statistics/section_game");
    AddRow("play_time", Translate("Statistics/play_time"),
           SaveTexts::PlayTime(localization, player.PlaytimeSeconds));
    // A start time of 0 or less counts as unknown and shows the "not recorded" text instead of a
    // date.
    AddRow("started", Translate("Statistics/started"),
           record.StartedTimestamp > 0 ? SaveTexts::DateTime(record.StartedTimestamp)
                                       : Translate("Statistics/not_recorded"));
    AddCount("Statistics/rebirths", stats.RebirthCount);
    AddCount("Statistics/money_earned", static_cast<double>(record.MoneyEarned));
    AddCount("Statistics/experience_earned", static_cast<double>(record.ExperienceEarned));

    AddSection("Statistics/section_mining");
    AddCount("Statistics/blocks_destroyed", stats.BlockDestroyed);
    AddCount("Statistics/click_count", stats.ClickCount);
    AddCount("Statistics/use_dynamite", stats.UseDynamiteCount);

    AddSection("Statistics/section_caves");
    for (const CaveState& cave : player.CaveStates) {
        // A saved cave that the content does not know has no name to show, so it gets no row.
        const CaveData* data = _gameManager->Content().FindCave(cave.Id);
        if (data == nullptr) {
            continue;
        }
        // The deeper of the two is shown, so the row never reports less than the present depth: a
        // stored maximum of 40 with a current depth of 43 gives 43.
        const int bestDepth = std::max(cave.MaxDepth, cave.CurrentDepth);
        AddRow("cave_" + cave.Id, CaveTexts::Name(localization, *data),
               Localization::Localization::Format(
                   Translate("Statistics/cave_value"),
                   Helpers::NumberToString::Convert(static_cast<double>(record.BlocksIn(cave.Id))),
                   Helpers::NumberToString::Convert(bestDepth)));
    }

    AddSection("Statistics/section_items");
    // Each term serves as the translation key and, by its last part, as the row name, so those
    // last parts must differ from one another and from the other row names for ValueOf to find the
    // right row. The table's order is the order on screen.
    const struct {
        const char* term;
        int value;
    } counters[] = {
        {"Statistics/recycle_items", stats.RecycleItemsCount},
        {"Statistics/placed_to_storage", stats.PlacedItemsToStorage},
        {"Statistics/chests_opened", stats.ChestOpenedCount},
        {"Statistics/exchanged_keys", stats.ExchangedKeyCount},
        {"Statistics/combine_runes", stats.CombineRuneCount},
        {"Statistics/break_runes", stats.BreakRuneCount},
        {"Statistics/use_boosters", stats.UseBoostersCount},
        {"Statistics/sell_items", stats.SellItemsCount},
        {"Statistics/delete_items", stats.DeleteItemsCount},
        {"Statistics/buy_in_shop", stats.BuyItemsInGameShop},
        {"Statistics/shop_refreshes", stats.GameShopUpdateItemsCount},
        {"Statistics/completed_tasks", stats.CompletedTasks},
    };
    for (const auto& [term, value] : counters) {
        AddCount(term, value);
    }
    // Added last, so it stands below all the values it qualifies, and only when the records do not
    // cover the whole life of the save.
    if (!_records->CountsWholeLife()) {
        AddNote(Localization::Localization::Format(Translate("Statistics/counted_since"),
                                                   SaveTexts::DateTime(record.CountingSince)));
    }
}

void UIStatisticsPanel::AddSection(const std::string& term) {
    Engine::Node& line = AddLine(_list->Content(), LastPart(term), SECTION_HEIGHT, _y);
    Engine::Text& title = UIBuilder::AddText(line, "Title", Translate(term), {0, -6},
                                             {LIST_WIDTH, SECTION_HEIGHT - 12}, 30, UIArt::GOLD, true);
    title.SetAlignment(Engine::TextAlign::Left);
}

// The label is set against the left side and the value against the right, each 14 inside the row's
// edge: the label's centre is -(580 - 320) / 2 + 14 = -116, the value's (580 - 240) / 2 - 14 =
// 156. The background is 6 lower than the row, which leaves a gap between neighbours.
void UIStatisticsPanel::AddRow(const std::string& name, const std::string& label, const std::string& value) {
    Engine::Node& line = AddLine(_list->Content(), name, ROW_HEIGHT, _y);
    UIBuilder::AddBox(line, "Background", {0, 0}, {LIST_WIDTH, ROW_HEIGHT - 6}, UIArt::INSET);
    Engine::Text& labelText =
        UIBuilder::AddText(line, "Label", label, {-(LIST_WIDTH - LABEL_WIDTH) / 2 + 14, 0},
                           {LABEL_WIDTH, ROW_HEIGHT - 6}, FONT_SIZE, UIArt::TEXT_LIGHT);
    labelText.SetAlignment(Engine::TextAlign::Left);
    Engine::Text& valueText =
        UIBuilder::AddText(line, "Value", value, {(LIST_WIDTH - VALUE_WIDTH) / 2 - 14, 0},
                           {VALUE_WIDTH, ROW_HEIGHT - 6}, FONT_SIZE, UIArt::GOLD, true);
    valueText.SetAlignment(Engine::TextAlign::Right);
}

// One term gives both name and label: "Statistics/click_count" makes a row named "click_count"
// with the translated term as its label.
void UIStatisticsPanel::AddCount(const std::string& term, double value) {
    AddRow(LastPart(term), Translate(term), Helpers::NumberToString::Convert(value));
}

void UIStatisticsPanel::AddNote(const std::string& text) {
    // The line has no "Value" child, so ValueOf("note") returns an empty string.
    Engine::Node& line = AddLine(_list->Content(), "note", NOTE_HEIGHT, _y);
    UIBuilder::AddText(line, "Text", text, {0, 0}, {LIST_WIDTH, NOTE_HEIGHT - 10}, 24, UIArt::TEXT_MUTED);
}

} // namespace Brannok::UI
