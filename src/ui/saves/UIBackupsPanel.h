#pragma once

#include "ui/saves/UIActionListPanel.h"

namespace Brannok::UI {

// The automatic backups of the save, newest first: when each was made, its play time and cave level and
// the layer that keeps it. A readable one restores after a question showing what it holds; the current
// save is kept as a backup first. Filled each time it opens.
class UIBackupsPanel : public UIActionListPanel {
public:
    // Name of the panel node.
    static constexpr const char* NAME = "BackupsPanel";

    // Builds the hidden panel.
    UIBackupsPanel();

    // Opens with the backups as they are now (each is read for what it holds).
    void Open() override;

private:
    void ListBackups();
};

} // namespace Brannok::UI
