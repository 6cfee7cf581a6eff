#pragma once

namespace Device {
class DeviceServices;
}

namespace Brannok {
class UIManager;
}

namespace Brannok::UI {

// Puts the rune pop-ups into the game: the rune upgrade panel with its connection animation, the placing
// animation and the combine panel with its animation (the upgrades screen's sockets and combine button
// open them). Call before UIManager::Init.
class RunesSetup {
public:
    // Registers the panels on the UI manager; vibration goes to the device services when given (they must
    // outlive the panels).
    static void Register(UIManager& uiManager, Device::DeviceServices* device = nullptr);
};

} // namespace Brannok::UI
