/*
 * Checks that shakes of a node's position, scale and rotation stay inside their strength and put
 * the node back exactly where it was. The first test steps the detached manager frame by frame
 * until the tween goes inactive, and the second ends an endless shake by completing it. The third
 * builds tweeners directly from a getter, a setter and a seeded generator and reads their
 * waypoints, so it needs no manager step.
 */
#include "platform/tween/ShakeTweener.h"

#include <cmath>
#include <functional>

#include "TweenFixture.h"
#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tween.h"

using Engine::Vec2;

TEST_F(TweenTest, ShakesEndExactlyWhereTheyStartedAndStayWithinStrength) {
    struct Case {
        const char* name;
        std::function<Tween::TweenHandle(Engine::Node&)> shake;
        std::function<Vec2(const Engine::Node&)> read;
        float strength;
    };
    const Case cases[] = {
        {"position", [](Engine::Node& n) { return Tween::ShakePosition(n, 0.5f, 50); },
         [](const Engine::Node& n) { return n.AnchoredPosition; }, 50},
        {"scale",
         [](Engine::Node& n) {
             return Tween::ShakeScale(n, 0.12f, 0.15f, 5, 40, true, Tween::ShakeRandomness::Harmonic);
         },
         [](const Engine::Node& n) { return n.Scale; }, 0.15f},
        {"rotation", [](Engine::Node& n) { return Tween::ShakeRotation(n, 1, 20, 8, 90, false); },
         [](const Engine::Node& n) {
             // Rotation is a single number, so it travels in x while y stays 0, and the same
             // checks serve the three properties.
             return Vec2{n.Rotation, 0};
         },
         20},
    };
    for (const Case& c : cases) {
        Engine::Node node("shaken");
        node.AnchoredPosition = {13.3f, -7.1f};
        node.Scale = {1.1f, 0.9f};
        node.Rotation = 12.7f;
        const Vec2 start = c.read(node);
        auto tween = c.shake(node);
        float moved = 0;
        while (tween->IsActive()) {
            Run(1.0f / 60);
            const Vec2 now = c.read(node);
            EXPECT_LE(std::abs(now.x - start.x), c.strength * 1.0001f) << c.name;
            EXPECT_LE(std::abs(now.y - start.y), c.strength * 1.0001f) << c.name;
            moved = std::max(moved, std::abs(now.x - start.x) + std::abs(now.y - start.y));
        }
        // A shake that never moved would pass the upper bounds, so the peak of |dx| + |dy| must
        // also exceed 30 % of the strength, which is 15 for the position case.
        EXPECT_GT(moved, c.strength * 0.3f) << c.name << " hardly shook";
        EXPECT_EQ(c.read(node), start) << c.name;
    }
}

TEST_F(TweenTest, CompletedOrLoopingShakeReturnsToStart) {
    Engine::Node node("shaken");
    node.AnchoredPosition = {5, 6};
    auto endless = Tween::ShakePosition(node, 10, 10, 0, 90, false)->SetLoops(-1);
    Run(0.5f, 30);
    EXPECT_NE(node.AnchoredPosition, (Vec2{5, 6}));
    // The 30 steps add up to 15 s, half way through the second 10 s cycle. A loop count of -1 has
    // no last cycle, so the end has to come from here.
    endless->Complete();
    EXPECT_EQ(node.AnchoredPosition, (Vec2{5, 6}));
}

TEST(ShakeTweener, SwingsAreSeededFadeAndReverse) {
    Engine::Vec2 v;
    auto get = [&v] { return v; };
    auto set = [&v](Vec2 x) { v = x; };
    Tween::ShakeSettings settings;
    settings.duration = 1;
    settings.strength = {10, 10};
    settings.vibrato = 10;
    Engine::Random first(7), second(7);
    const Tween::ShakeTweener a(get, set, settings, first), b(get, set, settings, second);
    ASSERT_EQ(a.Waypoints().size(), 10u);
    float last = 1e9f;
    for (std::size_t i = 0; i < a.Waypoints().size(); ++i) {
        EXPECT_EQ(a.Waypoints()[i], b.Waypoints()[i]) << "same seed, same swings";
        const float length = std::hypot(a.Waypoints()[i].x, a.Waypoints()[i].y);
        EXPECT_LE(length, last + 1e-4f) << "fading swings never grow";
        last = length;
    }
    EXPECT_EQ(a.Waypoints().back(), (Vec2{0, 0}));

    settings.singleAxis = true;
    settings.fadeOut = false;
    const Tween::ShakeTweener rock(get, set, settings, first);
    // The pairs stop short of the last waypoint: a shake that ends on zero would give a product of
    // 0 there, which is not a reversal.
    for (std::size_t i = 0; i + 2 < rock.Waypoints().size(); ++i) {
        EXPECT_LT(rock.Waypoints()[i].x * rock.Waypoints()[i + 1].x, 0) << "swing " << i << " reverses";
        // The bound is 10 * cos(45 degrees), about 7.07, less a small allowance for rounding.
        EXPECT_GE(std::abs(rock.Waypoints()[i].x), 10 * std::cos(0.25f * 3.14159265f) - 1e-3f);
        EXPECT_EQ(rock.Waypoints()[i].y, 0);
    }
}
