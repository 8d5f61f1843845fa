// The pure rules of a location run: timer text, place and rewards, drift arithmetic, drift-school
// credits, dashboard texts and environment detail.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/location/dashboard_text.h"
#include "game/location/drift_scoring.h"
#include "game/location/environment_detail.h"
#include "game/location/run_rewards.h"
#include "game/location/timer_text.h"

namespace {

using namespace game;

struct TimerCase {
    float t;
    const char* text;
};

// The last field is the millisecond count without its hundreds digit: 83.257 s leaves 257 ms, and
// 257 modulo 100 is 57, where hundredths of a second would be 25. Rounding comes after the modulo,
// so 99.5 becomes 100 and is not carried into the seconds.
TEST(TimerText, FieldsAreMinutesSecondsAndMillisecondsModulo100) {
    const TimerCase cases[] = {
        {0.0f, "00:00:00"},
        {83.257f, "01:23:57"},
        {12.3456f, "00:12:46"},          // remainder 45.6 rounds up
        {3665.0f, "61:05:00"},           // minutes have no upper bound
        {59.999f, "00:59:99"},
        {1.0995f, "00:01:100"},          // a remainder of 99.5 prints three digits
        {0.0401f, "00:00:40"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timerFieldsText(runningTimerFields(c.t, c.t)), c.text) << "t = " << c.t;
    }
}

// A plain C++ cast from float to int is undefined for NaN and for values that do not fit, so these
// results have to be chosen by the function: NaN gives 0 and large magnitudes stop at the nearest
// limit.
TEST(TimerText, Truncation) {
    EXPECT_EQ(truncToInt32(2.9f), 2);
    EXPECT_EQ(truncToInt32(-2.9f), -2);
    EXPECT_EQ(truncToInt32(std::nanf("")), 0);
    EXPECT_EQ(truncToInt32(1e20f), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(truncToInt32(-1e20f), std::numeric_limits<std::int32_t>::min());
}

struct PlaceCase {
    float t;
    runPlace place;
    std::int32_t prize;
};

// A time equal to a limit still earns that place: 100.0 s is first and 100.01 s is second. Past
// the third limit the place is none and the prize 0.
TEST(RunRewards, PlaceLimitsCountAsReached) {
    // RAVIK CITY config_9: 100, 105, 120 s; 3200, 2600, 2000 credits.
    const PlaceCase cases[] = {
        {0.0f, runPlace::first, 3200},    {100.0f, runPlace::first, 3200},  {100.01f, runPlace::second, 2600},
        {105.0f, runPlace::second, 2600}, {120.0f, runPlace::third, 2000},  {120.5f, runPlace::none, 0},
    };
    for (const auto& c : cases) {
        runPlace p = placeForTime(c.t, 100, 105, 120);
        EXPECT_EQ(p, c.place) << c.t;
        EXPECT_EQ(prizeForPlace(p, 3200, 2600, 2000), c.prize) << c.t;
    }
}

// The expected values fit integer division by 5 for the reward (1234 / 5 = 246.8, paid as 246) and
// by 2 for the increase (25 / 2 = 12.5, given as 12).
TEST(RunRewards, DriftRewardAndIncrease) {
    EXPECT_EQ(driftRewardOf(4), 0);
    EXPECT_EQ(driftRewardOf(9), 1);
    EXPECT_EQ(driftRewardOf(1234), 246);
    EXPECT_EQ(driftRewardOf(-9), -1);  // truncates toward zero
    EXPECT_EQ(increaseOf(25), 12);
    EXPECT_EQ(increaseOf(9), 4);
}

// Signed overflow is undefined in C++, so the sum must be clamped without first being formed in 32
// bits. The rows sit on both sides of the edge: kMax - 10 plus 10 is exactly kMax, plus 9 stays
// one below it.
TEST(RunRewards, CreditsSaturateAtTheLimits) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    struct row { std::int32_t a, b, sum; };
    for (const row& r : {row{2147483647, 1, kMax}, row{2000000000, 2000000000, kMax}, row{kMax, kMax, kMax},
                         row{kMax - 10, 10, kMax}, row{kMax - 10, 9, kMax - 1}, row{kMin, -1, kMin},
                         row{1500, 2500, 4000}, row{-5, 3, -2}})
        EXPECT_EQ(addCredits(r.a, r.b), r.sum) << r.a << " + " << r.b;
}

struct DriftCheckCase {
    float slip, speed;
    bool drifting;
    float angle;
};

// The two results have separate conditions. The flag depends on the size of the slip, which must
// exceed 0.25, and ignores speed: 0.6 at 8 still drifts. The angle is 0.75 times the signed slip
// (-0.3 gives -0.225) and is 0 until the speed exceeds 10. It is reported even when the flag is
// false, as 0.25 at 50 shows.
TEST(DriftScoring, DriftCheckComparisonsAreStrict) {
    const DriftCheckCase cases[] = {
        {-0.3f, 50.0f, true, -0.225f}, {0.25f, 50.0f, false, 0.1875f}, {0.6f, 8.0f, true, 0.0f},
        {0.6f, 10.0f, true, 0.0f},     {0.6f, 10.01f, true, 0.45f},    {0.0f, 0.0f, false, 0.0f},
    };
    for (const auto& c : cases) {
        auto r = driftCheck(c.slip, c.speed);
        EXPECT_EQ(r.drifting, c.drifting) << c.slip << " at " << c.speed;
        EXPECT_FLOAT_EQ(r.vehicleDriftAngle, c.angle) << c.slip << " at " << c.speed;
    }
}

struct PointsCase {
    float angle, speed;
    std::int32_t timed, school;
};

// Both rates start from angle times speed; the timed run divides by 10 and the school by 6, then
// the fraction is cut. For 0.5 at 72 the product is 36, giving 3.6 and 6, so 3 and 6 points.
TEST(DriftScoring, PointsPerFrameTruncate) {
    const PointsCase cases[] = {
        {0.225f, 40.0f, 0, 1},  // 0.9 and 1.5
        {0.5f, 72.0f, 3, 6},    // 180 points per second at 60 frames per second
        {0.15f, 50.0f, 0, 1},   // 1.25 in the school
        {0.3f, 60.0f, 1, 3},
        {0.0f, 200.0f, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timedRunPointsPerFrame(c.angle, c.speed), c.timed) << c.angle << " at " << c.speed;
        EXPECT_EQ(driftSchoolPointsPerFrame(c.angle, c.speed), c.school) << c.angle << " at " << c.speed;
    }
}

// A second of scoring frames at a frame rate: what it pays, and the most any frame pays.
struct FrameRateCase {
    std::int32_t pointsPerFrame;  // the rate, points per 1/60 s
    float frameSeconds;           // scaled frame time; 0 while paused
    int frames;
    std::int64_t paid;            // points paid over the frames
};

// A frame is worth pointsPerFrame * frameSeconds * 60 points, and the fraction that cannot be paid
// yet is carried over. At 1/144 s a rate of 3 earns 1.25 a frame, and 144 such frames must add up
// to exactly 180. The comparison is exact, so a remainder that drifts low through float rounding
// would show up as a missing point.
TEST(DriftScoring, FramePointsScaleWithTheFrameTime) {
    const FrameRateCase cases[] = {
        {3, 1.0f / 60, 60, 180},   // the rate itself, frame by frame
        {3, 1.0f / 30, 30, 180},   // twice the points a frame, half the frames
        {3, 1.0f / 144, 144, 180}, // 1.25 a frame: the quarters wait for later frames
        {1, 1.0f / 144, 144, 60},  // less than a point a frame still pays
        {6, 1.0f / 240, 2400, 3600},
        {0, 1.0f / 30, 30, 0},     // a rate truncated to 0 stays 0 at every frame rate
        {6, 0.0f, 60, 0},          // paused: time scale 0
    };
    for (const auto& c : cases) {
        // A new object for each case, so that no left-over fraction from the previous frame rate
        // leaks into this total.
        frameScaledPoints pay;
        std::int64_t paid = 0;
        for (int i = 0; i < c.frames; ++i) paid += pay.pay(c.pointsPerFrame, c.frameSeconds);
        EXPECT_EQ(paid, c.paid) << c.pointsPerFrame << " points a frame at " << c.frameSeconds << " s";
    }
}

TEST(DriftScoring, AFrameThatDoesNotScoreDropsTheLeftOverPart) {
    frameScaledPoints pay;
    EXPECT_EQ(pay.pay(1, 1.0f / 144), 0);  // 0.42 left over
    pay.drop();
    EXPECT_EQ(pay.pay(1, 1.0f / 144), 0);
    EXPECT_EQ(pay.pay(1, 1.0f / 144), 0);
    EXPECT_EQ(pay.pay(1, 1.0f / 144), 1);  // without the drop this was the second frame's
    // The maximum rate at 1/3 s would be worth twenty times the int32 limit, so the payment has to
    // stop at that limit instead of wrapping.
    EXPECT_EQ(pay.pay(std::numeric_limits<std::int32_t>::max(), 1.0f / 3), std::numeric_limits<std::int32_t>::max());
}

// Both ends of the good band belong to it: 0.4 and 0.7 are good, below 0.4 is low and above 0.7 is
// over.
TEST(DriftScoring, AngleBands) {
    EXPECT_EQ(angleBandOf(0.3999f), angleBand::low);
    EXPECT_EQ(angleBandOf(0.4f), angleBand::good);
    EXPECT_EQ(angleBandOf(0.7f), angleBand::good);
    EXPECT_EQ(angleBandOf(0.7001f), angleBand::over);
}

// The number is read right after the first underscore, and a further "_extra" part is ignored. A
// number too large for int32 must also raise std::invalid_argument; std::stoi would raise
// std::out_of_range there, which this check does not accept.
TEST(DriftScoring, PointsPerCreditFromTheTicketName) {
    EXPECT_EQ(pointsPerCreditOf("creditsForDrift_7"), 7);
    EXPECT_EQ(pointsPerCreditOf("creditsForDrift_20"), 20);
    EXPECT_EQ(pointsPerCreditOf("creditsForDrift_0_extra"), 0);
    EXPECT_THROW(pointsPerCreditOf("creditsForDrift"), std::invalid_argument);
    EXPECT_THROW(pointsPerCreditOf("creditsForDrift_x"), std::invalid_argument);
    EXPECT_THROW(pointsPerCreditOf("creditsForDrift_"), std::invalid_argument);
    EXPECT_THROW(pointsPerCreditOf("creditsForDrift_99999999999"), std::invalid_argument);
}

// A rate of 0 can come out of a ticket name, as "creditsForDrift_0_extra" shows, so it pays 0
// credits instead of dividing by zero. Otherwise the quotient is cut: 699 / 7 pays 99.
TEST(DriftScoring, CreditsFromPoints) {
    EXPECT_EQ(creditsFromPoints(699, 7), 99);
    EXPECT_EQ(creditsFromPoints(700, 7), 100);
    EXPECT_EQ(creditsFromPoints(700, 0), 0);
    EXPECT_EQ(creditsFromPoints(std::numeric_limits<std::int32_t>::min(), -1),
              std::numeric_limits<std::int32_t>::min());  // no trap on the one overflowing division
}

struct SpeedCase {
    float v;
    const char* text;  // null: the label keeps its text
};

// The number of grey zeros is picked from the unrounded speed, while the digits are rounded. So
// 9.6 still gets two zeros in front of "10", four digits in all. A speed that rounds to 0 shows
// three grey zeros and no digit of its own.
TEST(Dashboard, SpeedTextPadsToThreeDigits) {
    const SpeedCase cases[] = {
        {0.0f, "<color=#d9d9d944>000</color> km/h"},
        {0.4f, "<color=#d9d9d944>000</color> km/h"},
        {5.2f, "<color=#d9d9d944>00</color>5 km/h"},
        {9.6f, "<color=#d9d9d944>00</color>10 km/h"},  // row from the exact speed
        {57.0f, "<color=#d9d9d944>0</color>57 km/h"},
        {99.7f, "<color=#d9d9d944>0</color>100 km/h"},
        {123.0f, "123 km/h"},
        {410.0f, nullptr},
        {std::nanf(""), nullptr},
    };
    for (const auto& c : cases) {
        auto t = speedText(c.v);
        if (c.text) {
            // ASSERT rather than EXPECT, because the next line dereferences the optional and must
            // not run when it is empty.
            ASSERT_TRUE(t.has_value()) << c.v;
            EXPECT_EQ(*t, c.text);
        } else {
            EXPECT_FALSE(t.has_value()) << c.v;
        }
    }
}

// A value that rounds to 0 leaves the number out but keeps the unit with its leading space. The
// gear index counts from 0, so 2 is shown as "3". Either flag gives "N", and that wins over
// reverse: the last case has direction -1 and still reads "N".
TEST(Dashboard, RpmAndGear) {
    EXPECT_EQ(rpmText(0), " rpm");
    EXPECT_EQ(rpmText(0.4f), " rpm");
    EXPECT_EQ(rpmText(6499.5f), "6500 rpm");
    EXPECT_EQ(gearText(false, false, 2, 1), "3");
    EXPECT_EQ(gearText(false, false, 0, 1), "1");
    EXPECT_EQ(gearText(false, false, 0, -1), "R");
    EXPECT_EQ(gearText(false, true, 2, 1), "N");
    EXPECT_EQ(gearText(true, false, 2, -1), "N");
}

TEST(Dashboard, RevSegments) {
    const float step = 9000.0f / 9;
    // Counts lit segments of both colours, since red differs from kUnlitColor as well. Segment k
    // lights once the rpm reaches k * step: 999 lights none, 6500 lights six, and exactly 7000
    // already turns the seventh red.
    auto litCount = [&](float rpm) {
        int n = 0;
        for (int k = 1; k <= 9; ++k) n += revSegmentColor(k, rpm, step) == kUnlitColor ? 0 : 1;
        return n;
    };
    EXPECT_EQ(litCount(999), 0);
    EXPECT_EQ(litCount(6500), 6);
    EXPECT_EQ(revSegmentColor(6, 6500, step), kLitColor);
    EXPECT_EQ(revSegmentColor(7, 7000, step), kRedColor);
    EXPECT_EQ(litCount(9000), 9);
}

// Writes one character per object: '1' for on, '0' for off and '-' where the rule sets no value.
// Keeping '-' apart from '0' matters, because an object without a decision is not the same as one
// switched off.
std::string pattern(const envActivity& a) {
    std::string s;
    for (auto& v : a) s += !v ? '-' : (*v ? '1' : '0');
    return s;
}

// The requested count sets the length of the result: a list of 5 takes the first five entries of
// the pattern. In "low" the eighth object gets no value, and an unknown level name gives no value
// to the whole list.
TEST(EnvironmentDetail, FujiMount) {
    EXPECT_EQ(pattern(fujiMountDetail("low", 31)), "1111111-00000000000000000000000");
    EXPECT_EQ(pattern(fujiMountDetail("medium", 31)), "1011111100101111000000000010101");
    EXPECT_EQ(pattern(fujiMountDetail("high", 31)), "0000000000111111111000000010011");
    EXPECT_EQ(pattern(fujiMountDetail("ultra", 33)), std::string(33, '1'));
    EXPECT_EQ(pattern(fujiMountDetail("Ultra", 31)), std::string(31, '-'));  // case-sensitive
    EXPECT_EQ(pattern(fujiMountDetail("low", 5)), "11111");                  // short list
}

TEST(EnvironmentDetail, RavikCity) {
    EXPECT_EQ(pattern(ravikCityDetail("low", 33)), "011001101000001000000101000101011");
    EXPECT_EQ(pattern(ravikCityDetail("high", 33)), "011001101010111010100101000111111");
    EXPECT_EQ(pattern(ravikCityDetail("unknown", 3)), "---");
}

// The first level decides the first two objects and the second level decides those after them. An
// unknown name in one argument leaves its own group undecided without disturbing the other: "x"
// with "ultra" gives "--1".
TEST(EnvironmentDetail, TrainingBaseStepsAreIndependent) {
    EXPECT_EQ(pattern(trainingBaseDetail("ultra", "low", 4)), "1100");
    EXPECT_EQ(pattern(trainingBaseDetail("medium", "high", 4)), "0011");
    EXPECT_EQ(pattern(trainingBaseDetail("x", "ultra", 3)), "--1");
    EXPECT_EQ(pattern(trainingBaseDetail("low", "x", 3)), "00-");
}

}  // namespace
