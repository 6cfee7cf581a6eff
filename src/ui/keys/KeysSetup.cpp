/*
 * Creates the chest and key pop-ups and hands them to the UI manager. The opening animation is
 * added first because the chests panel is constructed with it.
 */
#include "ui/keys/KeysSetup.h"

#include <memory>

#include "ui/UIManager.h"
#include "ui/chests/OpenChestAnimation.h"
#include "ui/chests/UIChestsPanel.h"
#include "ui/keys/UIChangeKeyPanel.h"

namespace Brannok::UI {

void KeysSetup::Register(UIManager& uiManager, Device::DeviceServices* device) {
    auto& animation = uiManager.AddPanel(std::make_unique<OpenChestAnimation>(device));
    uiManager.AddPanel(std::make_unique<UIChestsPanel>(animation));
    uiManager.AddPanel(std::make_unique<UIChangeKeyPanel>());
}

} // namespace Brannok::UI
