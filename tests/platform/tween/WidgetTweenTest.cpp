/*
 * Tests the tweens that change widget colours, panel alpha and fill amount, running several at
 * once on the detached manager and checking them half way and at the end. A second test deletes a
 * widget while its fade is still playing, with no runtime to announce it.
 */
#include "TweenFixture.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/tween/Tween.h"

using Engine::Color;

TEST_F(TweenTest, WidgetFadesKeepTintWhileColourTweensBlendEveryChannel) {
    Engine::Image image("image");
    Engine::Text text("text");
    Engine::Node panel("panel");
    image.SetColor({1, 0.5f, 0, 1});
    text.SetColor({0, 0, 1, 0});
    Engine::Image tinted("tinted");
    tinted.SetColor({0, 0, 0, 0});
    Engine::Image bar("bar");
    bar.SetFillAmount(0);

    Tween::Fade(image, 0, 1);
    Tween::Fade(text, 1, 1);
    Tween::Fade(panel, 0.2f, 1);
    Tween::ColorTo(tinted, {1, 0.5f, 0.25f, 1}, 1);
    Tween::Fill(bar, 1, 1);
    Run(0.5f);
    EXPECT_EQ(image.GetColor(), (Color{1, 0.5f, 0, 0.5f}));
    EXPECT_EQ(text.GetColor(), (Color{0, 0, 1, 0.5f}));
    // The test gives the panel no canvas group itself, so the fade has to provide one. Its alpha
    // goes from 1 to 0.2, which is 0.6 half way.
    ASSERT_NE(panel.GetCanvasGroup(), nullptr);
    EXPECT_FLOAT_EQ(panel.GetCanvasGroup()->Alpha(), 0.6f);
    EXPECT_EQ(tinted.GetColor(), (Color{0.5f, 0.25f, 0.125f, 0.5f}));
    EXPECT_EQ(bar.FillAmount(), 0.5f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(panel.GetCanvasGroup()->Alpha(), 0.2f);
    EXPECT_EQ(Tween::TweenManager::Current().ActiveCount(), 0);
}

TEST_F(TweenTest, TweenOfANodeDeletedOutsideARuntimeStopsWithoutTouchingIt) {
    auto image = std::make_unique<Engine::Image>("image");
    int completed = 0;
    auto fade = Tween::Fade(*image, 0, 1)->OnComplete([&completed] { ++completed; });
    Run(0.25f);
    // The fade is a quarter done when its target goes. After the next step the handle must be
    // inactive, and a late Complete must not run the callback.
    image.reset();
    Run(0.25f);
    EXPECT_FALSE(fade->IsActive());
    fade->Complete();
    EXPECT_EQ(completed, 0);
}
