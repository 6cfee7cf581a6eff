#include "ui/widgets/UISaveFailedNotice.h"

#include <gtest/gtest.h>

#include "platform/engine/Button.h"
#include "platform/engine/Input.h"
#include "platform/engine/Text.h"
#include "ui/UITestHarness.h"

namespace Brannok::UI {
namespace {

TEST(UISaveFailedNoticeTest, TellsOnceWhySavingFailsAndStaysClosedWhenClosed) {
    Testing::UITestHarness h;
    h.Init();
    GameManager& manager = *h.game.manager;
    const auto store = h.game.dir->Path() / "secure_prefs.dat";
    std::filesystem::remove(store);
    std::filesystem::create_directory(store);
    manager.SaveGame(); // fails before the notice exists, as a save during loading does

    UISaveFailedNotice& notice = UISaveFailedNotice::Add(*h.ui, manager);
    h.game.runtime.AdvanceFrames(1);
    ASSERT_TRUE(notice.ActiveInHierarchy());
    const std::string message = notice.Message().GetText();
    EXPECT_NE(message.find("not being saved"), std::string::npos) << message;
    EXPECT_NE(message.find(manager.SaveFailure()), std::string::npos) << message;
    EXPECT_EQ(static_cast<Engine::Text*>(notice.CloseButton().Find("Text"))->GetText(),
              h.localization.Translate("Info/close"));

    const Engine::Vec2 close = notice.CloseButton().WorldRect().Center();
    ASSERT_EQ(Engine::Input::TopmostAt(h.game.runtime.Root(), close), &notice.CloseButton());
    h.game.runtime.GetInput().PointerDown(0, close);
    h.game.runtime.AdvanceFrames(1);
    h.game.runtime.GetInput().PointerUp(0, close);
    h.game.runtime.AdvanceFrames(1);
    EXPECT_FALSE(notice.ActiveInHierarchy());

    manager.SaveGame();
    h.game.runtime.AdvanceFrames(1);
    EXPECT_FALSE(notice.ActiveInHierarchy());
    EXPECT_TRUE(notice.Told());
}

} // namespace
} // namespace Brannok::UI
