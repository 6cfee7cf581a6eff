/*
 * Checks how an event calls its subscribers and how the returned handles end a subscription,
 * including changes made while a raise is running. Each handle is kept in a variable, and
 * resetting it disconnects its callback.
 */
#include "platform/engine/Event.h"

#include <vector>

#include <gtest/gtest.h>

using Engine::Event;
using Engine::Subscription;

TEST(Event, RaisesSubscribersInOrderAndNothingWithoutThem) {
    Event<int> event;
    event.Raise(1); // no subscriber: nothing happens
    std::vector<int> calls;
    auto a = event.Subscribe([&](int v) { calls.push_back(v * 10); });
    auto b = event.Subscribe([&](int v) { calls.push_back(v * 100); });
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{20, 200}));
    a.Reset();
    event.Raise(3);
    EXPECT_EQ(calls, (std::vector<int>{20, 200, 300}));
}

TEST(Event, UnsubscribingDuringRaiseIsSafe) {
    Event<> event;
    int first = 0, second = 0;
    Subscription subSecond;
    // The callback captures both handles by reference, so it can reset its own handle and one
    // assigned after this line. The second raise then finds no subscribers, which keeps the count
    // at 1.
    Subscription subFirst = event.Subscribe([&] {
        ++first;
        subFirst.Reset();  // removes itself while being called
        subSecond.Reset(); // and the one after it, which must not be called now
    });
    subSecond = event.Subscribe([&] { ++second; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(event.SubscriberCount(), 0u);
}

TEST(Event, SubscriberAddedDuringRaiseWaitsForNextRaise) {
    Event<> event;
    int late = 0;
    Subscription lateSub;
    auto sub = event.Subscribe([&] {
        // Subscribes once; otherwise the second raise would replace the handle of the subscriber
        // under test.
        if (!lateSub.IsConnected()) {
            lateSub = event.Subscribe([&] { ++late; });
        }
    });
    event.Raise();
    EXPECT_EQ(late, 0);
    event.Raise();
    EXPECT_EQ(late, 1);
}

TEST(Event, HandleOutlivingEventIsHarmless) {
    Subscription sub;
    {
        Event<> event;
        sub = event.Subscribe([] {});
    }
    sub.Reset();
    SUCCEED();
}
