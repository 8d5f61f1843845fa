// No way out of a location: full gas from the free-ride spawn in nine directions, and every timed
// config's autopilot run that goes straight on at the first bend instead of turning, each held for
// 60 s with the fastest car there is. The car must never reach the catch volume below the world
// (which would send the player back to the garage), never end up under the ground or beside it
// with nothing beneath, and must stay inside the world's boundary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "content/locations/autopilot.h"
#include "content/locations/autopilot_rules.h"
#include "content/locations/location_world.h"
#include "content/track/track_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/state/locations.h"
#include "location_fixture.h"

namespace location_test {
namespace {

// The most powerful car of the catalogue (1700 hp), in its fastest form.
constexpr const char* kFastCar = "modelG_stage_3_racing";

struct escapeResult {
    bool caught = false;         // the catch volume switched on the return to the garage
    bool underGround = false;    // the car stood below the surface at its place, or above nothing
    bool outside = false;        // the car got past the world's boundary
    float farthest = 0;          // horizontal distance from the spawn, metres
    float topSpeed = 0;          // km/h
    engine::Vector3 lost;        // where it was first caught or lost
    float lostAt = -1;           // seconds into the drive
    std::string over;            // what stood over it then
};

class ClosedWorld : public LocationTest {
protected:
    std::string surfaceName;  // the object the last look from above met
    // The world inside its walls: min x, min z, max x, max z, metres.
    void worldInsideWalls(float inner[4]) {
        float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
        for (const auto& wall : object("boundary").children()) {
            engine::Vector3 c = wall->transform().position(), h = wall->getComponent<engine::BoxCollider>()->size * 0.5f;
            lo[0] = std::min(lo[0], c.x + h.x); hi[0] = std::max(hi[0], c.x - h.x);
            lo[1] = std::min(lo[1], c.z + h.z); hi[1] = std::max(hi[1], c.z - h.z);
        }
        inner[0] = lo[0]; inner[1] = lo[1]; inner[2] = hi[0]; inner[3] = hi[1];
    }

    // Height of the highest road or ground under (x, z); false when there is none.
    bool surfaceBelow(engine::GameObject& car, float x, float z, float fromY, float& y) {
        engine::PhysicsScene* physics = engine::PhysicsScene::of(car);
        engine::BodyId self = car.getComponent<engine::Rigidbody>()->body();
        engine::Vector3 from{x, fromY, z};
        for (int tries = 0; tries < 8; ++tries) {
            auto hit = physics->world().raycast(from, from - engine::Vector3{0, 4000.0f, 0}, self);
            if (!hit) return false;
            engine::Collider* collider = physics->colliderOf(hit->user);
            engine::GameObject* owner = collider ? &collider->gameObject() : nullptr;
            // only the road and the ground count: walls and blocks of scenery stand on them (a car
            // inside a wall is caught by the boundary check)
            bool surface = owner && (owner->name == "road" || owner->name == "ground");
            if (surface) { y = hit->point.y; surfaceName = owner->name; return true; }
            from = hit->point - engine::Vector3{0, 0.01f, 0};
        }
        return false;
    }

    // Runs `seconds` of full gas (after `pilotFor`, the autopilot's own driving, if any) and
    // watches the car.
    escapeResult hold(float seconds, float pilotUntil = -1) {
        escapeResult r;
        engine::GameObject* c = car();
        if (!c) { ADD_FAILURE() << "no car"; return r; }
        engine::Vector3 start = c->transform().position();
        float inner[4];
        worldInsideWalls(inner);
        content::autopilotDriver& pilot = content::autopilotDriver::instance();
        bool piloting = pilotUntil > 0;
        pilot.engaged = piloting;
        if (!piloting) press("gas_bttn");
        auto* vc = c->getComponent<engine::VehicleController>();
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            frames(1);
            if (car() != c) {  // the return to the garage has taken the car away
                r.caught = true;
                break;
            }
            if (piloting && pilot.progress() >= pilotUntil) {
                // the driver misses the bend: hands off the wheel, foot down
                pilot.engaged = false;
                pilot.releaseAll();
                piloting = false;
                press("gas_bttn");
            }
            engine::Vector3 p = c->transform().position();
            r.farthest = std::max(r.farthest, std::hypot(p.x - start.x, p.z - start.z));
            r.topSpeed = std::max(r.topSpeed, vc->speed());
            float surface = 0;
            // the root is at the wheels' feet: a car whose root is a metre under the ground is in it
            bool found = surfaceBelow(*c, p.x, p.z, p.y + 200.0f, surface);
            bool under = !found || p.y < surface - 1.0f;
            bool caught = shown("delayLoaderFromLocation");
            // more than a car's half width into a wall is through it
            bool out = p.x < inner[0] - 1.5f || p.z < inner[1] - 1.5f || p.x > inner[2] + 1.5f || p.z > inner[3] + 1.5f;
            r.outside = r.outside || out;
            if ((under || caught || out) && r.lostAt < 0) { r.over = found ? surfaceName + " at " + std::to_string(surface) : "nothing"; r.lostAt = static_cast<float>(f) / 60.0f; r.lost = p; }
            r.underGround = r.underGround || under;
            r.caught = r.caught || caught;
            if (r.caught) break;
        }
        pilot.engaged = false;
        pilot.releaseAll();
        release("gas_bttn");
        return r;
    }

