#pragma once

#include <filesystem>

#include "core/SaveTransfer.h"
#include "ui/saves/UIActionListPanel.h"

namespace Brannok::UI {

// The save text files in the data folder's "exports" folder (where the save panel writes them and where a
// player puts one to load), newest first: each file's time and what it holds, or why it cannot be loaded.
// A loadable one imports after a question showing what it holds. Filled each time it opens.
class UISaveFilesPanel : public UIActionListPanel {
public:
    // Name of the panel node.
    static constexpr const char* NAME = "SaveFilesPanel";
    // The folder's name in the data folder.
    static constexpr const char* FOLDER = "exports";
    // Most files listed.
    static constexpr std::size_t MAX_FILES = 20;

    // Builds the hidden panel.
    UISaveFilesPanel();

    // The folder of save files of the game's data folder.
    static std::filesystem::path Folder(const GameManager& gameManager);
    // Reads and checks a file completely (a file larger than any save is refused unread); changes nothing.
    static SaveTransfer::Result Check(const std::filesystem::path& file);

    // Opens with the files as they are now.
    void Open() override;

private:
    void ListFiles();
};

} // namespace Brannok::UI
