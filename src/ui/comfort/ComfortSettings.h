#pragma once

#include "core/helpers/NumberToString.h"
#include "platform/engine/Event.h"
#include "ui/comfort/ConfirmationSettings.h"

namespace Engine {
class Prefs;
}

namespace Brannok::UI {

// The player's text size: three steps.
enum class TextSize : int {
    Normal = 0,
    Large = 1,
    Largest = 2,
};

// The comfort settings of this installation, kept in the device-wide preferences: text size, reduced
// motion, the questions before destructive actions, the number notation and full screen. Reading them at
// construction applies them where they act (Engine::Text's size scale, MotionSettings, ConfirmationSettings,
// NumberToString, Engine::DisplayMode); each change applies at once and is written to the preferences.
// A stored value out of its range reads as the default. Destroying the object puts every default back.
class ComfortSettings {
public:
    // Number of text size steps.
    static constexpr int TEXT_SIZE_COUNT = 3;
    // Preference keys.
    static constexpr const char* TEXT_SIZE_KEY = "comfort_text_size";
    static constexpr const char* REDUCED_MOTION_KEY = "comfort_reduced_motion";
    static constexpr const char* NOTATION_KEY = "comfort_number_notation";
    static constexpr const char* FULLSCREEN_KEY = "comfort_fullscreen";
    // The key of the question before an action ("comfort_confirm_delete_item" ...).
    static const char* ConfirmationKey(DestructiveAction action);

    // How many times its font size a text is drawn at most at a step: 1, 1.2 and 1.4.
    static float TextScale(TextSize size);

    // Reads the settings from the preferences (which must outlive this) and applies them; full screen is
    // applied when a window is registered, and a switch by F11 is remembered.
    explicit ComfortSettings(Engine::Prefs& prefs);
    // Puts every default back where the settings act.
    ~ComfortSettings();
    ComfortSettings(const ComfortSettings&) = delete;
    ComfortSettings& operator=(const ComfortSettings&) = delete;

    // The text size step.
    TextSize GetTextSize() const { return _textSize; }
    // Sets the text size step.
    void SetTextSize(TextSize size);
    // True with reduced motion.
    bool ReducedMotion() const;
    // Turns reduced motion on or off.
    void SetReducedMotion(bool reduced);
    // True when the game asks before the action.
    bool Asks(DestructiveAction action) const;
    // Sets whether the game asks before the action.
    void SetAsks(DestructiveAction action, bool asks);
    // The number notation.
    Helpers::NumberToString::Notation NumberNotation() const;
    // Sets the number notation.
    void SetNumberNotation(Helpers::NumberToString::Notation notation);
    // True when a window can be switched to full screen.
    static bool CanSwitchFullscreen();
    // True while the window fills the screen.
    static bool Fullscreen();
    // Switches the window to full screen or back, and remembers it.
    void SetFullscreen(bool fullscreen);

    // Raised after any setting changed (views that show numbers or texts refresh).
    Engine::Event<> onChanged;

private:
    // Stores an integer preference, writes the preferences and raises onChanged.
    void Store(const char* key, int value);

    Engine::Prefs& _prefs;
    TextSize _textSize = TextSize::Normal;
    Engine::Subscription _displayMode;
};

} // namespace Brannok::UI
