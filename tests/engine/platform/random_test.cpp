// Uniform whole numbers in a half-open range: minimum included, maximum excluded.
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/random.h"

using namespace engine;

TEST(RandomRange, StaysInsideAndReachesEveryValue) {
    setRandomSeed(1234);
    struct Case { int lo, hi; std::set<int> expect; };
    const Case cases[] = {
        {0, 3, {0, 1, 2}},
        {-2, 1, {-2, -1, 0}},
        {5, 6, {5}},
        {4, 4, {4}},       // empty range gives the minimum
        {5, 2, {3, 4, 5}}, // reversed range mirrors
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) seen.insert(randomRange(c.lo, c.hi));
        EXPECT_EQ(seen, c.expect);
    }
}

TEST(RandomRange, SeedRepeatsTheSequence) {
    setRandomSeed(99);
    int a[8];
    for (int& v : a) v = randomRange(0, 1000);
    setRandomSeed(99);
    for (int v : a) EXPECT_EQ(randomRange(0, 1000), v);
}
