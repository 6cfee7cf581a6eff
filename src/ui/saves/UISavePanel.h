#pragma once

#include <optional>
#include <string>

#include "ui/panels/UITitledPanel.h"

namespace Device {
class DeviceServices;
}
namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Brannok::UI {

// The player's own copies of the save, opened from the settings: the export text copied to the clipboard
// or written to a file in the data folder's "exports" folder, an import pasted from the clipboard or
// chosen among those files, and the automatic backups. An import is checked completely first: a refused
// text says why, an accepted one shows what it holds (play time, cave level, money) and replaces the game
// only on yes, keeping the current save as a backup. Every step goes through the game manager's save
// APIs, which never lose a save.
class UISavePanel : public UITitledPanel {
public:
    // Name of the panel node.
    static constexpr const char* NAME = "SavePanel";

    // Builds the hidden panel over the device services (the clipboard), which must outlive it.
    explicit UISavePanel(Device::DeviceServices& device);

    // Wires the buttons.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Opens with the folder shown and no message.
    void Open() override;

    // Puts the export text on the clipboard.
    void CopyToClipboard();
    // Writes the export text to a new file in the exports folder.
    void SaveToFile();
    // Checks the clipboard's text and, when it is a save, asks before importing it.
    void PasteFromClipboard();
    // Checks a text and, when it is a save, asks before importing it; otherwise says why not.
    void OfferImport(const std::string& text);

    // The button that copies the export text.
    Engine::Button& CopyButton() const { return *_copyButton; }
    // The button that writes the export file.
    Engine::Button& SaveFileButton() const { return *_saveFileButton; }
    // The button that imports the clipboard's text.
    Engine::Button& PasteButton() const { return *_pasteButton; }
    // The button that lists the save files to load.
    Engine::Button& LoadFileButton() const { return *_loadFileButton; }
    // The button that lists the backups.
    Engine::Button& BackupsButton() const { return *_backupsButton; }
    // The line telling what the last export did.
    Engine::Text& Status() const { return *_status; }

protected:
    // Sets every label in the current language.
    void RefreshTexts() override;

private:
    // The export text; nothing (the reason said in the message box) when it cannot be made.
    std::optional<std::string> ExportText();
    void WireButtons();

    Device::DeviceServices& _device;
    Engine::Text* _intro = nullptr;
    Engine::Text* _exportTitle = nullptr;
    Engine::Text* _importTitle = nullptr;
    Engine::Button* _copyButton = nullptr;
    Engine::Button* _saveFileButton = nullptr;
    Engine::Button* _pasteButton = nullptr;
    Engine::Button* _loadFileButton = nullptr;
    Engine::Button* _backupsButton = nullptr;
    Engine::Text* _status = nullptr;
    Engine::Text* _folder = nullptr;
};

} // namespace Brannok::UI
