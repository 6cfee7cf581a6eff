/*
 * Keeps an index into the list of language codes, moves it on a click and passes the chosen code
 * to the localization. Both buttons end in Select, which redraws the row and then raises the event
 * that makes other controls translate again.
 */
#include "ui/settings/UILanguageSelectionTab.h"

#include <algorithm>

#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"

namespace Brannok::UI {

UILanguageSelectionTab::UILanguageSelectionTab() : UISelectionRow("LanguageSelectionTab") {}

void UILanguageSelectionTab::Init(Localization::Localization& localization) {
    _localization = &localization;
    _allLanguages.clear();
    for (const Localization::LanguageInfo& language : localization.Languages()) {
        _allLanguages.push_back(language.code);
    }
    const auto current =
        std::find(_allLanguages.begin(), _allLanguages.end(), localization.CurrentLanguage());
    _currentLanguageIndex =
        current == _allLanguages.end() ? 0 : static_cast<int>(current - _allLanguages.begin());
    // Dropping the old subscriptions keeps a repeated Init from making one click step twice.
    _clicks.Clear();
    _clicks.Add(NextButton().onClick.Subscribe([this] { Next(); }));
    _clicks.Add(PreviousButton().onClick.Subscribe([this] { Previous(); }));
    Refresh();
}

void UILanguageSelectionTab::Next() {
    Select(_currentLanguageIndex + 1 >= static_cast<int>(_allLanguages.size()) ? 0
                                                                               : _currentLanguageIndex + 1);
}

void UILanguageSelectionTab::Previous() {
    // With 3 languages, index 0 wraps to 2. An empty list gives -1 here, which Select turns away
    // before indexing.
    Select(_currentLanguageIndex - 1 < 0 ? static_cast<int>(_allLanguages.size()) - 1
                                         : _currentLanguageIndex - 1);
}

void UILanguageSelectionTab::Select(int index) {
    if (_allLanguages.empty()) {
        return;
    }
    _currentLanguageIndex = index;
    _localization->SetCurrentLanguage(_allLanguages[static_cast<std::size_t>(index)]);
    Refresh();
    // Raised last, so that listeners already translate with the new language. Refresh itself must
    // not raise it, as the settings panel calls Refresh from its handler.
    onLanguageChanged.Raise();
}

void UILanguageSelectionTab::Refresh() {
    if (_localization == nullptr) {
        return;
    }
    Label().SetText(_localization->Translate("Settings/language"));
    // The name is looked up by the index found among the codes, so both lists must keep the same
    // order after Init.
    const auto& languages = _localization->Languages();
    const auto index = static_cast<std::size_t>(_currentLanguageIndex);
    Value().SetText(index < languages.size() ? languages[index].name : "");
}

} // namespace Brannok::UI
