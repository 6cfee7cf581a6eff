#pragma once

#include <gtest/gtest.h>

#include "platform/tween/TweenManager.h"

// Tests here run without a runtime, on the detached manager, stepped by hand. Each test starts and
// ends with no tween left playing.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }

    // Steps the manager n times by dt.
    static void Run(float dt, int n = 1) {
        for (int i = 0; i < n; ++i) {
            Tween::TweenManager::Current().Step(dt);
        }
    }

private:
    static void Clear() {
        Tween::TweenManager::Current().KillAll();
        Tween::TweenManager::Current().Step(0);
    }
};
