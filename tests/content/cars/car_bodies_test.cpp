// The car bodies and the meshes built from them: one body per catalogue car, arches where the
// factory records put the wheels, tyres clear of the body, a chassis that cannot touch a flat
// road, outward-facing meshes, and rim models for every wheel set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "content/cars/body_meshes.h"
#include "content/cars/car_bodies.h"
#include "content/cars/car_templates.h"
#include "content/cars/wheel_models.h"
#include "engine/core/resources.h"
#include "game/car_setup/car_parameters.h"
#include "game/state/preset_paths.h"
#include "content/cars/setup_assets.h"
#include "game/state/wheel_setup.h"
#include "game/common/car_key.h"
#include "game/state/catalogue.h"

namespace content {
namespace {

using engine::Vector3;

// Checks the car bodies against the factory records, the catalogue and the meshes built from them.
// The asset store and the body list are loaded once and shared by the fixture's tests, which only
// read them. Most tests walk over the bodies, take the road height from the record stored under
// the body's base key, and then sample the outline functions or the finished meshes relative to
// that height. The file parser is tested apart from the fixture, on a small JSON body that is
// broken one field at a time.
class CarBodies : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The assets have to be registered before a test
    // calls record(), which loads from this store.
    static void SetUpTestSuite() {
        store_ = new engine::Resources;
        content::registerCarSetupAssets(*store_, SLIPANGLE_ASSETS_DIR);
        bodies_ = new std::vector<carBody>(loadCarBodies(SLIPANGLE_ASSETS_DIR));
    }
    static void TearDownTestSuite() {
        delete bodies_;
        delete store_;
    }
    // The loaded pointer is followed at once, so `key` must name a car whose factory record is
    // registered.
    static const game::carDefaultParameters& record(const std::string& key) {
        return *store_->load<game::carDefaultParameters>(game::factoryRecordPath(key));
    }
    static engine::Resources* store_;
    static std::vector<carBody>* bodies_;
};
// Both stay null until SetUpTestSuite fills them, so no static initialiser may use them.
engine::Resources* CarBodies::store_ = nullptr;
std::vector<carBody>* CarBodies::bodies_ = nullptr;

TEST_F(CarBodies, OneBodyForEveryCatalogueCarAndNoOther) {
    std::set<std::string> bases, catalogue;
    for (const carBody& b : *bodies_) bases.insert(b.base);
    for (const game::catalogueBase& c : game::carCatalogue()) catalogue.insert(std::string(c.key));
    // Comparing whole sets catches a car without a body as well as a body without a car.
    EXPECT_EQ(bases, catalogue);
    // The sets above swallow duplicates; the length of the list itself shows a base that is listed
    // twice.
    EXPECT_EQ(bodies_->size(), 14u);
}

TEST_F(CarBodies, ArchesStandWhereEveryFactoryRecordPutsTheWheels) {
    for (const carBody& b : *bodies_) {
        for (const std::string& key : game::keysOfBase(b.base)) {
            SCOPED_TRACE(key);
            const game::carDefaultParameters& f = record(key);
            // The z of a track width is the axle's place along the car. Every variant of a base is
            // drawn with the same body, so none may move an axle away from its arch.
            EXPECT_NEAR(f.frontTrackWidth.z, b.frontAxle, 1e-3f);
            EXPECT_NEAR(f.rearTrackWidth.z, b.rearAxle(), 1e-3f);
        }
        const game::carDefaultParameters& stock = record(b.base);
        // The record holds the distance from the middle of the car to one wheel, the body the
        // distance between both wheels: an x of 0.725 or -0.725 matches a track of 1.45. Only the
        // record under the base key is held to this.
        EXPECT_NEAR(2 * std::abs(stock.frontTrackWidth.x), b.frontTrack, 1e-3f) << b.base;
        EXPECT_NEAR(2 * std::abs(stock.rearTrackWidth.x), b.rearTrack, 1e-3f) << b.base;
    }
}

TEST_F(CarBodies, StockTyresClearTheirArchesAndStayInsideTheBodySides) {
    for (const carBody& b : *bodies_) {
        SCOPED_TRACE(b.base);
        const float ground = stockGroundY(b, record(b.base));
        const float centre = ground + b.wheelRadius;
        for (float axle : {b.frontAxle, b.rearAxle()}) {
            for (int i = 0; i <= 40; ++i) {
                // 41 samples from one edge of the wheel to the other: i = 0 gives -radius, 20 the
                // axle itself, 40 +radius.
                const float dz = b.wheelRadius * (-1 + i / 20.0f);
                // Height of the tyre's circle at this distance from the axle. At the two ends the
                // difference of squares is about zero and may round below it; the max keeps the
                // root from giving NaN.
                const float tyreTop = centre + std::sqrt(std::max(0.0f, b.wheelRadius * b.wheelRadius - dz * dz));
                // A fifth of the nominal gap is left as tolerance, since the arch need not follow
                // the circle exactly.
                EXPECT_GE(undersideAt(b, ground, axle + dz), tyreTop + 0.8f * kArchGap) << "at dz " << dz;
            }
        }
        // Half the track plus half the tyre is the tyre's outer face. With a track of 1.45, a tyre
        // of 0.2 and a width of 1.7 that is 0.825 against a side at 0.85.
        EXPECT_LE(0.5f * b.frontTrack + 0.5f * b.tyreWidth, 0.5f * b.width);
        EXPECT_LE(0.5f * b.rearTrack + 0.5f * b.tyreWidth, 0.5f * b.width);
        // The roof stands above the arches and the shoulder.
        EXPECT_GT(b.hood, 2 * b.wheelRadius + kArchGap);
    }
}

TEST_F(CarBodies, ChassisStaysOffAFlatRoadEvenWithAWheelFullyCompressed) {
    // At full compression a wheel centre sits at the top of its travel, so the road is one radius
    // below it; the chassis box's underside must be above that for every variant.
    for (const carBody& b : *bodies_) {
        // Worked out once from the stock record, because the chassis box belongs to the body; only
        // the wheel positions change from variant to variant.
        const float underside = stockGroundY(b, record(b.base)) + b.groundClearance;
        for (const std::string& key : game::keysOfBase(b.base)) {
            const game::carDefaultParameters& f = record(key);
            // The last term asks for a centimetre of air on top of not touching.
            EXPECT_GT(underside, f.frontTrackWidth.y - b.wheelRadius + 0.01f) << key;
            EXPECT_GT(underside, f.rearTrackWidth.y - b.wheelRadius + 0.01f) << key;
        }
    }
}

// Every face of `m` is wound so that its edges' cross product is its stored normal.
void expectWindingMatchesNormals(const engine::Mesh& m) {
    // A failed ASSERT in here leaves only this helper; the calling test carries on with its next
    // statement.
    ASSERT_TRUE(m.valid());
    // Without this an empty mesh would pass, as the loop would have nothing to look at.
    ASSERT_GT(m.triangleCount(), 0u);
    for (std::size_t t = 0; t < m.triangleCount(); ++t) {
        const auto i = m.indices[3 * t], j = m.indices[3 * t + 1], k = m.indices[3 * t + 2];
        // Both edges start at the first corner, so swapping two corners of a face turns the result
        // round and the dot product below becomes about -1.
        const Vector3 n = engine::cross(m.vertices[j] - m.vertices[i], m.vertices[k] - m.vertices[i]).normalized();
        // 0.999 allows about 2.5 degrees between the two. Only the normal at the face's first
        // corner is compared.
        ASSERT_GT(engine::dot(n, m.normals[i]), 0.999f) << m.name << " face " << t;
    }
}

TEST_F(CarBodies, BodyMeshesFaceOutwardAndFitTheBody) {
    for (const carBody& b : *bodies_) {
        SCOPED_TRACE(b.base);
        const float ground = stockGroundY(b, record(b.base));
        const bodyMeshes m = buildBodyMeshes(b, ground);
        for (const auto* mesh : {m.shell.get(), m.glass.get(), m.lights.get(), m.trim.get(), m.headlights.get()})
            expectWindingMatchesNormals(*mesh);

        // Shell faces point away from the middle of the cross-section where they sit.
        const engine::Mesh& s = *m.shell;
        for (std::size_t t = 0; t < s.triangleCount(); ++t) {
            const Vector3 c = (s.vertices[s.indices[3 * t]] + s.vertices[s.indices[3 * t + 1]] + s.vertices[s.indices[3 * t + 2]]) / 3.0f;
            const float mid = 0.5f * (undersideAt(b, ground, c.z) + topLineAt(b, ground, c.z));
            // The reference point lies level with the face along the car, except at the ends,
            // where it is held 1 cm inside. A face of the flat nose end would otherwise have no z
            // distance to it, and its dot product would be 0 instead of positive.
            const Vector3 axis{0, mid, std::clamp(c.z, b.tailZ() + 0.01f, b.noseZ() - 0.01f)};
            ASSERT_GT(engine::dot(s.normals[s.indices[3 * t]], c - axis), 0.0f) << "face " << t;
        }
        const engine::Bounds box = s.bounds();
        EXPECT_NEAR(box.size().x, b.width, 1e-3f);
        EXPECT_NEAR(box.size().z, b.length, 1e-3f);
        // Heights of the body count from the road, while the mesh lies in the car's own space,
        // hence the added `ground`.
        EXPECT_NEAR(box.max().y, ground + b.height, 1e-3f);
        EXPECT_NEAR(box.min().y, ground + b.groundClearance, 1e-3f);
        EXPECT_LE(m.glass->bounds().max().y, ground + b.height + 1e-3f);
        // The brake lights face backwards from the tail.
        for (const Vector3& n : m.lights->normals) EXPECT_LT(n.z, -0.99f);
        // The car points along +z, so the largest z of the brake lights is the side that meets the
        // tail.
        EXPECT_NEAR(m.lights->bounds().max().z, b.tailZ(), 0.01f);
        // The headlights face forward from the nose; the trim stays within the body's width.
        for (const Vector3& n : m.headlights->normals) EXPECT_GT(n.z, 0.99f);
        EXPECT_NEAR(m.headlights->bounds().min().z, b.noseZ(), 0.01f);
        EXPECT_LE(m.trim->bounds().size().x, b.width + 0.02f);
    }
}

TEST_F(CarBodies, TyresShowUnderTheBumpersFromTheChaseCameraAndInFront) {
    // The chase camera looks from about 5 m behind and a metre and a half up: the line from it to
    // the bottom of a rear tyre must pass under the rear bumper, and a low front view likewise.
    for (const carBody& b : *bodies_) {
        SCOPED_TRACE(b.base);
        const float ground = stockGroundY(b, record(b.base));
        const Vector3 eye{0, ground + 1.5f, b.tailZ() - 5};
        const float tyreBottomZ = b.rearAxle() - 0.5f * b.wheelRadius;  // behind the contact patch
        // Fraction of the way from the eye to the tyre at which the line crosses the plane of the
        // tail.
        const float t = (b.tailZ() - eye.z) / (tyreBottomZ - eye.z);
        // With the measures of validBody() the tail is at -2.1, the eye at -7.1 and the aim point
        // at -1.4, so t = 5 / 5.7 = 0.877 and the line passes 1.5 - 0.877 * 1.45 = 0.23 m above
        // the road. The aim point is 5 cm up the tyre.
        const float lineAtTail = eye.y + t * (ground + 0.05f - eye.y);
        EXPECT_GT(undersideAt(b, ground, b.tailZ() + 0.01f), lineAtTail);
        EXPECT_GT(undersideAt(b, ground, b.noseZ() - 0.01f), ground + 0.15f);
        // Beside the lower bumpers the outer half of each tyre stays in view.
        EXPECT_LT(sillHalfWidthAt(b, b.tailZ()), 0.5f * b.rearTrack);
        // The front limit is a quarter of a tyre wider than the tyre's middle: 0.725 + 0.05 =
        // 0.775 for a track of 1.45 and a tyre of 0.2.
        EXPECT_LT(sillHalfWidthAt(b, b.noseZ()), 0.5f * b.frontTrack + 0.25f * b.tyreWidth);
    }
}

TEST_F(CarBodies, EveryBaseHasAShapeOfItsOwn) {
    // Profiles sampled along the car (top line, underside, width) differ between every two bases.
    std::vector<std::vector<float>> profiles;
    for (const carBody& b : *bodies_) {
        const float ground = stockGroundY(b, record(b.base));
        std::vector<float> p;
        for (int i = 0; i <= 20; ++i) {
            // Stations are fractions of the car's own length, so station k means the same part of
            // the car in every profile, whatever the length.
            const float z = b.tailZ() + b.length * static_cast<float>(i) / 20.0f;
            // Subtracting the road height keeps a mere difference in `ground` from counting as a
            // difference in shape.
            p.insert(p.end(), {topLineAt(b, ground, z) - ground, undersideAt(b, ground, z) - ground, halfWidthAt(b, z)});
        }
        profiles.push_back(p);
    }
    for (std::size_t i = 0; i < profiles.size(); ++i)
        for (std::size_t j = i + 1; j < profiles.size(); ++j) {
            float most = 0;
            // The largest gap over all 63 numbers decides: one station that differs by more than 3
            // cm is enough to tell two bodies apart.
            for (std::size_t k = 0; k < profiles[i].size(); ++k) most = std::max(most, std::abs(profiles[i][k] - profiles[j][k]));
            EXPECT_GT(most, 0.03f) << (*bodies_)[i].base << " and " << (*bodies_)[j].base;
        }
}

TEST_F(CarBodies, EveryWheelSetHasARimModelThatFitsInsideItsTyre) {
    // A store of its own, so that the wheel models registered here do not end up in the one the
    // other tests share.
    engine::Resources store;
    content::registerCarSetupAssets(store, SLIPANGLE_ASSETS_DIR);
    const auto tyre = registerWheelModels(store, SLIPANGLE_ASSETS_DIR);
    expectWindingMatchesNormals(*tyre);
    for (const Vector3& v : tyre->vertices) {
        // The tyre mesh is one unit wide and has a radius of one; the small addition only covers
        // rounding.
        EXPECT_LE(std::abs(v.x), 0.5f + 1e-5f);
        EXPECT_LE(std::hypot(v.y, v.z), 1.0f + 1e-5f);
    }
    const auto wheels = store.loadAll<game::wheelSetup>(std::string(game::kWheelPresetFolder));
    // Guards the loop below, which would pass without checking anything if no wheel set were
    // found.
    ASSERT_FALSE(wheels.empty());
    for (const game::wheelSetup* w : wheels) {
        SCOPED_TRACE(w->wheelName);
        const engine::Mesh* rim = store.load<engine::Mesh>(w->wheelMesh);
        ASSERT_NE(rim, nullptr);
        expectWindingMatchesNormals(*rim);
        for (const Vector3& v : rim->vertices) {
            EXPECT_LE(std::abs(v.x), 0.5f);
            // Strictly inside the tyre's radius of 1, so the rim leaves a ring of at least 0.04
            // for the tyre.
            EXPECT_LT(std::hypot(v.y, v.z), 0.96f);
        }
    }
}

// A body the parser accepts. Each call builds a new one, so a test may spoil its copy freely.
nlohmann::json validBody() {
    return nlohmann::json::parse(R"({"base": "testCar", "length": 4.2, "width": 1.7, "height": 1.3, "wheelbase": 2.5,
        "frontAxle": 1.25, "frontTrack": 1.45, "rearTrack": 1.45, "wheelRadius": 0.3, "tyreWidth": 0.2,
        "groundClearance": 0.12, "centerOfMass": [0, 0.45, 0.05], "hood": 0.8, "belt": 0.9, "deck": 0.92,
        "cabin": [0.3, 0.45, 0.7, 0.85], "roofInset": 0.1, "noseDrop": 0.06, "tailDrop": 0.03,
        "bumpers": [0.2, 0.3], "waist": 0.03, "tuck": 0.05, "lamps": [0.36, 0.09, 0.3, 0.1]})");
}

