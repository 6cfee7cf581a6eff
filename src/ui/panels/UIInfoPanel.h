#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Brannok::UI {

// The game's message box: a description and up to two buttons (accept, decline), each running its
// callback after the panel closes. Texts are localisation terms under "Info/".
class UIInfoPanel : public UIPanelBase {
public:
    // Builds the hidden panel.
    UIInfoPanel();

    // Wires the buttons: close, button sound, then the stored callback.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Opens with the description "Info/" + descriptionTextKey (formatted with args, "\n" typed as two
    // characters becoming line breaks); a button is shown only when its key is not empty; either
    // callback may be empty.
    void Open(const std::string& descriptionTextKey, const std::string& acceptBtnTextKey,
              const std::string& declineBtnTextKey, std::function<void()> onAccept,
              std::function<void()> onDecline, const std::vector<std::string>& args = {});
    // Like Open, with a description term that names its own table ("Description/I002"), not one under
    // "Info/"; the button keys are still "Info/" terms.
    void OpenWithTerm(const std::string& descriptionTerm, const std::string& acceptBtnTextKey,
                      const std::string& declineBtnTextKey, std::function<void()> onAccept,
                      std::function<void()> onDecline, const std::vector<std::string>& args = {});
    // Opens the panel as it was last set up (the base behaviour).
    void Open() override { UIPanelBase::Open(); }

    // The description text.
    Engine::Text& Description() const { return *_descriptionText; }
    // The accept button.
    Engine::Button& AcceptButton() const { return *_acceptButton; }
    // The decline button.
    Engine::Button& DeclineButton() const { return *_declineButton; }

    // Replaces every two-character sequence backslash-n with a line break.
    static std::string ExpandLineBreaks(std::string text);

private:
    // Closes, plays the button sound, then runs the callback (kept before closing, so a re-open inside
    // the callback keeps its own).
    void Answer(std::function<void()>& callback);

    UIManager* _uiManager = nullptr;
    Engine::Button* _acceptButton = nullptr;
    Engine::Button* _declineButton = nullptr;
    Engine::Text* _acceptText = nullptr;
    Engine::Text* _declineText = nullptr;
    Engine::Text* _descriptionText = nullptr;
    std::function<void()> _onAccept;
    std::function<void()> _onDecline;
    Engine::SubscriptionBag _clicks;
};

} // namespace Brannok::UI
