#pragma once

#include <string>

#include "ui/panels/UIListPanel.h"

namespace Brannok {
struct VersionUpdatesData;
}

namespace Brannok::UI {

// What changed: one entry per version up to the installed one, newest first, each listing its changes.
// Closing it (by any way) records the installed version in GameState.ViewedVersionUpdate, so it shows once
// per installed version.
class UIUpdatesPanel : public UIListPanel {
public:
    // Lists the updates of the content (which must outlive the panel) for the installed version.
    UIUpdatesPanel(const VersionUpdatesData& updates, std::string installedVersion);

    // Opens the panel.
    void Show() { Open(); }
    // Records the version as viewed, then hides.
    void Hide() override;

protected:
    // Lists the versions in the current language.
    void RefreshTexts() override;

private:
    const VersionUpdatesData& _updates;
    std::string _installedVersion;
};

} // namespace Brannok::UI
