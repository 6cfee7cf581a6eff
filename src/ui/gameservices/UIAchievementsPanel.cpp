/*
 * Rebuilds the achievement rows from two sources each time the texts are refreshed: the ids
 * supplied by the definitions callback and the progress stored in the profile. Defined ids come
 * first, with zero progress where the profile has no entry, and profile entries with other ids
 * follow. Both passes end in the same row builder.
 */
#include "ui/gameservices/UIAchievementsPanel.h"

#include <algorithm>
#include <cmath>

#include "platform/localization/Localization.h"
#include "platform/sdk/LocalGameServices.h"
#include "ui/UIManager.h"

namespace Brannok::UI {

UIAchievementsPanel::UIAchievementsPanel(const Sdk::LocalGameServices& profile, Definitions definitions)
    : UIListPanel("AchievementsPanel", {640, 1000}, "Achievements/title", "Achievements/empty"),
      _profile(profile), _definitions(std::move(definitions)) {}

void UIAchievementsPanel::RefreshTexts() {
    UIListPanel::RefreshTexts();
    // Old rows go first, or each refresh would add the whole list again.
    ClearRows();
    const std::vector<Sdk::LocalGameServices::Achievement> progress = _profile.Achievements();
    auto find = [&progress](const std::string& id) {
        return std::find_if(progress.begin(), progress.end(),
                            [&id](const Sdk::LocalGameServices::Achievement& a) { return a.id == id; });
    };
    // Calling an empty std::function throws, so a missing callback counts as an empty list and
    // only the profile's entries are shown.
    const std::vector<std::string> defined = _definitions ? _definitions() : std::vector<std::string>{};
    for (const std::string& id : defined) {
        const auto entry = find(id);
        // Zero progress makes the row a locked one, so the zero time is never shown as a date.
        entry == progress.end() ? AddAchievement(id, 0, 0)
                                : AddAchievement(id, entry->percent, entry->unlockedAt);
    }
    for (const Sdk::LocalGameServices::Achievement& entry : progress) {
        if (std::find(defined.begin(), defined.end(), entry.id) == defined.end()) {
            AddAchievement(entry.id, entry.percent, entry.unlockedAt);
        }
    }
}

void UIAchievementsPanel::AddAchievement(const std::string& id, double percent, long long unlockedAt) {
    const bool unlocked = percent >= 100.0;
    // Progress is rounded down, so 99.6 shows as 99 and a locked achievement never claims 100.
    const std::string detail =
        unlocked
            ? Localization::Localization::Format(Translate("Achievements/unlocked"), DateText(unlockedAt))
            : Localization::Localization::Format(Translate("Achievements/locked"),
                                                 static_cast<int>(std::floor(percent)));
    // An achievement without its name term (defined elsewhere, not yet translated) shows its id.
    const std::string term = "Achievements/" + id;
    AddRow(_uiManager != nullptr && _uiManager->GetLocalization().HasTerm(term) ? Translate(term) : id,
           detail, unlocked);
}

} // namespace Brannok::UI
