#pragma once

#include <string>

#include "core/GraphicsQuality.h"
#include "core/PlayerState.h"
#include "core/RecordJson.h"

namespace Brannok {

// The root of the saved tree: device-wide settings and flags, and the player's progress.
struct GameState {
    // Haptic feedback on.
    bool VibrationIsOn = true;
    // Sound effects on.
    bool SoundsIsOn = true;
    // Chests open without the opening animation.
    bool QuickOpeningIsOn = false;
    // The player has finished the review flow.
    bool IsRated = false;
    // Application version whose updates panel the player has closed.
    std::string ViewedVersionUpdate;
    // Chosen visual quality.
    Brannok::GraphicsQuality GraphicsQuality = Brannok::GraphicsQuality::High;
    // The player's progress.
    Brannok::PlayerState PlayerState;

    // The record's name in error messages.
    static constexpr const char* RECORD_NAME = "GameState";
    // Visits every saved field with its key, in saved order.
    template <class Self, class Visit> static void Fields(Self& self, Visit&& visit) {
        visit("VibrationIsOn", self.VibrationIsOn);
        visit("SoundsIsOn", self.SoundsIsOn);
        visit("QuickOpeningIsOn", self.QuickOpeningIsOn);
        visit("IsRated", self.IsRated);
        visit("ViewedVersionUpdate", self.ViewedVersionUpdate);
        visit("GraphicsQuality", EnumField{self.GraphicsQuality, 2});
        visit("PlayerState", self.PlayerState);
    }

    // The saved object (or its plain view), fields in declared order.
    Json ToJson(JsonForm form = JsonForm::Saved) const;
    // Reads the saved object; throws std::invalid_argument when the text is not a state of this shape.
    static GameState FromJson(const Json& j);
    // Field-for-field equality of the plain values.
    bool operator==(const GameState&) const = default;
};

} // namespace Brannok
