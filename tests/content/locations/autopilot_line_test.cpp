// The autopilot's racing line and speed plan: a line that leaves the road or bends the wrong way,
// or a plan that brakes too late (downhill above all), puts the test car off the track.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/locations/autopilot_line.h"

namespace {

using content::racingLine;
using content::routeLine;
using content::speedPlan;
using engine::Vector3;

constexpr float kPi = 3.14159265f;
constexpr float kG = 9.81f;

// `lead` metres north (+z), then a right-hand bend of radius `r` through `degrees`, then `lead`
// metres on; points every metre. `grade` is the fall per metre along the way (0.1 = 10 % down).
routeLine bendRoute(float r, float degrees, float lead = 150, float grade = 0) {
    std::vector<Vector3> pts;
    float along = 0;
    auto add = [&](float x, float z, float step) {
        along += step;
        pts.push_back({x, -grade * along, z});
    };
    for (float z = 0; z < lead; z += 1) add(0, z, z > 0 ? 1 : 0);
    const float arc = r * degrees * kPi / 180;
    Vector3 end{};
    for (float s = 0; s <= arc; s += 1) {
        float a = s / r;
        add(r - r * std::cos(a), lead + r * std::sin(a), 1);
        end = pts.back();
    }
    float a = arc / r;
    Vector3 dir{std::sin(a), 0, std::cos(a)};
    for (float s = 1; s <= lead; s += 1) add(end.x + dir.x * s, end.z + dir.z * s, 1);
    return routeLine(pts);
}

// Horizontal distance from `p` to the nearest point of `line`.
float offLine(const routeLine& line, const Vector3& p) {
    float d = line.project(p, line.length() / 2, line.length(), line.length());
    Vector3 q = line.pointAt(d);
    return std::hypot(p.x - q.x, p.z - q.z);
}

TEST(AutopilotLine, RacingLineCutsTheBendWithinTheRoad) {
    const routeLine centre = bendRoute(30, 90);
    const routeLine line = racingLine(centre, 4);
    for (const Vector3& p : line.points()) ASSERT_LE(offLine(centre, p), 4.0f + 0.05f);
    // Both ends stay on the centre line: the car starts there and the finish lies on it.
    EXPECT_LT(offLine(centre, line.points().front()), 0.01f);
    EXPECT_LT(offLine(centre, line.points().back()), 0.01f);
    // It cuts the corner: shorter than the centre line, its apex on the inside edge, nearer the
    // bend's centre (30, 150).
    EXPECT_LT(line.length(), centre.length() - 4);
    float inside = 1e9f;
    for (const Vector3& p : line.points()) inside = std::min(inside, std::hypot(p.x - 30, p.z - 150));
    EXPECT_LT(inside, 30 - 3.0f);
    // A straight road keeps its straight line.
    const routeLine straight = racingLine(routeLine({{0, 0, 0}, {0, 0, 300}}), 4);
    for (const Vector3& p : straight.points()) ASSERT_NEAR(p.x, 0, 1e-3f);
}

TEST(AutopilotLine, RacingLineWithoutRoomOrLengthIsTheCentreLine) {
    const routeLine centre = bendRoute(30, 90);
    EXPECT_EQ(racingLine(centre, 0).points(), centre.points());
    const routeLine shortOne({{0, 0, 0}, {0, 0, 3}});
    EXPECT_EQ(racingLine(shortOne, 4).points(), shortOne.points());
}

TEST(AutopilotLine, BendSpeedFollowsTheGripOfItsRadius) {
    // Open bends count on `grip`, hairpins on `hairpinGrip`, and the ones between on a share of each.
    struct Case { float radius, grip, hairpin, expectedGrip; };
    const Case cases[] = {
        {200, 0.9f, 0.5f, 0.9f - 0.4f * 15 / 200},
        {50, 0.9f, 0.5f, 0.9f - 0.4f * 15 / 50},
        {15, 0.9f, 0.5f, 0.5f},
        {10, 0.9f, 0.5f, 0.5f},  // tighter than a hairpin: no less than the hairpin's grip
        {50, 0.7f, 0.7f, 0.7f},
    };
    for (const Case& c : cases) {
        const routeLine route = bendRoute(c.radius, 120);
        const speedPlan plan(route, c.grip, c.hairpin, 7);
        const float mid = 150 + c.radius * 60 * kPi / 180;
        EXPECT_NEAR(plan.at(mid), std::sqrt(c.expectedGrip * kG * c.radius), 0.05f * std::sqrt(c.expectedGrip * kG * c.radius))
            << "radius " << c.radius;
        EXPECT_NEAR(plan.curvatureAt(mid), 1 / c.radius, 0.05f / c.radius) << "a right-hand bend bends right";
    }
}

TEST(AutopilotLine, PlanBrakesInTimeAndEarlierDownhill) {
    const routeLine level = bendRoute(40, 90, 300);
    const speedPlan plan(level, 0.9f, 0.5f, 7);
    const float bend = plan.at(300 + 20);
    // Slower and slower toward the bend, never faster than braking at 7 m/s^2 allows.
    float last = 1e9f;
    for (float d = 100; d <= 300; d += 10) {
        float v = plan.at(d);
        EXPECT_LE(v, last + 1e-3f);
        EXPECT_LE(v * v, bend * bend + 2 * 7 * (320 - d) + 1) << d;
        last = v;
    }
    EXPECT_GT(plan.at(150), bend + 10);  // a long straight before it is driven fast
    EXPECT_NEAR(plan.lowestAhead(250, 100), plan.at(300 + 20), 0.5f);
    // Downhill the same bend needs the brakes earlier.
    const speedPlan downhill(bendRoute(40, 90, 300, 0.1f), 0.9f, 0.5f, 7);
    EXPECT_LT(downhill.at(200), plan.at(200) - 1);
    // A straight asks for no braking at all.
    const speedPlan straight(routeLine({{0, 0, 0}, {0, 0, 500}}), 0.9f, 0.5f, 7);
    EXPECT_GE(straight.lowestAhead(0, 500), 90.0f);
}

}  // namespace
