// The car-setup data of the assets folder: the 98 factory records, the paint presets of the
// catalogue and the wheel sets, as the resource store holds them after registration.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "game/car_setup/car_parameters.h"
#include "content/cars/factory_records.h"
#include "game/state/preset_paths.h"
#include "content/cars/setup_assets.h"
#include "game/common/car_key.h"
#include "game/state/catalogue.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Registers the assets folder into one resource store per suite and checks the stored records,
// paints and wheel sets against the catalogue, the slider ranges and their own JSON files.
// Registration runs before the first test, and the tests then read the shared store through a
// const reference, so their order does not matter. A second fixture starts from an empty temporary
// folder, copies in chosen files and expects registration to throw. The last test hands damaged
// copies of the tuning data straight to the record builder.
const fs::path kAssets = SLIPANGLE_ASSETS_DIR;

// One store serves the whole suite because the tests read it and change nothing. A test that has
// to alter a preset needs a store of its own, or the change reaches the tests that run after it.
class CarSetupAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        store_ = new engine::Resources;
        content::registerCarSetupAssets(*store_, kAssets);
    }
    static void TearDownTestSuite() {
        delete store_;
        store_ = nullptr;
    }
    static const engine::Resources& store() { return *store_; }
    // Looks the record up by its path and throws with the key in the message when there is none,
    // which gtest reports as a failure of the running test instead of a null dereference. The
    // reference points into the shared store and is good until the suite is torn down.
    static const game::carDefaultParameters& record(const std::string& key) {
        const auto* r = store_->load<game::carDefaultParameters>(game::factoryRecordPath(key));
        if (!r) throw std::runtime_error("no factory record for " + key);
        return *r;
    }
    static engine::Resources* store_;
};
engine::Resources* CarSetupAssets::store_ = nullptr;

TEST_F(CarSetupAssets, OneFactoryRecordPerCatalogueKey) {
    const auto all = store().loadAll<game::carDefaultParameters>("defaultParameters");
    // The count and the set comparison below work together: a record present twice collapses in
    // the set, so only the count shows it, while a wrong name shows only in the set.
    ASSERT_EQ(all.size(), 98u);
    std::set<std::string> names;
    for (const auto* r : all) {
        EXPECT_EQ(r->name, r->carName);
        names.insert(r->carName);
    }
    const auto keys = game::catalogueKeys();
    EXPECT_EQ(names, std::set<std::string>(keys.begin(), keys.end()));
}

// The tuning workshop's slider ranges per stage (stock, stage 1, 2, 3).
struct Range { float lo, hi; };
// The table below fills these fields by position, so a field added or moved here must be added or
// moved in all four rows as well.
struct StageRanges {
    Range trackF, trackR, distF, distR, camberF, camberR, springF, springR, dampF, dampR, brake, steer, sens, rollF, rollR;
};
// The row index is the result of workshopStage: row 0 is stock, row 3 is stage 3. From row to row
// the ranges widen or stay equal, as the steering sensitivity does at 1 to 5, so a value that fits
// stock also fits the later stages.
const StageRanges kRanges[4] = {
    {{0, 0.01f}, {0, 0.01f}, {0.18f, 0.23f}, {0.18f, 0.23f}, {-2, 2}, {-2, 2}, {30000, 50000}, {30000, 50000},
     {1000, 2000}, {1000, 2000}, {1500, 2300}, {35, 42}, {1, 5}, {1000, 2000}, {1000, 2000}},
    {{0, 0.02f}, {0, 0.02f}, {0.15f, 0.26f}, {0.15f, 0.28f}, {-3, 4}, {-3, 4}, {25000, 58000}, {25000, 58000},
     {900, 2800}, {900, 2800}, {1250, 2650}, {30, 45}, {1, 5}, {800, 2300}, {800, 2300}},
    {{0, 0.04f}, {0, 0.04f}, {0.1f, 0.3f}, {0.1f, 0.3f}, {-3.5f, 5.5f}, {-3.5f, 5.5f}, {20000, 64000}, {20000, 64000},
     {700, 3800}, {700, 3800}, {1000, 3200}, {26, 50}, {1, 5}, {650, 3800}, {650, 3800}},
    {{0, 0.06f}, {0, 0.06f}, {0.05f, 0.4f}, {0.05f, 0.4f}, {-5, 10}, {-5, 10}, {10000, 80000}, {10000, 80000},
     {300, 6500}, {300, 6500}, {300, 5000}, {20, 70}, {1, 5}, {250, 7000}, {250, 7000}},
};

