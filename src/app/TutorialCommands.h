#pragma once

namespace Brannok {

class ScriptDriver;
class UIManager;

// Script-driver commands for tutorials and screens, so QA scripts can reach every screen without
// playing each tutorial: "complete-tutorial ID..." (finishes each as if played: records it, unlocks
// and reveals what it owns), "start-tutorial ID" and "current-screen" (prints the selected screen).
class TutorialCommands {
public:
    // Adds the commands to the driver; the UI manager must outlive it.
    static void Register(ScriptDriver& driver, UIManager& uiManager);
};

} // namespace Brannok
