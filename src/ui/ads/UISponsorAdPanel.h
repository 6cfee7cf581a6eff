#pragma once

#include <functional>
#include <string>

#include "platform/engine/Event.h"
#include "services/SponsorAdPresenter.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Brannok::UI {

// The sponsor card of a rewarded ad: a "sponsored" tag, the sponsor's title and text, a countdown and one
// button. Until the countdown ends the button reads "close (no reward)" and closing pays nothing; then it
// reads "collect reward" and closing pays. Esc and the backdrop close it the same way.
class UISponsorAdPanel : public UIPanelBase, public SponsorAdPresenter {
public:
    // Builds the hidden panel.
    UISponsorAdPanel();

    // Keeps the interface for its texts and sounds and wires the button.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Opens the card for the seconds; onEnd tells whether it was watched to the end.
    void Present(const std::string& cardId, float watchSeconds,
                 std::function<void(bool watched)> onEnd) override;
    // Ends the card (watched when the countdown is over) and closes.
    void Close() override;
    // A card hidden without being closed counts as not watched.
    void OnHidden() override;
    // Counts down while shown.
    void Update(float dt) override;

    // Seconds left on the countdown.
    float SecondsLeft() const { return _secondsLeft; }
    // The close/collect button.
    Engine::Button& CloseButton() const { return *_closeButton; }
    // The countdown text.
    Engine::Text& CountdownText() const { return *_countdown; }

private:
    std::string Translate(const std::string& term) const;
    void ShowCountdown();

    UIManager* _uiManager = nullptr;
    Engine::Text* _sponsored = nullptr;
    Engine::Text* _title = nullptr;
    Engine::Text* _text = nullptr;
    Engine::Text* _countdown = nullptr;
    Engine::Button* _closeButton = nullptr;
    std::function<void(bool)> _onEnd;
    Engine::SubscriptionBag _clicks;
    float _secondsLeft = 0;
    int _shownSeconds = -1;
};

} // namespace Brannok::UI
