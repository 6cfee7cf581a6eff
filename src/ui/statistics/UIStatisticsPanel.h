#pragma once

#include <memory>
#include <string>

#include "ui/panels/UITitledPanel.h"

namespace Engine {
class ScrollView;
}

namespace Brannok {
class LifetimeRecords;
}

namespace Brannok::UI {

// The player's statistics, opened from the settings: play time, when the save was started, rebirths,
// money and experience earned, every lifetime counter of the save, and per opened cave the blocks
// destroyed and the best depth, with numbers in the game's notation. It owns the LifetimeRecords that
// count what the save itself does not record, so they count from the start of the scene; a note says since
// when they count when that is not the save's start. Filled when it opens and each second while shown.
class UIStatisticsPanel : public UITitledPanel {
public:
    // Name of the panel node.
    static constexpr const char* NAME = "StatisticsPanel";

    // Builds the hidden panel and starts counting the game manager's lifetime records (kept in its local
    // store); the manager must outlive the panel.
    explicit UIStatisticsPanel(GameManager& gameManager);
    ~UIStatisticsPanel() override;

    // Opens with the numbers as they are now.
    void Open() override;
    // Refreshes the numbers each second while shown.
    void Update(float dt) override;

    // The lifetime records the panel shows.
    const LifetimeRecords& Records() const { return *_records; }
    // The value shown in the row of that name: a counter's ("blocks_destroyed", "money_earned" ...) or a
    // cave's ("cave_C001"); empty when there is no such row.
    std::string ValueOf(const std::string& row) const;

private:
    // Rebuilds every row.
    void Fill();
    void AddSection(const std::string& term);
    void AddRow(const std::string& name, const std::string& label, const std::string& value);
    // A counter's row, named after the last part of its term.
    void AddCount(const std::string& term, double value);
    void AddNote(const std::string& text);

    std::unique_ptr<LifetimeRecords> _records;
    Engine::ScrollView* _list = nullptr;
    float _y = 0;
    float _sinceRefresh = 0;
};

} // namespace Brannok::UI
