#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Brannok::UI {

// A pop-up window with a translated title and a labelled close button; the close button (with the click
// sound) and the backdrop close it. Texts are set again each time it opens, so they follow the language.
class UITitledPanel : public UIPanelBase {
public:
    // Builds the hidden panel with a window of the size and the title term.
    UITitledPanel(std::string name, Engine::Vec2 windowSize, std::string titleTerm);

    // Keeps the managers and wires closing; subclasses that override call the base first.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Sets the texts, then opens.
    void Open() override;

    // The title text.
    Engine::Text& Title() const { return *_title; }
    // The close button.
    Engine::Button& CloseButton() const { return *_closeButton; }

protected:
    // Sets every text in the current language; subclasses that override call the base first.
    virtual void RefreshTexts();
    // The term's text in the current language (the term itself before Init).
    std::string Translate(const std::string& term) const;
    // The window's size.
    Engine::Vec2 WindowSize() const { return _windowSize; }

    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::SubscriptionBag _clicks; // subscriptions made in Init

private:
    Engine::Vec2 _windowSize;
    std::string _titleTerm;
    Engine::Text* _title = nullptr;
    Engine::Button* _closeButton = nullptr;
};

} // namespace Brannok::UI
