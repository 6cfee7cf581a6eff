#pragma once

#include <string>

#include "platform/tween/Tweener.h"
#include "ui/widgets/UIElement.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Brannok::UI {

// Base of every pop-up panel: a full-canvas node with its own CanvasGroup. Open fades it in, Close plays
// the "Close" animation (a short shrink of the window that ends in Hide) while fading out and taking
// input away. IsOpened follows whether the panel is shown. Panels add their content under Window()
// (built by BuildWindow) over a dimmed Backdrop() that swallows clicks meant for what lies below.
class UIPanelBase : public UIElement {
public:
    // Seconds Open fades in.
    static constexpr float OPEN_FADE_TIME = 0.1f;
    // Seconds Close fades out (and the close animation lasts).
    static constexpr float CLOSE_FADE_TIME = 0.2f;

    // Creates a hidden panel stretched over its parent, with a backdrop and the default "Close" animation.
    explicit UIPanelBase(std::string name);

    // Deactivates the panel; the close animation calls it when it ends.
    virtual void Hide();
    // Activates the panel on top of the other panels, interactive, fading from 0 to 1.
    virtual void Open();
    // Plays the "Close" animation, takes input away and fades to 0.
    virtual void Close();
    // Marks the panel opened; subclasses that override call the base first.
    void OnShown() override;
    // Marks the panel closed and stops its fade; subclasses that override call the base first.
    void OnHidden() override;

    // True while the panel is shown.
    bool IsOpened() const { return _isOpened; }
    // The dimmed full-canvas backdrop: a button that swallows clicks; panels may close on its click.
    Engine::Button& Backdrop() const { return *_backdrop; }
    // The window built by BuildWindow (the panel itself before that).
    Engine::Node& Window() const { return _window != nullptr ? *_window : const_cast<UIPanelBase&>(*this); }

protected:
    // Builds the framed window of the size, centred (offset by `position`), that content goes under.
    Engine::Node& BuildWindow(Engine::Vec2 size, Engine::Vec2 position = {0, 0});
    // Replaces the running fade with a fade of the panel's CanvasGroup to alpha over seconds.
    void FadeTo(float alpha, float seconds);
    // The default close animation: the window shrinks a little over the close fade, then Hide runs.
    void PlayCloseAnimation();
    // Stops a running close animation (a panel re-opened while closing stays open).
    void StopCloseAnimation();

private:
    Engine::Button* _backdrop = nullptr;
    Engine::Node* _window = nullptr;
    Tween::TweenHandle _fade;
    Tween::TweenHandle _closeAnimation;
    bool _isOpened = false;
};

} // namespace Brannok::UI