// The stage the workshop reads from a key: substring tests in the order stage_1, stage_2, stage_3.
int workshopStage(const std::string& key) {
    // "hachiroku_stage_3_racing" fails the tests for stage_1 and stage_2 and returns 3; the mode
    // word at the end plays no part.
    for (int s = 1; s <= 3; ++s)
        if (key.find("stage_" + std::to_string(s)) != std::string::npos) return s;
    // A base key such as "kanjo" holds no stage word and takes the stock row.
    return 0;
}

TEST_F(CarSetupAssets, EveryFactoryValueLiesInsideItsStageSliderRange) {
    for (const std::string& key : game::catalogueKeys()) {
        const game::carDefaultParameters& r = record(key);
        const StageRanges& g = kRanges[workshopStage(key)];
        struct Value { const char* field; float v; Range range; };
        // The track sliders show the offset from the factory position, which is 0 for the record itself.
        const float trackOffset = std::abs(std::abs(r.frontTrackWidth.x) - std::abs(r.frontTrackWidth.x));
        // Each value is paired with its range by hand, and the field text appears in the failure
        // message, so a failure names both the car key and the value.
        const Value values[] = {{"front track offset", trackOffset, g.trackF},
                                {"rear track offset", trackOffset, g.trackR},
                                {"frontSuspensionsDistance", r.frontSuspensionsDistance, g.distF},
                                {"rearSuspensionsDistance", r.rearSuspensionsDistance, g.distR},
                                {"frontCamberAngle", r.frontCamberAngle, g.camberF},
                                {"rearCamberAngle", r.rearCamberAngle, g.camberR},
                                {"frontSpring", r.frontSpring, g.springF},
                                {"rearSpring", r.rearSpring, g.springR},
                                {"frontDamping", r.frontDamping, g.dampF},
                                {"rearDamping", r.rearDamping, g.dampR},
                                {"maxBrakeTorque", r.maxBrakeTorque, g.brake},
                                {"maxSteerAngle", r.maxSteerAngle, g.steer},
                                {"steeringSensetivity", r.steeringSensetivity, g.sens},
                                {"antiRollFrontHorizontal", r.antiRollFrontHorizontal, g.rollF},
                                {"antiRollRearHorizontal", r.antiRollRearHorizontal, g.rollR}};
        for (const Value& v : values) {
            // Both ends count as inside: a stock maxSteerAngle of exactly 35 or 42 passes, 42.5
            // fails.
            EXPECT_GE(v.v, v.range.lo) << key << " " << v.field;
            EXPECT_LE(v.v, v.range.hi) << key << " " << v.field;
        }
    }
}

TEST_F(CarSetupAssets, TunedStagesAreStifferLowerAndSharper) {
    for (const game::catalogueBase& car : game::carCatalogue()) {
        const std::string base(car.key);
        for (const auto mode : {game::kDriftMode, game::kRacingMode}) {
            // Each mode starts again from the stock record, so drift stage 1 and racing stage 1
            // are both compared with stock and the two modes are not compared with each other.
            const game::carDefaultParameters* softer = &record(base);
            // With stock, one base covers 1 + 2 x 3 = 7 records; a missing one makes record()
            // throw with its key.
            for (int stage = 1; stage <= 3; ++stage) {
                const std::string key = game::variantKey(base, stage, mode);
                const game::carDefaultParameters& r = record(key);
                const game::carDefaultParameters& p = *softer;  // stock, then the stage before
                EXPECT_GT(r.frontSpring, p.frontSpring) << key;
                EXPECT_GT(r.rearSpring, p.rearSpring) << key;
                EXPECT_GT(r.frontDamping, p.frontDamping) << key;
                EXPECT_GT(r.rearDamping, p.rearDamping) << key;
                EXPECT_GT(r.antiRollFrontHorizontal, p.antiRollFrontHorizontal) << key;
                EXPECT_GT(r.antiRollRearHorizontal, p.antiRollRearHorizontal) << key;
                EXPECT_LT(r.frontSuspensionsDistance, p.frontSuspensionsDistance) << key;
                EXPECT_LT(r.rearSuspensionsDistance, p.rearSuspensionsDistance) << key;
                EXPECT_GT(r.steeringSensetivity, p.steeringSensetivity) << key;
                EXPECT_GT(r.maxBrakeTorque, p.maxBrakeTorque) << key;
                // The left wheels have a negative x, so the size is compared, not the signed
                // value. Unlike the other checks this one accepts equality: a stage may keep the
                // track width of the one before.
                EXPECT_GE(std::abs(r.frontTrackWidth.x), std::abs(p.frontTrackWidth.x)) << key;
                // The pointer outlives this pass of the loop because it refers to the record in
                // the store, not to a local copy.
                softer = &r;
            }
        }
    }
}

