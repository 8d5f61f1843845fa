// The delayed return from a location: a car that leaves the playable world falls into the kill
// volume under the map, which switches on the object carrying the delayed return. At once the
// time scale is 1, the car is gone and the finish and pause panels are hidden; 2 s later the
// audio plays again, the special-car and test-drive flags are clear, and the loading panel takes
// the player to the garage. This return does not mark the arrival for the garage interstitial.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/game/flow_fixture.h"
#include "game/location/location_triggers.h"
#include "game/scene_flow/animated_scene_loader.h"

namespace flow_test {
namespace {

class DelayedReturn : public GameFlowTest {
protected:
    bool audioPaused() { return eng().service<engine::AudioListener>().paused(); }
    bool loaderUp() { return eng().findObjectOfType<game::animated_scene_loader>() != nullptr; }
    // The kill volume's own trigger step, as the physics step calls it when the car falls in.
    void carFallsIntoKillVolume() {
        engine::GameObject* c = car();
        ASSERT_NE(c, nullptr);
        auto* collider = c->getComponentInChildren<engine::Collider>(true);
        object("kill_volume").getComponent<game::on_off_single_object>()->onTriggerEnter(*collider);
    }
};

// Every location: a car pushed over the edge of the world falls into the kill volume and the
// player lands in the garage.
class FallOffTheMap : public DelayedReturn, public testing::WithParamInterface<const char*> {};

TEST_P(FallOffTheMap, BackInTheGarage) {
    const std::string map = GetParam();
    boot();
    enterRun(map, "freeRide");
    engine::GameObject& volume = object("kill_volume");
    ASSERT_FALSE(shown("delayLoaderFromLocation")) << "asleep while the car is on the map";
    const engine::Vector3 centre = volume.transform().position();
    const engine::Vector3 size = volume.getComponent<engine::BoxCollider>()->size;
    // The volume reaches 200 m past the world on every side: 100 m past the edge is off the map.
    engine::GameObject* c = car();
    ASSERT_NE(c, nullptr);
    const engine::Vector3 at = c->transform().position();
    c->transform().setPosition({centre.x + size.x / 2 - 100.0f, at.y, centre.z});
    if (auto* body = c->getComponent<engine::Rigidbody>()) body->setVelocity({0, 0, 0});
    float fell = -1;
    for (float t = 0; t < 20 && fell < 0; t += 1.0f / 60) {
        frames(1);
        if (shown("delayLoaderFromLocation")) fell = t;
    }
    ASSERT_GE(fell, 0) << "the car never reached the kill volume";
    EXPECT_TRUE(waitForScene("Garage", 8));
}

INSTANTIATE_TEST_SUITE_P(Locations, FallOffTheMap,
                         testing::Values("FUJI MOUNT", "TRAINING BASE", "RAVIK CITY", "VELOCITY HILL", "DRIFT SCHOOL"),
                         [](const auto& info) {
                             std::string name;
                             for (const char* ch = info.param; *ch; ++ch)
                                 if (std::isalnum(static_cast<unsigned char>(*ch))) name += *ch;
                             return name;
                         });

// How the run stood when the car fell: paused, on the finish panel, or driving.
enum class standing { paused, finished, driving };

class ReturnTimeline : public DelayedReturn, public testing::WithParamInterface<standing> {};

TEST_P(ReturnTimeline, CarAndPanelsAtOnceAudioAndFlagsAfterTwoSecondsThenTheLoader) {
    boot();
    enterRun("FUJI MOUNT", "config_1");
    crossStartAndFinish();
    tap("try_again_bttn()");  // a retry, so a marked arrival would be greeted
    frames(1);
    if (GetParam() == standing::finished) crossStartAndFinish();
    if (GetParam() == standing::paused) tap("pasueBttn");
    const bool frozen = GetParam() != standing::driving;
    ASSERT_EQ(eng().timeScale, frozen ? 0.0f : 1.0f);
    ASSERT_EQ(audioPaused(), frozen);
    // The flags the return clears (a test drive of a special car cannot arise; both are set to
    // see each cleared).
    state().isCarTestDrive = true;
    game::core::isSpecialCar = true;

    carFallsIntoKillVolume();
    frames(1);  // the returner starts
    EXPECT_EQ(eng().timeScale, 1.0f) << "at once";
    frames(1);
    const float t0 = eng().time - 2.0f / 60;
    EXPECT_EQ(car(), nullptr);
    float loaderAt = -1;
    for (float t = 0; t < 3 && loaderAt < 0; t += 1.0f / 60) {
        if (loaderUp()) {
            loaderAt = eng().time - t0;
            break;
        }
        ASSERT_EQ(car(), nullptr) << "the car stays gone, t=" << t;
        ASSERT_FALSE(shown("finish_panel"));
        ASSERT_FALSE(shown("pause_panel"));
        ASSERT_EQ(audioPaused(), frozen) << "the audio waits for the 2 s";
        ASSERT_TRUE(state().isCarTestDrive);
        frames(1);
    }
    EXPECT_NEAR(loaderAt, 2.0f, 2.0f / 60) << "the loader comes 2 s after the return started";
    EXPECT_FALSE(audioPaused());
    EXPECT_FALSE(state().isCarTestDrive);
    EXPECT_FALSE(game::core::isSpecialCar);
    EXPECT_EQ(game::animated_scene_loader::loadingSceneName, "GARAGE");

    expectPanelPass(watchPanel(), "GARAGE", false);
    EXPECT_FALSE(ads().onGarageEnter) << "only the garage button marks the arrival";
    EXPECT_EQ(ads().restartCount, 1);
    runFor(2);
    EXPECT_EQ(adverts.starts(game::ovaroAdsCore::garageEnterPlacement), 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, ReturnTimeline, testing::Values(standing::paused, standing::finished, standing::driving),
                         [](const auto& info) {
                             switch (info.param) {
                             case standing::paused: return std::string("paused");
                             case standing::finished: return std::string("finished");
                             default: return std::string("driving");
                             }
                         });

}  // namespace
}  // namespace flow_test
