// The same drive pays the same at any frame rate: three handbrake turns in the drift school at
// 30, 60 and 144 frames a second earn points and credits within a tenth of each other, and at 60
// frames a second exactly the per-frame rate (angle / 6 x speed, truncated, each frame at 30 km/h
// or more), worked out here from the car's own speed and drift angle frame by frame. The timed
// runs' scoring is shown on the same drive with its gate open and is held to its own rate
// (angle / 10 x speed while the car drifts).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "game/location/credits_for_drift.h"
#include "game/location/drift_points.h"
#include "game/location/drift_scoring.h"
#include "game/location/vehicle_link.h"
#include "location_fixture.h"

namespace location_test {
namespace {

struct Pay {
    std::int32_t points = 0;      // what the scoring counted
    std::int64_t ratePoints = 0;  // the per-frame rate summed over the scoring frames, unscaled
};

struct Visit {
    Pay school;                // the drift school's points
    std::int32_t credits = 0;  // the drift school's credits
    Pay timed;                 // the timed runs' points on the same drive
};

class DriftPayFrameRate : public LocationTest {
protected:
    // Runs frames of 1/fps for `seconds`, adding each scoring frame's unscaled rate.
    void drive(float seconds, int fps, Visit& visit) {
        const float dt = 1.0f / static_cast<float>(fps);
        const int n = static_cast<int>(std::lround(seconds * static_cast<float>(fps)));
        for (int i = 0; i < n; ++i) {
            frames(1, dt);
            game::vehicleController& v = game::activePlayerVehicle();
            const float speed = game::speedKmh(v);
            const float angle = std::abs(game::vehicleDriftAngleOf(v));
            if (speed < game::kScoringSpeedKmh) continue;
            visit.school.ratePoints += game::driftSchoolPointsPerFrame(angle, speed);
            if (game::drift_points::drifting) visit.timed.ratePoints += game::timedRunPointsPerFrame(angle, speed);
        }
    }

    // Gas held, three handbrake turns to the right, as a player does them by the clock.
    Visit threeTurns(int fps) {
        open("DRIFT SCHOOL", "creditsForDrift_20");
        auto* school = object("creditsAndPoints_panel").getComponent<game::CreditsForDrift>();
        object("timer_and_drift_pts_panel").setActive(true);
        game::drift_points* timed = run().driftPoints.get();
        timed->access_to_drifting = true;
        Visit visit;
        press("gas_bttn");
        drive(4, fps, visit);
        for (int turn = 0; turn < 3; ++turn) {
            press("right_bttn");
            press("handbrake_bttn");
            drive(0.4f, fps, visit);
            release("handbrake_bttn");
            drive(1.2f, fps, visit);
            release("right_bttn");
            drive(2, fps, visit);
        }
        release("gas_bttn");
        visit.school.points = school->driftPoints;
        visit.credits = school->earnedCredits;
        visit.timed.points = timed->driftPoints;
        std::printf("| %3d fps | school %d points, %d credits | timed run %d points |\n", fps, visit.school.points,
                    visit.credits, visit.timed.points);
        return visit;
    }
};

TEST_F(DriftPayFrameRate, ThreeHandbrakeTurnsPayAlikeAt30_60And144FramesASecond) {
    const Visit at60 = threeTurns(60);
    ASSERT_GT(at60.school.points, 200) << "the turns are real slides at speed";
    ASSERT_GT(at60.timed.points, 100) << "and real drifts";
    EXPECT_EQ(at60.school.points, at60.school.ratePoints) << "60 frames a second pays the school's rate exactly";
    EXPECT_EQ(at60.credits, at60.school.points / 20);
    EXPECT_EQ(at60.timed.points, at60.timed.ratePoints) << "and the timed runs' rate";
    for (int fps : {30, 144}) {
        const Visit v = threeTurns(fps);
        EXPECT_NEAR(v.school.points, at60.school.points, 0.1 * at60.school.points) << fps << " frames a second";
        EXPECT_NEAR(v.credits, at60.credits, 0.1 * at60.credits) << fps << " frames a second";
        EXPECT_NEAR(v.timed.points, at60.timed.points, 0.1 * at60.timed.points) << fps << " frames a second";
    }
}

}  // namespace
}  // namespace location_test
