#pragma once

namespace Device {
class DeviceServices;
}

namespace Brannok {
class GameScene;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

// Puts the player's safety net and desktop comforts into the game, all reached from the settings panel:
// the save panel with its files and backups lists, the statistics, the comfort settings (applied from the
// preferences as they are built) and the key help with its F1 / "?" shortcut; and the refresh of the
// interface when another save takes the game's place.
class ComfortSetup {
public:
    // Before UIManager::Init: registers the panels and the shortcut. The scene and the device services
    // must outlive the interface.
    static void Register(UIManager& uiManager, GameScene& scene, Device::DeviceServices& device);
};

} // namespace Brannok::UI
