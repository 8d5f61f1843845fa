// Where every timed run really begins: the car the run controller spawns stands in its config's
// first segment (or on an unnumbered lead-in before it), faces its start line, and driven off
// reaches that segment first and the start line within a few seconds without going off track.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/locations/autopilot.h"
#include "content/locations/compound_trigger.h"
#include "engine/physics/collider.h"
#include "game/location/config_timer.h"
#include "location_fixture.h"

namespace location_test {
namespace {

// The segment each timed config drives first, by its direction of travel.
struct firstSegment {
    const char* map;
    const char* config;
    // Compared with the number parsed out of a segment object's name, so it is that number and not
    // a position in the holder's child list.
    int segment;
};

// Each config is paired with its _rev twin, which enters the course from the other end and so has
// its own first segment. The pairs are 10 for FUJI MOUNT, 9 for RAVIK CITY and 7 for VELOCITY
// HILL: 26 pairs, 52 rows.
const firstSegment kFirstSegments[] = {
    {"FUJI MOUNT", "config_1", 0},       {"FUJI MOUNT", "config_1_rev", 4},
    {"FUJI MOUNT", "config_2", 6},       {"FUJI MOUNT", "config_2_rev", 12},
    {"FUJI MOUNT", "config_3", 14},      {"FUJI MOUNT", "config_3_rev", 24},
    {"FUJI MOUNT", "config_4", 24},      {"FUJI MOUNT", "config_4_rev", 36},
    {"FUJI MOUNT", "config_5", 34},      {"FUJI MOUNT", "config_5_rev", 43},
    {"FUJI MOUNT", "config_6", 53},      {"FUJI MOUNT", "config_6_rev", 72},
    {"FUJI MOUNT", "config_7", 44},      {"FUJI MOUNT", "config_7_rev", 54},
    {"FUJI MOUNT", "config_8", 13},      {"FUJI MOUNT", "config_8_rev", 41},
    {"FUJI MOUNT", "config_9", 12},      {"FUJI MOUNT", "config_9_rev", 25},
    {"FUJI MOUNT", "config_10", 0},      {"FUJI MOUNT", "config_10_rev", 72},
    {"RAVIK CITY", "config_1", 0},       {"RAVIK CITY", "config_1_rev", 6},
    {"RAVIK CITY", "config_2", 16},      {"RAVIK CITY", "config_2_rev", 26},
    {"RAVIK CITY", "config_3", 79},      {"RAVIK CITY", "config_3_rev", 60},
    {"RAVIK CITY", "config_4", 15},      {"RAVIK CITY", "config_4_rev", 11},
    {"RAVIK CITY", "config_5", 81},      {"RAVIK CITY", "config_5_rev", 90},
    {"RAVIK CITY", "config_6", 73},      {"RAVIK CITY", "config_6_rev", 62},
    {"RAVIK CITY", "config_7", 62},      {"RAVIK CITY", "config_7_rev", 59},
    {"RAVIK CITY", "config_8", 0},       {"RAVIK CITY", "config_8_rev", 15},
    {"RAVIK CITY", "config_9", 73},      {"RAVIK CITY", "config_9_rev", 79},
    {"VELOCITY HILL", "config_1", 2},    {"VELOCITY HILL", "config_1_rev", 11},
    {"VELOCITY HILL", "config_2", 19},   {"VELOCITY HILL", "config_2_rev", 24},
    {"VELOCITY HILL", "config_3", 30},   {"VELOCITY HILL", "config_3_rev", 44},
    {"VELOCITY HILL", "config_4", 12},   {"VELOCITY HILL", "config_4_rev", 23},
    {"VELOCITY HILL", "config_5", 22},   {"VELOCITY HILL", "config_5_rev", 42},
    {"VELOCITY HILL", "config_6", 26},   {"VELOCITY HILL", "config_6_rev", 47},
    {"VELOCITY HILL", "config_7", 0},    {"VELOCITY HILL", "config_7_rev", 47},
};

class SpawnStart : public LocationTest {
protected:
    // Numbers of the segment triggers that hold one of the car's colliders now.
    std::vector<int> segmentsHoldingTheCar() {
        std::vector<int> out;
        engine::GameObject* holder = eng().find("segments");
        // An empty result therefore also covers a scene with no "segments" object or no car, not
        // just a car standing outside them all.
        if (!holder || !car()) return out;
        const auto colliders = car()->getComponentsInChildren<engine::Collider>();
        for (const auto& segment : holder->children()) {
            auto* trigger = segment->getComponent<content::compoundTrigger>();
            if (!trigger) continue;
            // One collider inside is enough, so a car straddling a boundary is reported in both
            // segments.
            const bool holds = std::any_of(colliders.begin(), colliders.end(),
                                           [&](const engine::Collider* c) { return trigger->countOf(*c) > 0; });
            // The number follows the first underscore, and stoi stops at the first non-digit:
            // "segment_12_left" gives 12. A name with no digits there makes stoi throw.
            if (holds) out.push_back(std::stoi(segment->name.substr(segment->name.find('_') + 1)));
        }
        return out;
    }
    // The start line of the selected config's course.
    engine::GameObject& startLine(const std::string& config) {
        for (auto& course : run().configs_holder)
            if (course->name == config) {
                if (engine::GameObject* line = course->find("start_line")) return *line;
            }
        // The method returns a reference, so a missing line can't be reported as null; the
        // exception ends the whole test, not just this config.
        throw std::runtime_error("no start line for " + config);
    }
};

// Angle between two directions seen from above, degrees.
float headingDifference(engine::Vector3 a, engine::Vector3 b) {
    // Height is dropped so that a start line up or down a slope doesn't count as a turn.
    a.y = 0;
    b.y = 0;
    const float c = engine::dot(a.normalized(), b.normalized());
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN and
    // the comparison with the limit would fail for a car facing dead ahead.
    return std::acos(std::clamp(c, -1.0f, 1.0f)) * engine::kRad2Deg;
}

TEST_F(SpawnStart, EveryTimedConfigStartsOnItsFirstSegmentFacingAlongIt) {
    // Catches a row dropped from the table, which would otherwise leave its config untested
    // without notice.
    ASSERT_EQ(std::size(kFirstSegments), 52u);
    content::autopilotDriver& pilot = content::autopilotDriver::instance();
    for (const firstSegment& c : kFirstSegments) {
        SCOPED_TRACE(std::string(c.map) + " " + c.config);
        open(c.map, c.config);
        frames(1);
        ASSERT_NE(car(), nullptr);
        const std::vector<int> atSpawn = segmentsHoldingTheCar();
        // No segment is accepted because of the lead-ins; two at once are not, even if one is the
        // right one. The message may call front() because it is evaluated only on failure, when
        // the list can't be empty.
        EXPECT_TRUE(atSpawn.empty() || atSpawn == std::vector<int>{c.segment})
            << "the car stands in segment " << atSpawn.front();
        const engine::Vector3 spawn = car()->transform().position();
        const engine::Vector3 toStart = startLine(c.config).transform().position() - spawn;
        EXPECT_LT(headingDifference(car()->transform().forward(), toStart), 30.0f) << "the start line lies ahead";
        EXPECT_FALSE(run().isOutTrajectory);

        // Driven off: the first segment it meets is its own, and the start line comes soon.
        pilot.engaged = true;
        // Segment 0 is a real first segment, so -1 marks "none yet".
        int entered = -1;
        float timerStartedAt = -1;
        bool offTrack = false;
        // Gives up after 1500 frames, 25 s at 60 frames a second, and stops as soon as both events
        // are seen, so offTrack covers the drive only up to then.
        for (int frame = 1; frame <= 25 * 60 && (entered < 0 || timerStartedAt < 0); ++frame) {
            frames(1);
            // Latched, so a car that leaves the track and comes back still fails.
            offTrack = offTrack || run().isOutTrajectory;
            const std::vector<int> holding = segmentsHoldingTheCar();
            // A car spawned inside its segment sets this on the first frame if it is still there.
            // If two are met in the same frame, the earlier child of the holder wins.
            if (entered < 0 && !holding.empty()) entered = holding.front();
            // Frame count turned into seconds: frame 90 gives 1.5. Counting from 1 keeps a start
            // on the very first frame above zero.
            if (timerStartedAt < 0 && run().configTimer->timer_running) timerStartedAt = static_cast<float>(frame) / 60;
        }
        // The driver is a shared instance that outlives this config, so it is disengaged and its
        // controls let go before the next one opens. The checks come after, and being EXPECTs they
        // don't cut the loop short.
        pilot.engaged = false;
        pilot.releaseAll();
        EXPECT_EQ(entered, c.segment);
        EXPECT_FALSE(offTrack);
        // This check catches a timer that never ran: the -1 left over would pass the upper limit
        // below.
        EXPECT_GT(timerStartedAt, 0.0f) << "the start line is reached";
        EXPECT_LT(timerStartedAt, 4.0f) << "straight ahead, with no turning round";
    }
}

}  // namespace
}  // namespace location_test
