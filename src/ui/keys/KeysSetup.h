#pragma once

namespace Device {
class DeviceServices;
}

namespace Brannok {
class UIManager;
}

namespace Brannok::UI {

// Puts the key features' pop-ups into the game: the chests panel with its opening animation and the key
// exchange panel (the cave screen's buttons open them). Call before UIManager::Init.
class KeysSetup {
public:
    // Registers the panels on the UI manager; vibration goes to the device services when given (they must
    // outlive the panels).
    static void Register(UIManager& uiManager, Device::DeviceServices* device = nullptr);
};

} // namespace Brannok::UI
