#pragma once

#include <functional>

#include "ui/panels/UITitledPanel.h"

namespace Brannok::UI {

// Tells the player that a newer version is published. Its download button opens the store page and
// closes the panel (shown only when there is a store page); the close button and the backdrop close it.
class UINewVersionPanel : public UITitledPanel {
public:
    // Builds the hidden panel; openStorePage is empty when the game has no store page.
    explicit UINewVersionPanel(std::function<void()> openStorePage);

    // Wires the download button.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Opens the panel.
    void Show() { Open(); }

    // The description text.
    Engine::Text& Description() const { return *_description; }
    // The download button.
    Engine::Button& DownloadButton() const { return *_downloadButton; }

protected:
    // Sets the description and the button label.
    void RefreshTexts() override;

private:
    std::function<void()> _openStorePage;
    Engine::Text* _description = nullptr;
    Engine::Button* _downloadButton = nullptr;
};

} // namespace Brannok::UI
