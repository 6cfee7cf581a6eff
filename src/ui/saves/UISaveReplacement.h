#pragma once

#include <functional>
#include <string>

#include "core/SavePreview.h"

namespace Brannok {
class GameManager;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

// The last steps of putting another save in place of the game, shared by the import and the restore: the
// question with what the other save holds, then the replacement (through the game manager, which keeps
// the current save as a backup and changes nothing when it fails) and a message with the outcome.
class UISaveReplacement {
public:
    // Replaces the game; false with the reason in `error`, the game unchanged.
    using Replace = std::function<bool(std::string& error)>;

    // Asks the question "Info/" + questionKey (formatted with the preview's play time, cave level and
    // money); on yes runs the replacement, then closes the settings panels and says it was done, or says
    // why it was not (localised, the English reason logged).
    static void Ask(UIManager& uiManager, GameManager& gameManager, const std::string& questionKey,
                    const SavePreview& preview, Replace replace);
    // Tells the player in the message box why a text cannot be imported (the reason's term as {0}).
    static void Refuse(UIManager& uiManager, const std::string& reasonTerm);
};

} // namespace Brannok::UI