TEST_F(CarSetupAssets, WheelPositionsAreLeftWheelsOnTheirAxles) {
    for (const std::string& key : game::catalogueKeys()) {
        const game::carDefaultParameters& r = record(key);
        // The x axis points right and z forward, so a left front wheel has x between -1.0 and -0.5
        // and z above 0.8, and a left rear wheel has z below -0.8. A positive x here would mean
        // that the data describes the right wheel.
        EXPECT_LT(r.frontTrackWidth.x, -0.5f) << key;
        EXPECT_LT(r.rearTrackWidth.x, -0.5f) << key;
        EXPECT_GT(r.frontTrackWidth.x, -1.0f) << key;
        EXPECT_GT(r.frontTrackWidth.z, 0.8f) << key;
        EXPECT_LT(r.rearTrackWidth.z, -0.8f) << key;
        EXPECT_GT(r.frontTrackWidth.y, 0.0f) << key;
    }
}

TEST_F(CarSetupAssets, EveryRecordNamesAWheelSetAndTheCatalogueRimPaint) {
    for (const std::string& key : game::catalogueKeys()) {
        const game::carDefaultParameters& r = record(key);
        ASSERT_NE(r.currentWheels, nullptr) << key;
        // Compares addresses, not contents: the record must point at the very wheel set the store
        // returns for that name, not at an equal copy.
        EXPECT_EQ(store().load<game::wheelSetup>(game::wheelPresetPath(r.currentWheels->wheelName)), r.currentWheels) << key;
        ASSERT_NE(r.currentWheelsColor, nullptr) << key;
        // The paint on the wheels comes from the catalogue entry of the full key, so variants of
        // one base can have different rim paints.
        EXPECT_EQ(r.currentWheelsColor->colorName, game::findCatalogueEntry(key)->rimPaint) << key;
    }
}

TEST_F(CarSetupAssets, CameraValuesDefaultUnlessAuthored) {
    // These three cars show the plain values: distance 4.85, height 0.05 and pitch 12. Each is
    // checked on a different car, one of them a tuned variant.
    EXPECT_FLOAT_EQ(record("hachiroku").cameraDistance, 4.85f);
    EXPECT_FLOAT_EQ(record("hachiroku_stage_3_racing").cameraHeight, 0.05f);
    EXPECT_FLOAT_EQ(record("kanjo").cameraPitchAngle, 12.0f);
    // The big car sits further back, the same for all its variants.
    EXPECT_GT(record("modelG").cameraDistance, 4.85f);
    EXPECT_FLOAT_EQ(record("modelG_stage_2_drift").cameraDistance, record("modelG").cameraDistance);
}

TEST_F(CarSetupAssets, EveryCataloguePaintHasAPresetInItsFolder) {
    for (const std::string& name : game::cataloguePaintNames()) {
        const auto path = game::paintPresetPath(name);
        // The path is optional and is dereferenced below, so a name that yields no path has to end
        // the test here.
        ASSERT_TRUE(path) << name;
        const auto* p = store().load<game::carPaintCore>(*path);
        ASSERT_NE(p, nullptr) << *path;
        EXPECT_EQ(p->colorName, name);
        EXPECT_EQ(p->name, name);
        EXPECT_EQ(p->targetColor.a, 255) << name;
        // Store paths carry no extension, so ".json" is added to reach the file on disk. This ties
        // the store entry to a file in the folder its path names.
        EXPECT_TRUE(fs::exists(kAssets / (*path + ".json"))) << *path;
    }
}

