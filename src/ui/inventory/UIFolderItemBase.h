#pragma once

#include "platform/engine/Node.h"

namespace Brannok::UI {

class UIFolderTab;

// Base of the rows placed inside a collapsible folder; a row only remembers its folder.
class UIFolderItemBase : public Engine::Node {
public:
    // Creates a row outside any folder.
    explicit UIFolderItemBase(std::string name) : Engine::Node(std::move(name)) {}

    // The folder holding the row, null when none.
    UIFolderTab* Folder() const { return _folder; }
    // Records the folder holding the row.
    void SetFolder(UIFolderTab* folder) { _folder = folder; }

private:
    UIFolderTab* _folder = nullptr;
};

} // namespace Brannok::UI
