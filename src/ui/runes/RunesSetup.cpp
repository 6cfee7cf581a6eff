#include "ui/runes/RunesSetup.h"

#include <memory>

#include "ui/UIManager.h"
#include "ui/runes/CombineRuneAnimation.h"
#include "ui/runes/PlaceRuneAnimation.h"
#include "ui/runes/UICombineRunePanel.h"
#include "ui/runes/UIRuneUpgradePanel.h"
#include "ui/runes/UpgradeRuneAnimation.h"

namespace Brannok::UI {

void RunesSetup::Register(UIManager& uiManager, Device::DeviceServices* device) {
    uiManager.AddPanel(std::make_unique<PlaceRuneAnimation>(device));
    uiManager.AddPanel(std::make_unique<UpgradeRuneAnimation>(device));
    uiManager.AddPanel(std::make_unique<UIRuneUpgradePanel>());
    // Combining is not an overlay: tutorials and start-up pop-ups may still show over it.
    uiManager.AddPanel(std::make_unique<CombineRuneAnimation>(), false);
    uiManager.AddPanel(std::make_unique<UICombineRunePanel>(), false);
}

} // namespace Brannok::UI
