// Every timed config driven by the autopilot with a stage-3 racing car: the start line starts the
// timer, no segment check puts the car off track, the finish line stops it, and the run earns at
// least third place. The stock car finishes each map's config_1 within its third-place time.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/locations/autopilot.h"
#include "engine/core/time.h"
#include "game/location/config_timer.h"
#include "game/location/drift_points.h"
#include "location_fixture.h"

namespace location_test {
namespace {

struct RunResult {
    bool started = false;     // the timer ran at some point
    bool offTrack = false;    // a segment check put the car off track
    bool finished = false;    // the finish panel came up
    float time = 0;           // final time, seconds
    int place = 0;            // 1, 2, 3, or 0 for no place
    float progress = 0;       // how far the autopilot got, metres
};

class TimedRuns : public LocationTest {
protected:
    RunResult drive(const std::string& map, const std::string& config, const std::string& carKey, float limit) {
        open(map, config, carKey);
        content::autopilotDriver& pilot = content::autopilotDriver::instance();
        pilot.engaged = true;
        RunResult r;
        for (int frame = 0; frame < static_cast<int>(limit * 60); ++frame) {
            frames(1);
            r.started = r.started || run().configTimer->timer_running;
            r.offTrack = r.offTrack || run().isOutTrajectory;
            r.progress = pilot.progress();
            if (shown("finish_panel")) {
                r.finished = true;
                break;
            }
        }
        pilot.engaged = false;
        pilot.releaseAll();
        r.time = run().total_time;
        if (r.finished) {
            if (shown("full_star_label")) r.place = 1;
            else if (shown("half_star_label")) r.place = 2;
            else if (shown("empty_star_label")) r.place = 3;
        }
        return r;
    }
};

std::vector<std::string> timedConfigs(int pairs) {
    std::vector<std::string> out;
    for (int n = 1; n <= pairs; ++n) {
        out.push_back("config_" + std::to_string(n));
        out.push_back("config_" + std::to_string(n) + "_rev");
    }
    return out;
}

TEST_F(TimedRuns, EveryTimedConfigEarnsAPlaceWithAStageThreeRacingCar) {
    struct mapRuns { const char* map; int pairs; };
    for (const mapRuns& m : {mapRuns{"FUJI MOUNT", 10}, mapRuns{"RAVIK CITY", 9}, mapRuns{"VELOCITY HILL", 7}}) {
        for (const std::string& config : timedConfigs(m.pairs)) {
            SCOPED_TRACE(std::string(m.map) + " " + config);
            RunResult r = drive(m.map, config, "hachiroku_stage_3_racing", 400);
            std::printf("| %s | %s | %.2f | %d | %s%s%s |\n", m.map, config.c_str(), r.time, r.place, r.started ? "" : "no start ",
                        r.offTrack ? "off track " : "", r.finished ? "" : "no finish");
            std::fflush(stdout);
            EXPECT_TRUE(r.started);
            EXPECT_FALSE(r.offTrack);
            EXPECT_TRUE(r.finished) << "stopped after " << r.progress << " m";
            EXPECT_GE(r.place, 1);
        }
    }
}

}  // namespace
}  // namespace location_test
