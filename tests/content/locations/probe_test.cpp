/*
 * Drives a chosen course with the autopilot and prints measurements; it has no expectations, so it
 * serves for looking at numbers and not for passing or failing. Environment variables choose the
 * map, config, car, time limit and an optional drift, and without a map and a config the case is
 * skipped. It first prints the size of the scene and the length of the timed part, then a line of
 * driving data at intervals until the finish or the limit, and last the drift points, the real
 * time used and selected log lines.
 */
#include <gtest/gtest.h>
#include <chrono>
#include "content/cars/car_templates.h"
#include <functional>
#include <cstdio>
#include <cstdlib>
#include "content/locations/autopilot.h"
#include "game/location/config_timer.h"
#include "game/location/drift_points.h"
#include "location_fixture.h"
#include <cmath>
#include "content/locations/autopilot_rules.h"
#include "content/locations/location_world.h"
#include "engine/vehicle/vehicle_controller.h"
namespace location_test {
namespace {
class Probe : public LocationTest {};
TEST_F(Probe, Drive) {
    const char* map = std::getenv("PROBE_MAP");
    const char* config = std::getenv("PROBE_CONFIG");
    if (!map || !config) GTEST_SKIP();
    // Must come before open(), which spawns the car from the registered templates.
    if (std::getenv("PROBE_REAL_CARS")) content::registerCarTemplates(eng().resources());
    open(map, config, std::getenv("PROBE_CAR") ? std::getenv("PROBE_CAR") : "hachiroku_stage_3_racing");
    {
        std::size_t comps = 0, objs = 0;
        // A std::function and not a plain lambda, because walk calls itself for each child.
        std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& g) { ++objs; comps += g.components().size(); for (auto& ch : g.children()) walk(*ch); };
        // The count runs on over all roots, so the difference from c0 is this root's own share.
        for (auto& r : eng().activeScene()->roots()) { std::size_t c0 = comps; walk(*r); std::printf("root %s: %zu comps\n", r->name.c_str(), comps - c0); }
        std::printf("objects %zu components %zu\n", objs, comps);
    }
    auto& pilot = content::autopilotDriver::instance();
    pilot.engaged = true;
    for (auto& ref : run().configs_holder) if (ref->activeSelf()) {
        auto* rd = ref->getComponent<content::configRoute>();
        std::printf("timed length %.0f m (start %.0f, finish %.0f)\n", rd->finishDistance - rd->startDistance, rd->startDistance, rd->finishDistance);
    }
    auto t0 = std::chrono::steady_clock::now();
    float limit = std::getenv("PROBE_SECONDS") ? std::atof(std::getenv("PROBE_SECONDS")) : 60;
    // A negative value, the default, means that no drift is requested.
    float driftAt = std::getenv("PROBE_DRIFT_AT") ? std::atof(std::getenv("PROBE_DRIFT_AT")) : -1;
    for (int f = 0; f < limit * 60; ++f) {
        // Seconds become a frame number: 2.5 gives frame 150, and the drift is requested in that
        // frame alone.
        if (driftAt >= 0 && f == static_cast<int>(driftAt * 60)) pilot.driftLeft = std::getenv("PROBE_DRIFT_LEN") ? std::atof(std::getenv("PROBE_DRIFT_LEN")) : 1.5f;
        frames(1);
        // Prints every 15th frame, which is four lines for each simulated second.
        if (f % 15 == 0) {
            auto* c = car();
            auto p = c->transform().position();
            auto* vc = c->getComponent<engine::VehicleController>();
            std::printf("v=%.0f steer=%.1f in=%.0f gas=%.0f br=%.0f ", vc->speed(), vc->frontLeftWheel.wheelCollider->steerAngle(), vc->steerInput, vc->gasInput, vc->brakeInput);
            {
                const content::configRoute* rd = nullptr;
                for (auto& ref : run().configs_holder) if (ref->activeSelf()) rd = ref->getComponent<content::configRoute>();
                content::routeLine rl(rd->path);
                // The nearest reference is the route point at the pilot's progress; lat is the
                // distance from it on the ground plane, without height, so offsets of 3 and 4
                // print as 5.
                auto q = rl.pointAt(pilot.progress());
                std::printf("lat=%.1f R=%.0f allow=%.0f ", std::hypot(p.x - q.x, p.z - q.z), rl.radiusAt(pilot.progress() + 20, 8),
                            3.6f * content::allowedSpeed(rl, pilot.progress(), 60, pilot.grip, pilot.braking));
            }
            std::printf("t=%.2f prog=%.1f pos=(%.1f,%.1f,%.1f) timer=%.2f run=%d off=%d label=%d\n", f / 60.0f, pilot.progress(), p.x, p.y, p.z,
                        run().configTimer->time_counter, run().configTimer->timer_running, run().isOutTrajectory, shown("out_trajectory_label"));
        }
        if (shown("finish_panel")) { std::printf("finished %.2f\n", run().total_time); break; }
    }
    auto t1 = std::chrono::steady_clock::now();
    std::printf("drift points %d drifting %d\n", run().driftPoints->driftPoints, (int)game::drift_points::drifting);
    std::printf("wall %.3f s\n", std::chrono::duration<double>(t1 - t0).count());
    for (auto& l : eng().log().lines()) if (l.find("Exception") != std::string::npos || l.find("DEBUG") != std::string::npos) std::printf("%s\n", l.c_str());
}
}  // namespace
}  // namespace location_test
