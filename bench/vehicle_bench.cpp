// One fixed physics step (0.02 s, four substeps) of one car driving on a road mesh: the work the
// game does fifty times a second for the player's car. Target: median under 50 microseconds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/physics/physics_world.h"
#include "engine/vehicle/vehicle.h"

namespace {

using namespace engine;

// Gently rolling ground, 2 km on a side, cells of 10 m: about 80000 triangles.
TriangleMesh rollingGround() {
    TriangleMesh m;
    const int cells = 200;
    const float half = 1000, size = 2 * half / cells;
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            float x = -half + i * size, z = -half + j * size;
            m.vertices.push_back({x, 1.5f * std::sin(x * 0.01f) * std::cos(z * 0.013f), z});
        }
    auto at = [](int i, int j) { return static_cast<std::uint32_t>(j * (cells + 1) + i); };
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            m.indices.insert(m.indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j)});
            m.indices.insert(m.indices.end(), {at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)});
        }
    return m;
}

struct Scene {
    PhysicsWorld world;
    std::unique_ptr<Vehicle> car;
    BodyId body;

    Scene() {
        world.addStaticMesh({}, rollingGround());
        // A few trigger gates along the way, as a timed run has.
        for (int k = 0; k < 20; ++k) {
            BodyDesc gate;
            gate.type = BodyType::Trigger;
            gate.pose.position = {0, 2, -900.0f + k * 90.0f};
            world.addBoxBody(gate, {BoxShape{{}, {}, {15, 5, 1}}});
        }
        BodyDesc d;
        d.type = BodyType::Dynamic;
        d.pose.position = {0, 3, 0};
        d.mass = 1200;
        d.centerOfMass = {0, 0.45f, 0.05f};
        d.inertiaBoxSize = {1.7f, 1.2f, 4.2f};
        body = world.addBoxBody(d, {BoxShape{{0, 0.65f, 0}, {}, {0.85f, 0.35f, 2.1f}}});
        VehicleSettings s;
        s.horsePower = 300;
        s.torque = 330;
        std::array<WheelSettings, 4> w;
        const Vector3 tops[4] = {{-0.78f, 0.41f, 1.3f}, {0.78f, 0.41f, 1.3f}, {-0.78f, 0.41f, -1.25f}, {0.78f, 0.41f, -1.25f}};
        for (int i = 0; i < 4; ++i) w[i].localPosition = tops[i];
        car = std::make_unique<Vehicle>(world, body, s, w);
        for (int i = 0; i < 100; ++i) world.step(0.02f);
        // A wide circle at cruising speed keeps the car on the ground however long the run.
        car->input.gas = 0.4f;
        car->input.steering = 0.03f;
    }
};

void BM_VehicleFixedStep(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.world.step(0.02f);
        benchmark::DoNotOptimize(scene.car->speed());
    }
    Vector3 p = scene.world.pose(scene.body).position;
    state.counters["km/h"] = scene.car->speed();
    state.counters["onGround"] = std::abs(p.x) < 1000 && std::abs(p.z) < 1000 && scene.car->wheelState(0).grounded;
}
BENCHMARK(BM_VehicleFixedStep)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace
