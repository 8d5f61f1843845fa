// The autopilot's geometry and press patterns: a wrong sign here steers the test car off the road.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>

#include "content/locations/autopilot_rules.h"

namespace {

using content::routeLine;
using engine::Vector3;
using content::allowedSpeed;
using content::headingError;

// A quarter circle of radius 50 m from (0,0,0) heading +z, bending right toward +x.
routeLine quarterCircle() {
    std::vector<Vector3> pts;
    for (int i = 0; i <= 45; ++i) {
        float a = static_cast<float>(i) * 2.0f * 3.14159265f / 180.0f;
        pts.push_back({50.0f - 50.0f * std::cos(a), 0, 50.0f * std::sin(a)});
    }
    return routeLine(pts);
}

TEST(AutopilotRules, RouteDistancesAndPoints) {
    routeLine r({{0, 0, 0}, {0, 0, 10}, {0, 0, 10}, {10, 0, 10}});
    EXPECT_EQ(r.points().size(), 3u);  // the duplicate is dropped
    EXPECT_FLOAT_EQ(r.length(), 20.0f);
    EXPECT_EQ(r.pointAt(15), (Vector3{5, 0, 10}));
    EXPECT_EQ(r.pointAt(-3), (Vector3{0, 0, 0}));
    EXPECT_EQ(r.pointAt(99), (Vector3{10, 0, 10}));
    EXPECT_NEAR(r.project({3, 5, 4}, 0, 5, 50), 4.0f, 1e-4f);
    // Only the window is searched: a point beside the second leg, searched near the start.
    EXPECT_NEAR(r.project({6, 0, 11}, 0, 1, 3), 3.0f, 1e-4f);
}

TEST(AutopilotRules, BendRadius) {
    routeLine r = quarterCircle();
    EXPECT_NEAR(r.radiusAt(r.length() / 2, 8), 50.0f, 1.0f);
    routeLine straight({{0, 0, 0}, {0, 0, 100}});
    EXPECT_GT(straight.radiusAt(50, 8), 1e5f);
}

TEST(AutopilotRules, HeadingErrorIsPositiveToTheRight) {
    Vector3 north{0, 0, 1};
    EXPECT_NEAR(headingError(north, {0, 0, 0}, {10, 0, 10}), 3.14159265f / 4, 1e-5f);   // +x is right of +z
    EXPECT_NEAR(headingError(north, {0, 0, 0}, {-10, 0, 10}), -3.14159265f / 4, 1e-5f);
    EXPECT_NEAR(std::abs(headingError(north, {0, 0, 0}, {0, 0, -5})), 3.14159265f, 1e-5f);
    EXPECT_NEAR(headingError({1, 0, 0}, {0, 0, 0}, {10, 0, -10}), 3.14159265f / 4, 1e-5f);
}

TEST(AutopilotRules, AllowedSpeedSlowsBeforeBends) {
    routeLine straightThenBend = [] {
        std::vector<Vector3> pts{{0, 0, -200}};
        routeLine q = quarterCircle();
        for (auto& p : q.points()) pts.push_back(p);
        return routeLine(pts);
    }();
    float inBend = allowedSpeed(straightThenBend, 230, 100, 0.9f, 7);
    EXPECT_NEAR(inBend, std::sqrt(0.9f * 9.81f * 50.0f), 1.5f);
    float farBefore = allowedSpeed(straightThenBend, 0, 100, 0.9f, 7);
    float nearBefore = allowedSpeed(straightThenBend, 150, 100, 0.9f, 7);
    EXPECT_GT(farBefore, nearBefore);
    EXPECT_GT(nearBefore, inBend);
}

TEST(AutopilotRules, PressPatternAveragesTheWantedAmount) {
    for (float wanted : {0.0f, 0.25f, -0.4f, 0.9f, 1.0f, -1.0f, 3.0f}) {
        content::pressModulator m;
        int sum = 0;
        for (int i = 0; i < 1000; ++i) {
            int p = m.next(wanted);
            ASSERT_TRUE(p == -1 || p == 0 || p == 1);
            sum += p;
        }
        EXPECT_NEAR(sum / 1000.0f, std::clamp(wanted, -1.0f, 1.0f), 0.002f) << wanted;
    }
}

}  // namespace
