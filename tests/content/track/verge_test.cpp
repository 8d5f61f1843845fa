// A car that ran off the road or a pad can drive back on: every base car, stock and in both
// stage-3 forms (the shortest suspension travel, so the lowest bodies), set down 1 m off each kind
// of edge the builder makes (a road's side, a road's free end, a pad's side), facing the edge
// head-on or 45 or 60 degrees off it, with the gas held forwards or, backed up to the edge, in
// reverse: within 5 s the whole car body is back over the edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support/game/car_fixture.h"
#include "content/track/track_builder.h"
#include "game/state/catalogue.h"

namespace {

using engine::Vector3;

// A straight road north along x = 0 from z = 0 to z = 300, 20 m wide (room for a car to come on
// over its end at 60 degrees), with a free end at each
// end, and a 100 m square pad east of it, all at y = 0.
const content::trackData& vergeTrack() {
    static const content::trackData track = content::buildTrack(nlohmann::json::parse(R"({
      "map": "VERGES", "spawnClearance": 0.3, "segmentMargin": 2,
      "roads": [{"name": "main", "width": 20, "anchors": [{"p": [0, 0, 0]}, {"p": [0, 0, 150]}, {"p": [0, 0, 300]}]}],
      "pads": [{"centre": [200, 0, 150], "size": [100, 100], "yaw": 0}],
      "ground": {"cell": 6, "shoulder": 6, "reach": 60}
    })"), {});
    return track;
}

void buildVergeScene(engine::Scene& scene) {
    const content::trackData& t = vergeTrack();
    for (const content::meshData* m : {&t.road, &t.ground}) {
        auto mesh = std::make_shared<engine::TriangleMesh>();
        mesh->vertices = m->vertices;
        mesh->indices = m->indices;
        scene.createRoot(m == &t.road ? "road" : "ground")->addComponent<engine::MeshCollider>()->mesh = mesh;
    }
}

// An edge: a point on it and the horizontal direction out of the surface. A car is back on when
// its whole body has come back over the edge's line.
struct edgeKind {
    const char* name;
    Vector3 at;
    Vector3 out;
};

const edgeKind kEdges[] = {
    {"road side", {10, 0, 150}, {1, 0, 0}},
    {"road end", {0, 0, 300}, {0, 0, 1}},
    {"pad side", {150, 0, 150}, {-1, 0, 0}},
};

class Verges : public testing_support::CarSceneTest {
protected:
    Verges() { groundScene = {"Verges", &buildVergeScene}; }

    // The four lower corners of the car body's box, in the world.
    static std::vector<Vector3> bodyCorners(engine::GameObject& car) {
        engine::GameObject* hull = nullptr;
        for (const auto& child : car.children())
            if (child->name == "body_collider") hull = child.get();
        const auto* box = hull->getComponent<engine::BoxCollider>();
        std::vector<Vector3> out;
        for (float sx : {-0.5f, 0.5f})
            for (float sz : {-0.5f, 0.5f})
                out.push_back(car.transform().transformPoint(box->center + Vector3{box->size.x * sx, -box->size.y * 0.5f, box->size.z * sz}));
        return out;
    }

    // Seconds until the whole body is back over the edge, or a negative number when 5 s pass.
    float driveBack(const std::string& key, const edgeKind& edge, float angleDeg, bool reverse) {
        // facing the surface (or, reversing, facing away with the tail to it), turned by the angle
        float outYaw = std::atan2(edge.out.x, edge.out.z) * engine::kRad2Deg;
        float yaw = (reverse ? outYaw : outYaw + 180.0f) + angleDeg;
        engine::GameObject* car = spawn(key, {0, 0, 0});
        car->transform().setPositionAndRotation({0, 0, 0}, engine::Quaternion::euler(0, yaw, 0));
        float inward = 1e9f, outward = -1e9f;
        for (const Vector3& c : bodyCorners(*car)) {
            inward = std::min(inward, engine::dot(c, edge.out));
            outward = std::max(outward, engine::dot(c, edge.out));
        }
        // the nearest point of the body 1 m off the edge, the wheels just above the verge; set
        // back along the edge by half the way it drifts along it on the way in, so that it comes
        // on across the middle
        Vector3 heading = car->transform().forward() * (reverse ? -1.0f : 1.0f);
        Vector3 along = heading - edge.out * engine::dot(heading, edge.out);
        float in = 1.0f + outward - inward, drift = in * along.length() / std::max(0.1f, -engine::dot(heading, edge.out));
        Vector3 at = edge.at + edge.out * (1.0f - inward) - (along.length() > 1e-3f ? along.normalized() * (drift / 2) : Vector3{});
        at.y = 0.05f;
        car->transform().setPositionAndRotation(at, engine::Quaternion::euler(0, yaw, 0));
        physicsSeconds(1);  // settles on the verge
        engine::VehicleController& c = testing_support::controllerOf(*car);
        float found = -1;
        for (int step = 0; step < 250 && found < 0; ++step) {
            c.gasInput = reverse ? 0.0f : 1.0f;
            c.brakeInput = reverse ? 1.0f : 0.0f;  // held from a standstill it drives backwards
            physicsSeconds(0.02f);
            std::vector<Vector3> corners = bodyCorners(*car);
            if (std::all_of(corners.begin(), corners.end(), [&](const Vector3& p) { return engine::dot(p - edge.at, edge.out) < 0; }))
                found = 0.02f * static_cast<float>(step + 1);
        }
        eng().destroy(car);
        physicsSeconds(0.02f);
        return found;
    }
};

// Each base car, stock and both stage-3 forms.
std::vector<std::string> carsOf(const std::string& base) {
    return {base, base + "_stage_3_racing", base + "_stage_3_drift"};
}

class VergeCase : public Verges, public testing::WithParamInterface<std::size_t> {};

TEST_P(VergeCase, FullGasBringsTheCarBackOnWithinFiveSeconds) {
    const edgeKind& edge = kEdges[GetParam()];
    std::vector<std::string> bases;
    for (const std::string& key : game::catalogueKeys())
        if (key.find('_') == std::string::npos) bases.push_back(key);
    ASSERT_EQ(bases.size(), 14u);
    float slowest = 0;
    for (const std::string& base : bases)
        for (const std::string& key : carsOf(base))
            for (float angle : {0.0f, 45.0f, 60.0f})
                for (bool reverse : {false, true}) {
                    float t = driveBack(key, edge, angle, reverse);
                    EXPECT_GE(t, 0.0f) << key << " off the " << edge.name << " at " << angle << " degrees" << (reverse ? ", reversing" : "");
                    slowest = std::max(slowest, t);
                }
    std::printf("%s: slowest back on in %.2f s\n", edge.name, slowest);
}

INSTANTIATE_TEST_SUITE_P(Edges, VergeCase, testing::Values(0u, 1u, 2u), [](const testing::TestParamInfo<std::size_t>& info) {
    std::string n;
    for (char ch : std::string(kEdges[info.param].name)) n += ch == ' ' ? '_' : ch;
    return n;
});

}  // namespace
