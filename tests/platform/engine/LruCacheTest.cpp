/*
 * Checks that a cache of fixed capacity evicts by last use, not by insertion order, and hands each
 * dropped value to the release callback.
 */
#include "platform/engine/LruCache.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

TEST(LruCache, DropsTheLeastRecentlyUsedAndReleasesWhatItDrops) {
    std::vector<std::string> released;
    Engine::LruCache<int, std::string> cache(2, [&](std::string& v) { released.push_back(v); });
    cache.Insert(1, "one");
    cache.Insert(2, "two");
    ASSERT_NE(cache.Find(1), nullptr); // 1 is now the most recent, so 2 goes first
    cache.Insert(3, "three");
    EXPECT_EQ(cache.Find(2), nullptr);
    EXPECT_EQ(*cache.Find(1), "one");
    EXPECT_EQ(*cache.Find(3), "three");
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(released, (std::vector<std::string>{"two"}));
    // Clearing releases the two remaining values as well: 1 evicted + 2 cleared = 3.
    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(released.size(), 3u);
}