TEST(CarBodyFile, ParsesABodyAndRefusesBrokenOnes) {
    const carBody b = carBodiesFromJson({{"bodies", {validBody()}}}).front();
    EXPECT_EQ(b.base, "testCar");
    // Front axle minus wheelbase: 1.25 - 2.5. The nose is at 2.1, which leaves the overhang of
    // 0.85 checked below.
    EXPECT_FLOAT_EQ(b.rearAxle(), -1.25f);
    EXPECT_FLOAT_EQ(b.noseZ() - b.tailZ(), 4.2f);
    EXPECT_FLOAT_EQ(b.frontOverhang(), 0.85f);

    // `change` spoils one field of a valid body; `message` is a piece of text the resulting error
    // has to contain.
    struct brokenCase {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        const char* message;
    };
    // The values break a limit set by another field or by the car's length: a belt of 1.4 over a
    // height of 1.3, a wheelbase of 4.5 in a length of 4.2, a cabin ending at 1.2 of the way
    // along.
    const brokenCase cases[] = {
        {"missing field", [](nlohmann::json& j) { j.erase("wheelRadius"); }, "wheelRadius"},
        {"negative width", [](nlohmann::json& j) { j["width"] = -1.7; }, "positive"},
        {"cabin not rising", [](nlohmann::json& j) { j["cabin"] = {0.3, 0.2, 0.7, 0.85}; }, "rise"},
        {"cabin past the tail", [](nlohmann::json& j) { j["cabin"] = {0.3, 0.45, 0.7, 1.2}; }, "rise"},
        {"wheelbase longer than the car", [](nlohmann::json& j) { j["wheelbase"] = 4.5; }, "wheelbase"},
        {"shoulder above the roof", [](nlohmann::json& j) { j["belt"] = 1.4; }, "roof"},
        {"roof narrowed away", [](nlohmann::json& j) { j["roofInset"] = 0.9; }, "roof"},
        {"nose dropped to the ground", [](nlohmann::json& j) { j["noseDrop"] = 0.75; }, "noseDrop"},
        {"bumper under the clearance", [](nlohmann::json& j) { j["bumpers"] = {0.05, 0.3}; }, "bumpers"},
        {"one bumper", [](nlohmann::json& j) { j["bumpers"] = {0.2}; }, "bumpers"},
        {"waist past the wheels", [](nlohmann::json& j) { j["waist"] = 0.4; }, "waist"},
        {"lamp without a size", [](nlohmann::json& j) { j["lamps"] = {0.36, 0, 0.3, 0.1}; }, "lamp"},
    };
    for (const brokenCase& c : cases) {
        nlohmann::json body = validBody();
        c.change(body);
        // Only a runtime_error is caught. The JSON library's own exceptions are not of that type,
        // so a missing field must reach the caller as the loader's error, which can name the car.
        try {
            carBodiesFromJson({{"bodies", {body}}});
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("testCar"), std::string::npos) << c.what << " names the car";
        }
    }
    // Two bodies with the same base are refused, as a lookup by base could not tell them apart.
    EXPECT_THROW(carBodiesFromJson({{"bodies", {validBody(), validBody()}}}), std::runtime_error);
    EXPECT_THROW(bodyOf({b}, "otherCar"), std::runtime_error);
}

}  // namespace
}  // namespace content
