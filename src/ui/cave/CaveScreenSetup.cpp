/*
 * Builds the cave screen, its two tabs and its two panels around one shared CaveActions, which the
 * money tab alone does without, and hands each to the UI manager through a unique_ptr.
 */
#include "ui/cave/CaveScreenSetup.h"

#include <memory>

#include "ui/UIManager.h"
#include "ui/cave/UICaveScreen.h"
#include "ui/cave/UIExperienceTab.h"
#include "ui/cave/UIMoneyTab.h"
#include "ui/caves/UICaveSelectionPanel.h"
#include "ui/caves/UICaveUpgradePanel.h"

namespace Brannok::UI {

UICaveScreen& CaveScreenSetup::Register(UIManager& uiManager, CaveActions& actions) {
    // The manager owns the screen, so this reference, also the return value, must not be used
    // after the manager has let the screen go.
    UICaveScreen& screen =
        uiManager.SetScreen(NavigationButtonType::Cave, std::make_unique<UICaveScreen>(actions));
    uiManager.SetMoneyTab(std::make_unique<UIMoneyTab>());
    uiManager.SetExperienceTab(std::make_unique<UIExperienceTab>(actions));
    uiManager.AddPanel(std::make_unique<UICaveSelectionPanel>(actions));
    uiManager.AddPanel(std::make_unique<UICaveUpgradePanel>(actions));
    return screen;
}

} // namespace Brannok::UI
