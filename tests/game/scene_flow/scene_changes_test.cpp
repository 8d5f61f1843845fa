// Every scene change of play passes through the loading panel: the garage's START to each of the
// five locations, the garage button back, and the test drive. In each the car is gone in the
// panel's first frame, the blockers fade 4, 0, 6, 2, 5 at 0.5 s spacing before the new scene is
// loaded 4 s after the panel started, the target's own preview picture is shown, and the two
// persistent objects live on.
#include <gtest/gtest.h>

#include "flow_fixture.h"

namespace flow_test {
namespace {

const std::string kPrefixes[][2] = {{"GARAGE", "garage"},          {"FUJI MOUNT", "fuji_mount"},
                                    {"TRAINING BASE", "training_base"}, {"RAVIK CITY", "ravik_city"},
                                    {"VELOCITY HILL", "velocity_hill"}, {"DRIFT SCHOOL", "Drift School"}};

std::string previewOf(const std::string& displayName) {
    for (const auto& row : kPrefixes)
        if (row[0] == displayName) return row[1] + "_preview_image";
    return "?";
}

// The panel's timeline, checked against what every change must look like.
void expectPanelPass(const panelPass& p, const std::string& target, bool carExpected = true) {
    SCOPED_TRACE("change to " + target);
    ASSERT_TRUE(p.panelShown) << "no loading panel under the Canvas";
    if (carExpected) {
        EXPECT_TRUE(p.carPresentBefore);
    }
    EXPECT_TRUE(p.carGoneAfterFirstFrame) << "the car outlived the panel's first frame";
    EXPECT_FALSE(p.fadedBeforeCarGone);
    ASSERT_GE(p.firstFade.size(), 7u);
    const float tick = 2.0f / 60;
    const std::pair<int, float> fades[] = {{4, 0.0f}, {0, 0.5f}, {6, 1.0f}, {2, 1.5f}, {5, 2.0f}};
    for (auto [blocker, at] : fades) EXPECT_NEAR(p.firstFade[blocker], at, tick) << "blocker " << blocker;
    EXPECT_LT(p.firstFade[1], 0) << "blocker 1 keeps its colour";
    EXPECT_LT(p.firstFade[3], 0) << "blocker 3 keeps its colour";
    EXPECT_NEAR(p.loadedAfter, 4.0f, tick) << "the load is requested 4 s after the panel started";
    EXPECT_EQ(p.preview, previewOf(target));
    EXPECT_TRUE(p.previewOnPicture);
    EXPECT_EQ(p.arrived, sceneNameOf(target));
    EXPECT_TRUE(p.persistentAlive);
}

class SceneChanges : public GameFlowTest {};

TEST_F(SceneChanges, StartToEachLocationAndBackByTheGarageButton) {
    boot();
    for (const char* map : {"FUJI MOUNT", "TRAINING BASE", "RAVIK CITY", "VELOCITY HILL", "DRIFT SCHOOL"}) {
        state().purchased_maps.set(map, true);
        tapStart(map, "freeRide");
        expectPanelPass(watchPanel(), map);
        ASSERT_EQ(scene(), map);
        EXPECT_NE(car(), nullptr) << "the run spawned its car";

        tap("pasueBttn");
        tap("back_to_garage_bttn()");
        expectPanelPass(watchPanel(), "GARAGE");
        ASSERT_EQ(scene(), "Garage");
    }
}

}  // namespace
}  // namespace flow_test
