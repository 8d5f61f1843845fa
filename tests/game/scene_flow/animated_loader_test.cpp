// The loading panel: the car goes in its first frame, blockers fade 4, 0, 6, 2, 5 at 0.5 s
// spacing, the target loads 4 s after the panel started, and the preview picture is matched by the
// target's prefix ("Drift School" included).
#include <gtest/gtest.h>

#include "content/scene_flow/loading_panel.h"
#include "engine/core/engine.h"
#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/scene_flow/animated_scene_loader.h"
#include "support/engine_fixture.h"

using namespace engine;
using game::animated_scene_loader;

namespace {
// The positions match the build indices less one, as the fixture registers "Starting Scene" first.
// Entry 0 is not used for registration, because that scene is named "Garage" there.
const char* kTargets[] = {"GARAGE", "FUJI MOUNT", "TRAINING BASE", "RAVIK CITY", "VELOCITY HILL", "DRIFT SCHOOL"};

// Used for the garage and for the targets alike, so a test can start a new loading panel from
// whichever scene it has just reached.
void sceneWithCanvasAndCar(Scene& s) {
    GameObject* canvas = s.createRoot("Canvas");
    canvas->addComponent<RectTransform>();
    canvas->addComponent<Canvas>();
    s.createRoot("car")->tag = "car";
}

class LoaderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng().addScene({"Starting Scene", [](Scene&) {}});
        eng().addScene({"Garage", &sceneWithCanvasAndCar});
        // Registration order fixes the build index: Starting Scene is 0, Garage 1 and RAVIK CITY
        // 4, which the timeline test checks.
        for (int i = 1; i < 6; ++i) eng().addScene({kTargets[i], &sceneWithCanvasAndCar});
        content::registerLoadingPanel(eng().resources());
        // Both spellings of the drift school picture are present, so the preview test can tell
        // which one the loader picks. The sprites get no name here; that test expects the name to
        // be the last part of the asset path.
        for (const char* name : {"garage", "fuji_mount", "training_base", "ravik_city", "velocity_hill", "Drift School",
                                 "drift_school"}) {
            auto s = std::make_shared<Sprite>();
            s->width = s->height = 1;
            s->pixels = {1, 2, 3, 255};
            eng().resources().addAsset(std::string("Preview Scenes Images/") + name + "_preview_image", s);
        }
        eng().loadSceneNow(1);
    }
    // Null when no panel exists. The raw pointer is good only while the panel lives, so it is
    // fetched again after a scene change.
    animated_scene_loader* panel() { return eng().findObjectOfType<animated_scene_loader>(); }
};
}  // namespace

TEST_F(LoaderTest, TimelineOfAChange) {
    // A Ref turns false once its object is destroyed, which is what the test needs to see; a raw
    // pointer could not show that.
    Ref<GameObject> car = eng().findWithTag("car");
    animated_scene_loader::animatedSceneLoader("RAVIK CITY");
    ASSERT_NE(panel(), nullptr);
    std::vector<Ref<Image>> blockers;
    for (auto& b : panel()->image_blockers) blockers.push_back(b->getComponent<Image>());
    ASSERT_GE(blockers.size(), 7u);
    frames(1);
    EXPECT_FALSE(car) << "the car goes in the panel's first frame";

    // When each blocker's alpha first drops below 1, seconds after the panel started.
    std::vector<float> firstFade(blockers.size(), -1);
    // One frame has already run, so its 1/60 s is taken off to count from the panel's start.
    const float t0 = eng().time - 1.0f / 60;
    int loadedAtFrame = -1;
    // 300 frames are 5 s, enough for the load at 4 s while still ending if it never comes.
    for (int f = 0; f < 300 && loadedAtFrame < 0; ++f) {
        frames(1);
        // Checked before the blockers are read, since they go with the scene that has just been
        // replaced.
        if (eng().activeScene()->name() == "RAVIK CITY") { loadedAtFrame = f; break; }
        for (std::size_t i = 0; i < blockers.size(); ++i)
            if (firstFade[i] < 0 && blockers[i]->color.a < 1) firstFade[i] = eng().time - t0;
    }
    // Two frames of tolerance, because a fade can be noticed only at the end of the frame in which
    // it begins.
    const float tick = 2.0f / 60;
    EXPECT_NEAR(firstFade[4], 0.0f, tick);
    EXPECT_NEAR(firstFade[0], 0.5f, tick);
    EXPECT_NEAR(firstFade[6], 1.0f, tick);
    EXPECT_NEAR(firstFade[2], 1.5f, tick);
    EXPECT_NEAR(firstFade[5], 2.0f, tick);
    // The starting value -1 survives only if the alpha was never seen below 1 before the load.
    EXPECT_LT(firstFade[1], 0) << "blockers 1 and 3 keep their colour";
    EXPECT_LT(firstFade[3], 0);
    ASSERT_GE(loadedAtFrame, 0);
    EXPECT_NEAR(eng().time - t0, 4.0f, tick);
    EXPECT_EQ(eng().activeScene()->buildIndex(), 4);
}

