// The car-setup records, their defaults, the paint folder rule and the JSON readers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "game/car_setup/car_parameters.h"
#include "game/state/preset_paths.h"
#include "content/cars/record_json.h"

namespace {

using nlohmann::json;

// The tests go from plain values to linked ones: fresh records first, then colour conversion and
// asset paths built from preset names, then the readers that turn JSON into presets. The last test
// joins these parts, because a wheel's JSON holds just the name of its paint, and the reader finds
// that paint under the path the name leads to. The paint must therefore be in the store before the
// wheel is read. The prices 500 and 2500 of fresh records return later as the result of JSON
// without a price.
TEST(Records, DefaultsWithoutAuthoredValues) {
    const game::carDefaultParameters factory;
    EXPECT_FLOAT_EQ(factory.cameraDistance, 4.85f);
    EXPECT_FLOAT_EQ(factory.cameraHeight, 0.05f);
    EXPECT_FLOAT_EQ(factory.cameraPitchAngle, 12.0f);
    EXPECT_EQ(game::carPaintCore().price, 500);
    EXPECT_EQ(game::wheelSetup().price, 2500);
}

// Alpha is scaled like the other channels, so 128 becomes about 0.502 and not exactly one half.
TEST(Records, PaintColourChannelsAreDividedBy255) {
    const engine::Color c = game::toColor({255, 0, 0, 128});
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.0f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 128.0f / 255.0f);
}

TEST(PresetPaths, FolderFollowsTheFinishWord) {
    struct Case { const char* name; const char* path; };
    const Case cases[] = {{"redFadedMetallic", "carPaintSettings/fadedMetallic/redFadedMetallic"},
                          {"redMetallic", "carPaintSettings/metallic/redMetallic"},
                          {"grayMatte", "carPaintSettings/matteFilm/grayMatte"},
                          {"goldChrome", "carPaintSettings/chrome/goldChrome"},
                          // The first rule that holds wins, in the order faded, metallic, matte, chrome.
                          {"MatteChromeMetallic", "carPaintSettings/metallic/MatteChromeMetallic"},
                          {"ChromeMatte", "carPaintSettings/matteFilm/ChromeMatte"}};
    for (const Case& c : cases) EXPECT_EQ(game::paintPresetPath(c.name), std::optional<std::string>(c.path)) << c.name;
    // Matching is case-sensitive and has no fallback folder: "goldchrome" fails on its small c,
    // and a name without a finish word gives an empty optional.
    for (const char* none : {"red", "redmetallic", "goldchrome", "", "fadedmetallic"})
        EXPECT_EQ(game::paintPresetPath(none), std::nullopt) << none;
    EXPECT_EQ(game::wheelPresetPath("fiveSpoke"), "wheelsToSet/fiveSpoke");
    EXPECT_EQ(game::factoryRecordPath("kanjo_stage_1_drift"), "defaultParameters/kanjo_stage_1_drift");
}

TEST(RecordJson, PaintPresetWithAndWithoutPrice) {
    const json plain = {{"colorName", "redMetallic"}, {"targetColor", {200, 20, 28, 255}},
                        {"power", 2.5}, {"multiply", 1.2}, {"smoothness", 0.8}};
    auto p = content::paintPresetFromJson(plain);
    EXPECT_EQ(p->colorName, "redMetallic");
    // One JSON field fills both names of the preset.
    EXPECT_EQ(p->name, "redMetallic");
    EXPECT_EQ(p->targetColor, (game::color32{200, 20, 28, 255}));
    EXPECT_FLOAT_EQ(p->power, 2.5f);
    EXPECT_FLOAT_EQ(p->multiply, 1.2f);
    EXPECT_FLOAT_EQ(p->smoothness, 0.8f);
    EXPECT_EQ(p->price, 500);
    json priced = plain;
    priced["price"] = 1500;
    EXPECT_EQ(content::paintPresetFromJson(priced)->price, 1500);
}

// Each bad preset differs from the good one in a single way, so a missing throw points at one
// check. The error must be a std::runtime_error, and nlohmann's own exceptions do not derive from
// that type.
TEST(RecordJson, MalformedPaintPresetsAreRejected) {
    const json good = {{"colorName", "redMetallic"}, {"targetColor", {200, 20, 28, 255}},
                       {"power", 2.5}, {"multiply", 1.2}, {"smoothness", 0.8}};
    std::vector<json> bad;
    for (const char* field : {"colorName", "targetColor", "power", "multiply", "smoothness"}) {
        json j = good;
        j.erase(field);
        bad.push_back(j);
    }
    // 256 and -1 lie just outside a byte, the third colour lacks its alpha, and the last is a
    // string instead of an array.
    for (const json& colour : {json{256, 0, 0, 255}, json{-1, 0, 0, 255}, json{1, 2, 3}, json("red")}) {
        json j = good;
        j["targetColor"] = colour;
        bad.push_back(j);
    }
    for (const json& j : bad) EXPECT_THROW(content::paintPresetFromJson(j), std::runtime_error) << j.dump();
}

TEST(RecordJson, WheelPresetRefersToItsPaintInTheStore) {
    engine::Resources store;
    store.addAsset("carPaintSettings/chrome/silverChrome",
                   content::paintPresetFromJson({{"colorName", "silverChrome"}, {"targetColor", {200, 202, 207, 255}},
                                              {"power", 5}, {"multiply", 1.6}, {"smoothness", 0.97}}));
    const json wheel = {{"wheelName", "fiveSpoke"}, {"wheelMesh", "wheels/fiveSpoke"}, {"wheelColor", "silverChrome"}};
    auto w = content::wheelPresetFromJson(wheel, store);
    EXPECT_EQ(w->wheelName, "fiveSpoke");
    EXPECT_EQ(w->wheelMesh, "wheels/fiveSpoke");
    EXPECT_EQ(w->wheelColor, store.load<game::carPaintCore>("carPaintSettings/chrome/silverChrome"));
    EXPECT_EQ(w->price, 2500);

    // goldChrome has a valid path but no asset in this store.
    json unknownPaint = wheel;
    unknownPaint["wheelColor"] = "goldChrome";
    EXPECT_THROW(content::wheelPresetFromJson(unknownPaint, store), std::runtime_error);
    json noFinish = wheel;
    // "silver" fails one step earlier: it has no finish word, so no path can be built from it.
    noFinish["wheelColor"] = "silver";
    EXPECT_THROW(content::wheelPresetFromJson(noFinish, store), std::runtime_error);
    json noMesh = wheel;
    noMesh.erase("wheelMesh");
    EXPECT_THROW(content::wheelPresetFromJson(noMesh, store), std::runtime_error);
}

}  // namespace