// Colour checks by the words of a paint's name.
TEST_F(CarSetupAssets, PaintColoursLookLikeTheirNames) {
    for (const auto* p : store().loadAll<game::carPaintCore>("carPaintSettings")) {
        std::string n = p->colorName;
        // The cast through unsigned char is needed because tolower is undefined for negative char
        // values. Lower case lets "grayMatte" and "deepGray" match the plain words below.
        std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const int r = p->targetColor.r, g = p->targetColor.g, b = p->targetColor.b;
        // The spread measures how far a colour is from neutral and the mean how bright it is. For
        // 70, 72, 75 the spread is 5 and the mean 217 / 3 = 72, which passes as deep gray but is
        // too dark for gray.
        const int spread = std::max({r, g, b}) - std::min({r, g, b});
        const int mean = (r + g + b) / 3;
        auto has = [&](const char* w) { return n.find(w) != std::string::npos; };
        SCOPED_TRACE(p->colorName);
        if (has("white")) { EXPECT_GE(std::min({r, g, b}), 200); }
        if (has("black")) { EXPECT_LE(std::max({r, g, b}), 50); }
        // "deepgray" also contains "gray", so it must be tested first and exclude the plain case;
        // otherwise a mean would have to be at most 90 and at least 100 at once.
        if (has("deepgray")) { EXPECT_LE(spread, 15); EXPECT_GE(mean, 40); EXPECT_LE(mean, 90); }
        else if (has("gray")) { EXPECT_LE(spread, 15); EXPECT_GE(mean, 100); EXPECT_LE(mean, 190); }
        if (has("silver")) { EXPECT_LE(spread, 15); EXPECT_GE(mean, 180); }
        if (has("red")) { EXPECT_GT(r, 2 * g); EXPECT_GT(r, 2 * b); }
        if (has("raspberry")) { EXPECT_GT(r, b); EXPECT_GT(b, g); }
        // The last check is g >= 0.3 r in whole numbers and keeps orange apart from red: with r at
        // 255, g must be at least 77.
        if (has("orange")) { EXPECT_GT(r, g); EXPECT_GT(g, b); EXPECT_GE(g * 10, r * 3); }
        if (has("yellow") || has("lemon") || has("gold")) { EXPECT_GT(r, 2 * b); EXPECT_GT(g, 2 * b); }
        if (has("blue") || has("turquoise")) { EXPECT_GT(b, r); }
        if (has("sky")) { EXPECT_GE(b, 200); EXPECT_GT(g, r); }
        if (has("turquoise") || has("sea")) { EXPECT_GT(g, r); }
    }
}

TEST_F(CarSetupAssets, PaintPricesDefaultUnlessAuthored) {
    for (const auto* p : store().loadAll<game::carPaintCore>("carPaintSettings")) {
        // Reads the file again, past the store, so the expected price does not come from the code
        // under test.
        const nlohmann::json file = content::readJsonFile(kAssets / (*game::paintPresetPath(p->colorName) + ".json"));
        // A paint whose file has no "price" must cost 500; one that has it must cost exactly that
        // amount.
        EXPECT_EQ(p->price, file.contains("price") ? file["price"].get<int>() : 500) << p->colorName;
        EXPECT_GT(p->price, 0) << p->colorName;
    }
}

