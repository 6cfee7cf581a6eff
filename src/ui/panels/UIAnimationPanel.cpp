/*
 * Runs a timed sequence on a panel and hands control back through one stored action. Play stores
 * the action, opens the panel and starts the sequence. Finish, which Close also uses, and OnHidden
 * both empty the shared field before running the action, so the one that comes second finds
 * nothing to run.
 */
#include "ui/panels/UIAnimationPanel.h"

#include "core/GameManager.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Button.h"
#include "ui/UIManager.h"
#include "ui/effects/UIFeedback.h"

namespace Brannok::UI {

UIAnimationPanel::UIAnimationPanel(std::string name, Device::DeviceServices* device)
    : UIPanelBase(std::move(name)), _device(device) {
    Backdrop().SetColor({0, 0, 0, 0});
}

void UIAnimationPanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
}

void UIAnimationPanel::Close() {
    Finish();
}

void UIAnimationPanel::OnHidden() {
    UIPanelBase::OnHidden();
    if (_onCompleted) {
        auto done = std::move(_onCompleted);
        _onCompleted = nullptr;
        done();
    }
}

void UIAnimationPanel::Play(Engine::Task sequence, std::function<void()> onCompleted) {
    _onCompleted = std::move(onCompleted);
    Open();
    StartTask(std::move(sequence));
}

void UIAnimationPanel::PlaySound(const std::string& clip) {
    if (_gameManager != nullptr && _gameManager->GameState().SoundsIsOn && !clip.empty()) {
        _uiManager->Feedback().PlaySound(clip);
    }
}

void UIAnimationPanel::Vibrate(int milliseconds) {
    if (_device != nullptr && _gameManager != nullptr && _gameManager->GameState().VibrationIsOn) {
        _device->Vibrate(milliseconds);
    }
}

void UIAnimationPanel::Finish() {
    // Taken before Hide, so that if hiding leads to OnHidden the action is not run there but
    // below, once the panel is hidden.
    auto done = std::move(_onCompleted);
    _onCompleted = nullptr;
    Hide();
    if (done) {
        done();
    }
}

} // namespace Brannok::UI
