/*
 * Hands six panels to the UI manager as owned pointers, then adds two nodes that work in the
 * background: one watches the keys, the other gets the game manager and the interface. What a
 * panel depends on goes in through its constructor, so the scene's preferences and game manager
 * must already exist when Register runs.
 */
#include "ui/comfort/ComfortSetup.h"

#include <memory>

#include "core/GameScene.h"
#include "ui/UIManager.h"
#include "ui/comfort/UIComfortPanel.h"
#include "ui/comfort/UIKeyHelpPanel.h"
#include "ui/comfort/UIKeyHelpShortcut.h"
#include "ui/saves/UIBackupsPanel.h"
#include "ui/saves/UIReplacedGameRefresh.h"
#include "ui/saves/UISaveFilesPanel.h"
#include "ui/saves/UISavePanel.h"
#include "ui/statistics/UIStatisticsPanel.h"

namespace Brannok::UI {

void ComfortSetup::Register(UIManager& uiManager, GameScene& scene, Device::DeviceServices& device) {
    uiManager.AddPanel(std::make_unique<UIComfortPanel>(scene.SettingsPrefs()));
    uiManager.AddPanel(std::make_unique<UIKeyHelpPanel>());
    uiManager.AddPanel(std::make_unique<UISavePanel>(device));
    uiManager.AddPanel(std::make_unique<UISaveFilesPanel>());
    uiManager.AddPanel(std::make_unique<UIBackupsPanel>());
    uiManager.AddPanel(std::make_unique<UIStatisticsPanel>(scene.Manager()));
    uiManager.Add<UIKeyHelpShortcut>(uiManager);
    uiManager.Add<UIReplacedGameRefresh>(scene.Manager(), uiManager);
}

} // namespace Brannok::UI
