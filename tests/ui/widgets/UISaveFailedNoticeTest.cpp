#include "ui/widgets/UISaveFailedNotice.h"

#include <gtest/gtest.h>

#include "platform/engine/Button.h"
#include "platform/engine/Input.h"
#include "platform/engine/Text.h"
#include "ui/UITestHarness.h"
#include "ui/panels/UIInfoPanel.h"

namespace Brannok::UI {
namespace {

TEST(UISaveFailedNoticeTest, TellsOnceWhySavingFailsAndStaysClosedWhenClosed) {
    Testing::UITestHarness h;
    h.Init();
    h.ui->ShowGame(); // the launch cover clears, so the panel takes the pointer
    h.game.runtime.Advance(UIManager::LAUNCH_FADE_TIME + 0.1);
    GameManager& manager = *h.game.manager;
    const auto store = h.game.dir->Path() / "secure_prefs.dat";
    std::filesystem::remove(store);
    std::filesystem::create_directory(store);
    manager.SaveGame(); // fails before the notice exists, as the save at the end of loading does

    UISaveFailedNotice& notice = UISaveFailedNotice::Add(*h.ui, manager);
    h.game.runtime.AdvanceFrames(1);
    UIInfoPanel& panel = h.ui->InfoPanel();
    ASSERT_TRUE(panel.IsOpened());
    const std::string message = panel.Description().GetText();
    EXPECT_NE(message.find("not being saved"), std::string::npos) << message;
    EXPECT_NE(message.find(manager.SaveFailure()), std::string::npos) << message;
    EXPECT_TRUE(h.ui->HaveOverlayPanel()); // no tutorial starts over it, the cave takes no taps

    const Engine::Vec2 close = panel.DeclineButton().WorldRect().Center();
    ASSERT_EQ(Engine::Input::TopmostAt(h.game.runtime.Root(), close), &panel.DeclineButton());
    h.game.runtime.GetInput().PointerDown(0, close);
    h.game.runtime.AdvanceFrames(1);
    h.game.runtime.GetInput().PointerUp(0, close);
    h.game.runtime.Advance(1);
    EXPECT_FALSE(panel.IsOpened());

    manager.SaveGame();
    h.game.runtime.AdvanceFrames(1);
    EXPECT_FALSE(panel.IsOpened());
    EXPECT_TRUE(notice.Told());
}

} // namespace
} // namespace Brannok::UI
