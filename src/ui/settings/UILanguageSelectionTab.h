#pragma once

#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "ui/settings/UISelectionRow.h"

namespace Localization {
class Localization;
}

namespace Brannok::UI {

// The language row of the settings: "<" and ">" cycle through every loaded language (wrapping at both
// ends) and make it the current one, which the localisation keeps in the preferences.
class UILanguageSelectionTab : public UISelectionRow {
public:
    // Builds the row.
    UILanguageSelectionTab();

    // Takes the list of languages and finds the current one in it (0 when absent); wires the buttons.
    void Init(Localization::Localization& localization);
    // Makes the next language current (the first after the last).
    void Next();
    // Makes the previous language current (the last before the first).
    void Previous();
    // Shows the label and the current language's own name.
    void Refresh();

    // Index of the current language in the list.
    int CurrentLanguageIndex() const { return _currentLanguageIndex; }
    // Raised after the current language changed.
    Engine::Event<> onLanguageChanged;

private:
    void Select(int index);

    Localization::Localization* _localization = nullptr;
    std::vector<std::string> _allLanguages; // language codes, as the localisation lists them
    int _currentLanguageIndex = 0;
};

} // namespace Brannok::UI
