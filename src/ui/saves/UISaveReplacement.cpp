/*
 * Asks the player before another save replaces the game and reports the outcome in the shared
 * message box. Ask packs the given replacement into the box's accept callback, so nothing is
 * replaced until the player agrees. Success leads to Replaced, which closes the save and settings
 * panels; failure leaves them as they are and shows a reason. Refuse serves texts that do not get
 * as far as the question.
 */
#include "ui/saves/UISaveReplacement.h"

#include "core/AntiCheatManager.h"
#include "core/GameManager.h"
#include "platform/engine/Log.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/panels/UIInfoPanel.h"
#include "ui/saves/SaveTexts.h"
#include "ui/saves/UIBackupsPanel.h"
#include "ui/saves/UISaveFilesPanel.h"
#include "ui/saves/UISavePanel.h"
#include "ui/settings/UISettingsPanel.h"

namespace Brannok::UI {

namespace {

// Closes a panel of the class when it is open.
template <class T> void CloseIfOpen(const UIManager& uiManager) {
    // A null panel is treated like a closed one.
    if (T* panel = uiManager.Panel<T>(); panel != nullptr && panel->IsOpened()) {
        panel->Close();
    }
}

void Replaced(UIManager& uiManager) {
    CloseIfOpen<UISaveFilesPanel>(uiManager);
    CloseIfOpen<UIBackupsPanel>(uiManager);
    CloseIfOpen<UISavePanel>(uiManager);
    CloseIfOpen<UISettingsPanel>(uiManager);
    uiManager.InfoPanel().Open("save_replaced", "", "close", {}, {});
}

} // namespace

void UISaveReplacement::Ask(UIManager& uiManager, GameManager& gameManager, const std::string& questionKey,
                            const SavePreview& preview, Replace replace) {
    // The callback runs after this call has returned, so it owns `replace` but holds references to
    // the two managers, which must still exist when the player answers.
    auto accept = [&uiManager, &gameManager, replace = std::move(replace)] {
        std::string error;
        if (replace(error)) {
            Replaced(uiManager);
            return;
        }
        Engine::Log::Warning("The save was not replaced: " + error);
        const bool cheat = gameManager.Services().antiCheat.IsDetected();
        const std::string reason = uiManager.GetLocalization().Translate(
            cheat ? "Saves/problem_cheat_detected" : "Saves/problem_not_written");
        uiManager.InfoPanel().Open("save_not_replaced", "", "close", {}, {}, {reason});
    };
    uiManager.InfoPanel().Open(questionKey, "replace", "cancel", std::move(accept), {},
                               SaveTexts::PreviewArgs(uiManager.GetLocalization(), preview));
}

void UISaveReplacement::Refuse(UIManager& uiManager, const std::string& reasonTerm) {
    uiManager.InfoPanel().Open("import_refused", "", "close", {}, {},
                               {uiManager.GetLocalization().Translate(reasonTerm)});
}

} // namespace Brannok::UI
