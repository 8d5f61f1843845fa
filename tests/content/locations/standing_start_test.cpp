// Every spawn pose of every location, the car left alone: the brakes hold it where it was put, on
// whatever slope the spawn stands, and the run's timer never starts without the player.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/vehicle/vehicle_controller.h"
#include "game/location/config_timer.h"
#include "location_fixture.h"

namespace location_test {
namespace {

constexpr float kStep = 0.02f;  // the game's fixed step: one physics step a frame

struct Spawn {
    std::string map, config;
};

class StandingStart : public LocationTest {
protected:
    /// Every config of every map that has a spawn pose of its own (free ride and the drift school's
    /// tickets included), in the order of the game state's tables.
    std::vector<Spawn> everySpawn() {
        std::vector<Spawn> out;
        auto add = [&out](const std::string& map, const auto& table) {
            for (const std::string& config : table.keys()) out.push_back({map, config});
        };
        add("FUJI MOUNT", state().fuji_mount_configs_position);
        add("TRAINING BASE", state().training_base_configs_position);
        add("RAVIK CITY", state().ravik_city_configs_position);
        add("VELOCITY HILL", state().velocity_hill_configs_position);
        add("DRIFT SCHOOL", state().driftSchool_configs_position);
        return out;
    }
};

// A car put down on a slope settles onto its springs, then stands: no creeping down the hill over
// the start line, so the clock of a timed run is started by the player alone. The game's light
// stage-3 racing car, and the heaviest car of the catalogue on the same brakes.
TEST_F(StandingStart, ACarLeftAloneAtAnySpawnStaysPutAndTheTimerStaysAtZero) {
    const std::vector<Spawn> spawns = everySpawn();
    ASSERT_FALSE(spawns.empty());
    for (const char* key : {"hachiroku_stage_3_racing", "modelG"}) {
        for (const Spawn& s : spawns) {
            SCOPED_TRACE(std::string(key) + " at " + s.map + " " + s.config);
            open(s.map, s.config, key);
            engine::GameObject* g = car();
            ASSERT_NE(g, nullptr);
            const engine::Vector3 spawned = g->transform().position();
            frames(50, kStep);  // the car drops onto its springs and settles
            const engine::Vector3 settled = g->transform().position();
            const float landing = std::hypot(settled.x - spawned.x, settled.z - spawned.z);
            frames(1500, kStep);  // 30 s with no input
            ASSERT_EQ(car(), g) << "still the same car";
            const float moved = (g->transform().position() - settled).length();
            std::printf("%-24s %-14s %-20s landing %6.3f m, then moved %7.3f m\n", key, s.map.c_str(),
                        s.config.c_str(), landing, moved);
            EXPECT_LT(landing, 0.1f) << "lands where it was put";
            EXPECT_LT(moved, 0.1f);
            EXPECT_FALSE(run().configTimer->timer_running);
            EXPECT_EQ(text("timer_text"), "00:00:00");
        }
    }
}

}  // namespace
}  // namespace location_test