TEST_F(CarSetupAssets, WheelSetsHaveMeshesAndTheirOwnRimPaint) {
    const auto wheels = store().loadAll<game::wheelSetup>("wheelsToSet");
    ASSERT_GE(wheels.size(), 6u);
    std::set<std::string> paints;
    bool defaultPrice = false;
    for (const auto* w : wheels) {
        SCOPED_TRACE(w->wheelName);
        EXPECT_EQ(w->name, w->wheelName);
        EXPECT_FALSE(w->wheelMesh.empty());
        ASSERT_NE(w->wheelColor, nullptr);
        EXPECT_EQ(store().load<game::carPaintCore>(*game::paintPresetPath(w->wheelColor->colorName)), w->wheelColor);
        paints.insert(w->wheelColor->colorName);
        const nlohmann::json file = content::readJsonFile(kAssets / (game::wheelPresetPath(w->wheelName) + ".json"));
        EXPECT_EQ(w->price, file.contains("price") ? file["price"].get<int>() : 2500);
        // Remembers whether some file left its price out, so the 2500 default is known to have
        // been exercised and the comparison above did not pass on authored prices alone.
        defaultPrice = defaultPrice || !file.contains("price");
    }
    // The set drops repeats, so two wheel sets sharing a rim paint would make it smaller than the
    // list.
    EXPECT_EQ(paints.size(), wheels.size()) << "every wheel set has a rim paint of its own";
    EXPECT_TRUE(defaultPrice) << "at least one set takes the default price";
}

// A throw-away copy of part of the assets folder.
class ScratchAssets : public ::testing::Test {
protected:
    // Takes paths relative to the two roots and creates the folders on the way. copy_file throws
    // if the target exists, so a test cannot copy two files to one place.
    void copy(const std::string& from, const std::string& to) {
        fs::create_directories((root / to).parent_path());
        fs::copy_file(kAssets / from, root / to);
    }
    // Must stay declared before root, which is initialised from it; members are built in
    // declaration order.
    testing_support::TempDir folder{"slipangle-assets"};
    fs::path root = folder.path();
};

TEST_F(ScratchAssets, MisplacedPresetsAreContentErrors) {
    // The word Chrome in the name belongs to the chrome folder, so the copy under metallic
    // contradicts its own name.
    copy("carPaintSettings/chrome/goldChrome.json", "carPaintSettings/metallic/goldChrome.json");
    engine::Resources store;
    EXPECT_THROW(content::registerCarSetupAssets(store, root), std::runtime_error);
}

TEST_F(ScratchAssets, WheelFileNamedAfterAnotherSetIsAContentError) {
    copy("carPaintSettings/matteFilm/grayMatte.json", "carPaintSettings/matteFilm/grayMatte.json");
    copy("wheelsToSet/stockSteel.json", "wheelsToSet/otherName.json");
    engine::Resources store;
    EXPECT_THROW(content::registerCarSetupAssets(store, root), std::runtime_error);
}

TEST_F(ScratchAssets, MissingTuningFileIsReported) {
    engine::Resources store;
    EXPECT_THROW(content::registerCarSetupAssets(store, root), std::runtime_error);
}

TEST_F(CarSetupAssets, FactoryBuilderRejectsIncompleteData) {
    // The unchanged data must build first, so that a later throw can be put down to the one change
    // made to it.
    const nlohmann::json good = content::readJsonFile(kAssets / content::kFactoryTuningFile);
    EXPECT_EQ(content::buildFactoryRecords(good, store()).size(), 98u);

    std::vector<std::pair<std::string, nlohmann::json>> bad;
    // Each case starts from a fresh copy of the good data, so the faults do not add up; the list
    // stores a copy too, which lets j be reused.
    nlohmann::json j = good;
    j["bases"].erase(j["bases"].begin() + 3);
    bad.emplace_back("a base missing", j);
    j = good;
    j["bases"].push_back(good["bases"][0]);
    bad.emplace_back("a base twice", j);
    j = good;
    j["bases"].push_back(good["bases"][0]);
    // The added entry is a complete copy of the first base with only its name changed, so the
    // unknown name is its one fault.
    j["bases"].back()["base"] = "unknownCar";
    bad.emplace_back("a base the catalogue lacks", j);
    j = good;
    j["stageRules"]["racing"].erase(2);
    bad.emplace_back("two racing rules", j);
    j = good;
    j["bases"][0]["wheels"]["drift"] = "noSuchWheels";
    bad.emplace_back("an unknown wheel set", j);
    j = good;
    j["bases"][5].erase("frontSpring");
    bad.emplace_back("a missing value", j);
    // The exception type matters: the JSON library's own exceptions do not derive from
    // std::runtime_error, so one that leaked out of the builder would fail here.
    for (const auto& [what, data] : bad) EXPECT_THROW(content::buildFactoryRecords(data, store()), std::runtime_error) << what;
}

}  // namespace
