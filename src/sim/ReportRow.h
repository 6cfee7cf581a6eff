#pragma once

namespace Brannok {

// The simulated player's standing at one minute of game time: one line of the report.
struct ReportRow {
    int minute = 0;          // minutes of game time since the start
    int money = 0;           // money held
    int experience = 0;      // experience held
    int level = 0;           // player level (caves opened in this run)
    int cave = 0;            // number of the cave being mined (1 for "C001")
    int damageLevel = 0;     // pickaxe speed level
    int wealthLevel = 0;     // pickaxe wealth level
    int experienceLevel = 0; // pickaxe experience level
    int autoClickLevel = 0;  // pickaxe auto-click level
    int rebirths = 0;        // rebirths done
    int storageLevel = 0;    // storage level
    bool playing = false;    // the game was open during the minute

    bool operator==(const ReportRow&) const = default;
};

} // namespace Brannok
