/*
 * Turns a save failure, whether announced by the event or already recorded, into one info panel
 * message. Both routes end in Tell, whose flag lets the first through and drops the rest.
 */
#include "ui/widgets/UISaveFailedNotice.h"

#include "core/GameManager.h"
#include "ui/UIManager.h"
#include "ui/panels/UIInfoPanel.h"

namespace Brannok::UI {

namespace {

constexpr const char* CLOSE_KEY = "close";

} // namespace

UISaveFailedNotice& UISaveFailedNotice::Add(UIManager& uiManager, GameManager& gameManager) {
    auto& notice = uiManager.Add<UISaveFailedNotice>(uiManager);
    notice.Bind(gameManager);
    return notice;
}

UISaveFailedNotice::UISaveFailedNotice(UIManager& uiManager) : Engine::Node(NAME), _uiManager(uiManager) {}

void UISaveFailedNotice::Bind(GameManager& gameManager) {
    // Subscribing comes first so that Tell can drop the subscription when a recorded failure is
    // told at once; in the other order it would stay live.
    _saveFailed = gameManager.onSaveFailed.Subscribe([this](const std::string& reason) { Tell(reason); });
    if (!gameManager.SaveFailure().empty()) {
        Tell(gameManager.SaveFailure());
    }
}

void UISaveFailedNotice::Tell(const std::string& reason) {
    if (_told) {
        return;
    }
    _told = true;
    _saveFailed.Reset();
    _uiManager.InfoPanel().Open(MESSAGE_KEY, "", CLOSE_KEY, {}, {}, {reason});
}

} // namespace Brannok::UI
