/*
 * Carries the player's comfort choices between the preferences and the global settings that act on
 * them. The constructor reads and applies the stored values without writing; the setters apply a
 * change first and then pass it to Store, which saves and notifies. Full screen takes a detour:
 * its setter only switches the window, and the change handler does the storing. Since the targets
 * are global, two of these objects at once would overwrite each other's effect.
 */
#include "ui/comfort/ComfortSettings.h"

#include "platform/engine/DisplayMode.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Text.h"
#include "ui/MotionSettings.h"

namespace Brannok::UI {

namespace {

using Notation = Helpers::NumberToString::Notation;

// The constructor and destructor walk this list, so a new action must be added here and given a
// key in ConfirmationKey.
constexpr DestructiveAction ACTIONS[] = {DestructiveAction::DeleteItem, DestructiveAction::Sell,
                                         DestructiveAction::Rebirth};

// The stored integer when it is one of 0 .. count - 1, else the fallback (logged when a value was there).
int ReadChoice(const Engine::Prefs& prefs, const char* key, int count, int fallback) {
    if (!prefs.HasKey(key)) {
        return fallback;
    }
    const int value = prefs.GetInt(key, fallback);
    // Guards the casts to enums and the array lookup in TextScale: with three text sizes, a stored
    // 3 falls back instead of reading past the table.
    if (value < 0 || value >= count) {
        Engine::Log::Warning(std::string("The preference ") + key + " holds " + std::to_string(value) +
                             ", which is not a choice: using the default");
        return fallback;
    }
    return value;
}

// Switches are stored as 0 or 1. Any other number gives the fallback rather than counting as on.
bool ReadSwitch(const Engine::Prefs& prefs, const char* key, bool fallback) {
    return ReadChoice(prefs, key, 2, fallback ? 1 : 0) == 1;
}

} // namespace

const char* ComfortSettings::ConfirmationKey(DestructiveAction action) {
    switch (action) {
    case DestructiveAction::DeleteItem:
        return "comfort_confirm_delete_item";
    case DestructiveAction::Sell:
        return "comfort_confirm_sell";
    case DestructiveAction::Rebirth:
        return "comfort_confirm_rebirth";
    }
    return "";
}

float ComfortSettings::TextScale(TextSize size) {
    static constexpr float scales[TEXT_SIZE_COUNT] = {1.0f, 1.2f, 1.4f};
    // The step is the index, so Large (1) gives 1.2. The table must keep the order of the enum.
    return scales[static_cast<int>(size)];
}

ComfortSettings::ComfortSettings(Engine::Prefs& prefs) : _prefs(prefs) {
    _textSize = static_cast<TextSize>(ReadChoice(prefs, TEXT_SIZE_KEY, TEXT_SIZE_COUNT, 0));
    Engine::Text::SetSizeScale(TextScale(_textSize));
    MotionSettings::SetReduced(ReadSwitch(prefs, REDUCED_MOTION_KEY, false));
    for (DestructiveAction action : ACTIONS) {
        ConfirmationSettings::SetAsks(
            action, ReadSwitch(prefs, ConfirmationKey(action), ConfirmationSettings::AsksByDefault(action)));
    }
    Helpers::NumberToString::SetNotation(static_cast<Notation>(ReadChoice(prefs, NOTATION_KEY, 2, 0)));
    // Without a window the stored choice is neither read nor changed. The restore comes before the
    // subscription below, so it does not write the preference back or raise onChanged.
    if (CanSwitchFullscreen() && ReadSwitch(prefs, FULLSCREEN_KEY, false)) {
        Engine::DisplayMode::SetFullscreen(true);
    }
    // F11 switches without this object; the preference follows every switch.
    _displayMode =
        Engine::DisplayMode::OnChanged([this](bool fullscreen) { Store(FULLSCREEN_KEY, fullscreen); });
}

// The preferences are not touched, so the player's choices return with the next object. The window
// keeps its current mode.
ComfortSettings::~ComfortSettings() {
    Engine::Text::SetSizeScale(1.0f);
    MotionSettings::SetReduced(false);
    for (DestructiveAction action : ACTIONS) {
        ConfirmationSettings::SetAsks(action, ConfirmationSettings::AsksByDefault(action));
    }
    Helpers::NumberToString::SetNotation(Notation::Suffixes);
}

// The new scale is in force before Store raises onChanged, so listeners that measure or redraw
// texts see the new size. The other setters keep this order.
void ComfortSettings::SetTextSize(TextSize size) {
    _textSize = size;
    Engine::Text::SetSizeScale(TextScale(size));
    Store(TEXT_SIZE_KEY, static_cast<int>(size));
}

bool ComfortSettings::ReducedMotion() const {
    return MotionSettings::Reduced();
}

void ComfortSettings::SetReducedMotion(bool reduced) {
    MotionSettings::SetReduced(reduced);
    Store(REDUCED_MOTION_KEY, reduced);
}

bool ComfortSettings::Asks(DestructiveAction action) const {
    return ConfirmationSettings::Asks(action);
}

void ComfortSettings::SetAsks(DestructiveAction action, bool asks) {
    ConfirmationSettings::SetAsks(action, asks);
    Store(ConfirmationKey(action), asks);
}

Notation ComfortSettings::NumberNotation() const {
    return Helpers::NumberToString::CurrentNotation();
}

void ComfortSettings::SetNumberNotation(Notation notation) {
    Helpers::NumberToString::SetNotation(notation);
    Store(NOTATION_KEY, static_cast<int>(notation));
}

bool ComfortSettings::CanSwitchFullscreen() {
    return Engine::DisplayMode::HasWindow();
}

bool ComfortSettings::Fullscreen() {
    return Engine::DisplayMode::IsFullscreen();
}

void ComfortSettings::SetFullscreen(bool fullscreen) {
    // The change handler stores it.
    Engine::DisplayMode::SetFullscreen(fullscreen);
}

// Saves before notifying, so the value is already written when listeners run. It does not compare
// with the old value: setting the same choice again also saves and notifies.
void ComfortSettings::Store(const char* key, int value) {
    _prefs.SetInt(key, value);
    _prefs.Save();
    onChanged.Raise();
}

} // namespace Brannok::UI
