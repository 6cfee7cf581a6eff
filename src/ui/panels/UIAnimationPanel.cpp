#include "ui/panels/UIAnimationPanel.h"

#include "platform/engine/Button.h"

namespace Brannok::UI {

UIAnimationPanel::UIAnimationPanel(std::string name) : UIPanelBase(std::move(name)) {
    Backdrop().SetColor({0, 0, 0, 0});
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

void UIAnimationPanel::Finish() {
    auto done = std::move(_onCompleted);
    _onCompleted = nullptr;
    Hide();
    if (done) {
        done();
    }
}

} // namespace Brannok::UI
