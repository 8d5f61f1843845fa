// Scenes by index and name, loads at the end of the frame, persistent objects, finding objects.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {
// Counts wakes over all instances, which lets the tests tell how many objects a scene load really
// woke. Being static, the count carries over between tests, so SetUp resets it before the first
// scene is loaded.
struct Marker : Component {
    static int awakes;
    void awake() override { ++awakes; }
};
int Marker::awakes = 0;

class Scenes : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Marker::awakes = 0;
        eng().addScene({"First", [](Scene& s) { s.createRoot("first_root")->addComponent<Marker>(); }});
        eng().addScene({"Second", [](Scene& s) {
                            GameObject* r = s.createRoot("second_root");
                            r->tag = "car";
                            r->addChild("inner")->addComponent<Marker>();
                            GameObject* hidden = s.createRoot("hidden");
                            // Deactivated before the Marker is added, so that Marker has no chance
                            // to wake while the scene is built.
                            hidden->setActive(false);
                            hidden->addComponent<Marker>();
                        }});
        // Loads without waiting for a frame, so each test begins with First active and its one
        // Marker awake. Build indices follow the order of the addScene calls: First is 0, Second
        // is 1.
        eng().loadSceneNow(0);
    }
};
}  // namespace

TEST_F(Scenes, LoadByNameOrIndexHappensAtEndOfFrame) {
    struct Loader : Component {
        std::string target;
        // Asks for the load on each update, but the loader belongs to First and goes away with it.
        // Otherwise it would ask for Second again and spoil the return to First below.
        void update() override { Engine::current().loadScene(target); }
    };
    eng().createObject("loader")->addComponent<Loader>()->target = "Second";
    EXPECT_EQ(eng().activeScene()->name(), "First");
    frames(1);
    EXPECT_EQ(eng().activeScene()->name(), "Second");
    EXPECT_EQ(eng().activeScene()->buildIndex(), 1);
    EXPECT_TRUE(eng().log().contains("Loaded scene 'Second' (build index 1)"));
    eng().loadScene(0);
    frames(1);
    EXPECT_EQ(eng().activeScene()->name(), "First");
}

TEST_F(Scenes, UnknownSceneThrows) {
    EXPECT_THROW(eng().loadScene("Nowhere"), std::out_of_range);
    // Bad names and indices are refused in the call itself, not later when the load would take
    // place.
    EXPECT_THROW(eng().loadScene(7), std::out_of_range);
}

TEST_F(Scenes, SceneObjectsWakeAfterBuildAndInactiveOnesWait) {
    EXPECT_EQ(Marker::awakes, 1);
    eng().loadScene(1);
    frames(1);
    // One wake from First plus one from "inner" makes 2; a wake from "hidden" would make it 3.
    EXPECT_EQ(Marker::awakes, 2);  // the inactive root's component has not woken
}

TEST_F(Scenes, PersistentObjectsSurviveLoadsAndOthersDie) {
    GameObject* keep = eng().createObject("keep");
    Ref<GameObject> keepRef = keep;
    Ref<GameObject> firstRoot = eng().find("first_root");
    eng().dontDestroyOnLoad(keep);
    eng().loadScene(1);
    frames(1);
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(firstRoot);
    // The same pointer must come back, so the object itself was carried over and not rebuilt.
    EXPECT_EQ(eng().find("keep"), keep);
}

TEST_F(Scenes, FindByNamePathTagAndType) {
    eng().loadScene(1);
    frames(1);
    EXPECT_NE(eng().find("inner"), nullptr);
    EXPECT_NE(eng().find("second_root/inner"), nullptr);
    EXPECT_EQ(eng().find("hidden"), nullptr);  // inactive objects are not found by name
    EXPECT_NE(eng().findIncludingInactive("hidden"), nullptr);
    EXPECT_EQ(eng().findWithTag("car")->name, "second_root");
    // Two Markers exist in this scene, but the search by type passes over the one on the inactive
    // root.
    EXPECT_EQ(eng().findObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(eng().findObjectOfType<Marker>()->gameObject().name, "inner");
}
