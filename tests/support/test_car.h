// A test car on a flat test ground: one chassis box, four wheels, numbers of a small saloon. Each
// case changes only the few numbers it is about.
#pragma once
#include <cmath>
#include <memory>

#include "engine/physics/physics_world.h"
#include "engine/vehicle/vehicle.h"
#include "support/grid_mesh.h"

namespace engine::testing {

constexpr float kFixedStep = 0.02f;

/// The knobs the cases turn.
struct CarSpec {
    float horsePower = 130;
    float torque = 149;
    float mass = 950;
    DriveType drive = DriveType::RWD;
    float spring = 35000;
    float damper = 1500;
    float travel = 0.2f;
    float target = 0.5f;
    float brakeTorque = 1500;
    float maxSteerAngle = 40;
    float antiRoll = 1500;
};

/// A flat ground of two large triangles per 500 m cell, 12 km on a side, top at y = 0.
inline TriangleMesh flatGround(float half = 6000, int cells = 24) { return testing_support::flatGrid(half, cells); }

/// Ground, chassis and model together.
struct TestCar {
    PhysicsWorld world;
    BodyId ground;
    BodyId body;
    std::unique_ptr<Vehicle> car;

    /// The car at `start` on the ground tilted `slopeDeg` about x (positive: the road climbs
    /// along +z, the car's heading), the chassis tilted with it.
    explicit TestCar(const CarSpec& spec = {}, Vector3 start = {0, 0.05f, -5000}, float slopeDeg = 0) {
        const Quaternion tilt = Quaternion::angleAxis(-slopeDeg, {1, 0, 0});
        BodyDesc g;
        g.pose.rotation = tilt;
        ground = world.addStaticMesh(g, flatGround());
        BodyDesc d;
        d.type = BodyType::Dynamic;
        d.pose.position = tilt * start;
        d.pose.rotation = tilt;
        d.mass = spec.mass;
        d.centerOfMass = {0, 0.45f, 0.05f};
        d.inertiaBoxSize = {1.7f, 1.2f, 4.2f};
        d.tag = "car_collider";
        body = world.addBoxBody(d, {BoxShape{{0, 0.65f, 0}, {}, {0.85f, 0.35f, 2.1f}}});
        VehicleSettings vs;
        vs.horsePower = spec.horsePower;
        vs.torque = spec.torque;
        vs.drive = spec.drive;
        vs.brakeTorque = spec.brakeTorque;
        vs.maxSteerAngle = spec.maxSteerAngle;
        vs.antiRollFront = vs.antiRollRear = spec.antiRoll;
        std::array<WheelSettings, 4> wheels;
        const Vector3 tops[4] = {{-0.78f, 0.41f, 1.3f}, {0.78f, 0.41f, 1.3f}, {-0.78f, 0.41f, -1.25f}, {0.78f, 0.41f, -1.25f}};
        for (int i = 0; i < 4; ++i) {
            wheels[i].localPosition = tops[i];
            wheels[i].radius = 0.31f;
            wheels[i].suspensionDistance = spec.travel;
            wheels[i].suspensionSpring = {spec.spring, spec.damper, spec.target};
        }
        car = std::make_unique<Vehicle>(world, body, vs, wheels);
    }

    /// Copies of the four wheels' states, FL, FR, RL, RR.
    std::array<WheelState, 4> wheelStates() const {
        return {car->wheelState(0), car->wheelState(1), car->wheelState(2), car->wheelState(3)};
    }
    /// Runs `seconds` of fixed steps.
    void run(float seconds) {
        int steps = static_cast<int>(std::lround(seconds / kFixedStep));
        for (int i = 0; i < steps; ++i) world.step(kFixedStep);
    }
    /// Height of the chassis frame above the ground, metres.
    float height() const { return world.pose(body).position.y; }
    /// Vertical speed of the centre of mass, m/s.
    float verticalSpeed() const { return world.linearVelocity(body).y; }
    /// Distance travelled along z from `z0`, metres.
    float z() const { return world.pose(body).position.z; }
};

}  // namespace engine::testing