    // Turns the standing car by `degrees` about the vertical, lifted a little so it settles again.
    void turnCar(float degrees) {
        engine::GameObject* c = car();
        ASSERT_NE(c, nullptr);
        engine::Vector3 f = c->transform().forward();
        float yaw = std::atan2(f.x, f.z) * engine::kRad2Deg + degrees;
        c->transform().setPositionAndRotation(c->transform().position() + engine::Vector3{0, 0.3f, 0},
                                              engine::Quaternion::euler(0, yaw, 0));
    }
};

std::string describe(const escapeResult& r) {
    char text[240];
    std::snprintf(text, sizeof text, "lost after %.1f s at (%.2f, %.2f, %.2f); farthest %.0f m, top %.0f km/h%s%s%s", r.lostAt,
                  r.lost.x, r.lost.y, r.lost.z, r.farthest, r.topSpeed, r.caught ? ", caught" : "", r.underGround ? ", under the ground" : "", r.outside ? ", outside" : "");
    return std::string(text) + (r.over.empty() ? "" : ", under " + r.over);
}

// ---------------------------------------------------------------------------------------------
// Nine directions from the free-ride spawn of each location.

struct headingCase {
    const char* map;
    std::vector<float> headings;  // degrees from the spawn's heading
};

class FullGasFromTheSpawn : public ClosedWorld, public testing::WithParamInterface<headingCase> {};

TEST_P(FullGasFromTheSpawn, NeverLeavesTheWorld) {
    for (float h : GetParam().headings) {
        open(GetParam().map, "freeRide", kFastCar);
        if (h != 0) turnCar(h);
        escapeResult r = hold(60);
        EXPECT_FALSE(r.caught || r.underGround || r.outside) << GetParam().map << " at " << h << " degrees: " << describe(r);
    }
}

std::string headingName(const testing::TestParamInfo<headingCase>& info) {
    std::string n;
    for (char c : std::string(info.param.map)) n += c == ' ' ? '_' : c;
    return n + "_from_" + std::to_string(static_cast<int>(info.param.headings.front()));
}

// Straight on and eight more directions 40 degrees apart, in two halves so ctest runs them side by side.
INSTANTIATE_TEST_SUITE_P(Locations, FullGasFromTheSpawn,
                         testing::ValuesIn(std::vector<headingCase>{
                             {"TRAINING BASE", {0, 40, 80, 120, 160}}, {"TRAINING BASE", {200, 240, 280, 320}},
                             {"DRIFT SCHOOL", {0, 40, 80, 120, 160}}, {"DRIFT SCHOOL", {200, 240, 280, 320}},
                             {"FUJI MOUNT", {0, 40, 80, 120, 160}}, {"FUJI MOUNT", {200, 240, 280, 320}},
                             {"RAVIK CITY", {0, 40, 80, 120, 160}}, {"RAVIK CITY", {200, 240, 280, 320}},
                             {"VELOCITY HILL", {0, 40, 80, 120, 160}}, {"VELOCITY HILL", {200, 240, 280, 320}}}),
                         headingName);

// ---------------------------------------------------------------------------------------------
// Every timed config: the autopilot drives to the first bend and then goes straight on at full gas.

// Distance along a config's centre line, past its start line, where the first real bend begins.
float firstBend(const content::configRoute& route) {
    content::routeLine line(route.path);
    for (float d = route.startDistance; d < line.length(); d += 2.0f)
        if (line.radiusAt(d, 10.0f) < 120.0f) return d;
    return route.startDistance;
}

class MissedFirstBend : public ClosedWorld, public testing::WithParamInterface<const char*> {};

TEST_P(MissedFirstBend, NeverLeavesTheWorld) {
    const char* map = GetParam();
    for (const auto& m : game::locationCatalogue()) {
        if (m.name != map) continue;
        for (const auto& cfg : m.configs) {
            std::string config(cfg.name);
            if (config == "freeRide") continue;
            open(map, config, kFastCar);
            auto* route = object(config).getComponent<content::configRoute>();
            ASSERT_NE(route, nullptr) << config;
            escapeResult r = hold(60, firstBend(*route));
            EXPECT_FALSE(r.caught || r.underGround || r.outside) << map << " " << config << ": " << describe(r);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locations, MissedFirstBend, testing::Values("FUJI MOUNT", "RAVIK CITY", "VELOCITY HILL"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string n;
                             for (char c : std::string(info.param)) n += c == ' ' ? '_' : c;
                             return n;
                         });

}  // namespace
}  // namespace location_test