TEST_F(LoaderTest, PreviewPictureByPrefixForEveryTarget) {
    const std::pair<const char*, const char*> cases[] = {
        {"GARAGE", "garage_preview_image"},           {"FUJI MOUNT", "fuji_mount_preview_image"},
        {"TRAINING BASE", "training_base_preview_image"}, {"RAVIK CITY", "ravik_city_preview_image"},
        {"VELOCITY HILL", "velocity_hill_preview_image"}, {"DRIFT SCHOOL", "Drift School_preview_image"}};
    // The targets run one after another, each panel starting in the scene the last one loaded.
    for (auto [target, expected] : cases) {
        animated_scene_loader::animatedSceneLoader(target);
        frames(1);
        ASSERT_NE(panel()->previewSprite, nullptr) << target;
        EXPECT_EQ(panel()->previewSprite->name, expected) << target;
        EXPECT_EQ(panel()->preview_image->sprite(), panel()->previewSprite);
        // Slightly longer than the 4 s delay, so the target is active before the next round
        // begins.
        runFor(4.1f);
        EXPECT_EQ(eng().activeScene()->name(), std::string(target) == "GARAGE" ? "Garage" : target);
    }
}

// An inactive canvas counts as missing. The failure is caught by guarded and logged, and the 5 s
// wait outlasts the usual 4 s delay to prove that no load was left pending.
TEST_F(LoaderTest, WithoutCanvasNothingHappensAndTheFailureIsLogged) {
    eng().find("Canvas")->setActive(false);
    guarded("test", [] { animated_scene_loader::animatedSceneLoader("FUJI MOUNT"); });
    EXPECT_TRUE(eng().log().contains("Canvas"));
    runFor(5);
    EXPECT_EQ(eng().activeScene()->name(), "Garage");
}

// The load at 4 s replaces the garage and its objects, but one marked with dontDestroyOnLoad must
// keep its Ref valid.
TEST_F(LoaderTest, PersistentObjectsSurvive) {
    GameObject* keep = eng().createObject("core");
    eng().dontDestroyOnLoad(keep);
    Ref<GameObject> ref = keep;
    animated_scene_loader::animatedSceneLoader("FUJI MOUNT");
    runFor(4.2f);
    EXPECT_EQ(eng().activeScene()->name(), "FUJI MOUNT");
    EXPECT_TRUE(ref);
}

TEST_F(LoaderTest, LabelsLeaveTheLoaderAlone) {
    // loadingSceneName is static, so it is set to a known value first; the two label calls must
    // add their objects under the canvas without changing it.
    animated_scene_loader::loadingSceneName = "VELOCITY HILL";
    animated_scene_loader::createLoader();
    animated_scene_loader::createLoaderFromLocation();
    EXPECT_EQ(animated_scene_loader::loadingSceneName, "VELOCITY HILL");
    EXPECT_NE(eng().find("Canvas/loaderLabel"), nullptr);
    EXPECT_NE(eng().find("Canvas/loaderLabelFromLocation"), nullptr);
}

TEST_F(LoaderTest, ACarAlreadyOnItsWayOutDoesNotShieldTheLiveOne) {
    // The garage's map page swaps the preview car; a script taps START in the same frame, so the
    // old car is still queued for destruction when the panel starts.
    GameObject* old = eng().findWithTag("car");
    // Destruction is only queued here, so until the frame ends two objects carry the "car" tag. A
    // lookup that settled for the old one would leave the new car standing.
    eng().destroy(old);
    GameObject* fresh = eng().activeScene()->createRoot("car");
    fresh->tag = "car";
    Ref<GameObject> freshRef = fresh;
    animated_scene_loader::animatedSceneLoader("FUJI MOUNT");
    frames(1);
    EXPECT_FALSE(freshRef) << "the car in view must go in the panel's first frame";
}

TEST_F(LoaderTest, PreviewSlidesLeftAndCircleTurnsWithScaledTime) {
    animated_scene_loader::animatedSceneLoader("FUJI MOUNT");
    animated_scene_loader* p = panel();
    const Vector3 from = p->preview_image->transform().position();
    const Quaternion turned0 = p->progress_circle->transform().localRotation;
    // One second stays well inside the 4 s before the load, so p and its images are still alive
    // for the checks below.
    frames(60);  // one second
    const Vector3 to = p->preview_image->transform().position();
    EXPECT_NEAR(to.x - from.x, -10.0f, 0.2f) << "10 units per second to the left";
    EXPECT_FLOAT_EQ(to.y, from.y);
    // Multiplying by the inverse of the starting rotation leaves just the turn made since then.
    // Euler angles are read here in the range 0 to 360, so -250 appears as 110. The 5 degrees of
    // tolerance cover one frame's turn of about 4.2.
    const Quaternion step = turned0.inverse() * p->progress_circle->transform().localRotation;
    EXPECT_NEAR(step.eulerAngles().z, 360.0f - 250.0f, 5.0f) << "-250 degrees about its own z";
    eng().timeScale = 0;
    const Vector3 held = p->preview_image->transform().position();
    frames(60);
    EXPECT_FLOAT_EQ(p->preview_image->transform().position().x, held.x) << "scaled time: a frozen panel stands";
}
