// The component lifecycle: wake, start, enable/disable, callbacks under inactive parents, the
// guard, and destruction at the end of the frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {
// Every Probe callback appends its id and the callback's name here, in call order, so a test can
// compare the whole list or count one entry. The list outlives a single test, and SetUp empties
// it.
std::vector<std::string> events;

struct Probe : Component {
    // Read when a callback runs, not when the component is added. An id set after addComponent
    // returns therefore labels only later callbacks, and awake and the first enable are logged
    // under "p".
    std::string id = "p";
    void awake() override { events.push_back(id + ".awake"); }
    void start() override { events.push_back(id + ".start"); }
    void update() override { events.push_back(id + ".update"); }
    void fixedUpdate() override { events.push_back(id + ".fixed"); }
    void lateUpdate() override { events.push_back(id + ".late"); }
    void onEnable() override { events.push_back(id + ".enable"); }
    void onDisable() override { events.push_back(id + ".disable"); }
    void onDestroy() override { events.push_back(id + ".destroy"); }
};

struct Thrower : Component {
    int updates = 0;
    void update() override {
        // Counted before the throw, so the count shows how often the callback was entered although
        // it never returns normally.
        ++updates;
        throw std::runtime_error("boom");
    }
};

int countOf(const std::string& e) { return static_cast<int>(std::count(events.begin(), events.end(), e)); }

class Lifecycle : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
        loadEmptyScene();
    }
};
}  // namespace

TEST_F(Lifecycle, AddComponentWakesAndEnablesAtOnceThenStartsBeforeFirstUpdate) {
    GameObject* g = eng().createObject("a");
    g->addComponent<Probe>();
    EXPECT_EQ(events, (std::vector<std::string>{"p.awake", "p.enable"}));
    frames(1);
    // Stops the test here if too little was logged, since the next line indexes the list. Entries
    // 0 and 1 are the awake and enable checked above, so start must be entry 2.
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events[2], "p.start");
    EXPECT_EQ(countOf("p.start"), 1);
    frames(3);
    EXPECT_EQ(countOf("p.start"), 1);
}

TEST_F(Lifecycle, InstantiateBuildsWholeTreeBeforeAnyAwake) {
    bool childSeenFromParentAwake = false;
    struct Parent : Component {
        bool* seen;
        void awake() override { *seen = gameObject().find("child") != nullptr; }
    };
    Template t = [&] {
        auto root = std::make_unique<GameObject>("root");
        // The address is stored only after addComponent has returned, so this relies on awake
        // being held back until instantiate has the whole tree.
        root->addComponent<Parent>()->seen = &childSeenFromParentAwake;
        root->addChild("child")->addComponent<Probe>();
        return root;
    };
    GameObject* r = eng().instantiate(t, {1, 2, 3}, Quaternion::euler(0, 90, 0));
    EXPECT_TRUE(childSeenFromParentAwake);
    EXPECT_EQ(countOf("p.awake"), 1);  // woken before instantiate returned
    EXPECT_NEAR(r->transform().position().y, 2, 1e-6);
    // A yaw of 90 degrees turns the forward axis from +z to +x, so x is close to 1.
    EXPECT_NEAR(r->transform().forward().x, 1, 1e-5);
}

TEST_F(Lifecycle, InactiveParentSuppressesCallbacksAndDisableEnableFollowHierarchy) {
    GameObject* parent = eng().createObject("parent");
    GameObject* child = parent->addChild("child");
    child->addComponent<Probe>();
    frames(1);
    // Drops the awake, enable and first-frame entries, so the comparison below sees only what
    // setActive causes. The disable must arrive inside that call, as no frame runs in between.
    events.clear();
    parent->setActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"p.disable"}));
    // Five frames at 60 a second are about 0.083 s, room for four physics steps of 0.02 s, so a
    // zero fixed count is a real result and not just too short a run.
    frames(5);
    EXPECT_EQ(countOf("p.update"), 0);
    EXPECT_EQ(countOf("p.fixed"), 0);
    parent->setActive(true);
    EXPECT_EQ(countOf("p.enable"), 1);
    frames(1);
    EXPECT_EQ(countOf("p.update"), 1);
}

TEST_F(Lifecycle, ComponentAddedUnderInactiveObjectWakesOnlyWhenActivated) {
    GameObject* g = eng().createObject("g");
    g->setActive(false);
    g->addComponent<Probe>();
    frames(2);
    EXPECT_TRUE(events.empty());
    g->setActive(true);
    // Waking was put off, not lost: activation delivers both callbacks in the usual order, within
    // the call.
    EXPECT_EQ(events, (std::vector<std::string>{"p.awake", "p.enable"}));
}

TEST_F(Lifecycle, DestroyHappensAtEndOfFrameAndTwiceIsHarmless) {
    GameObject* g = eng().createObject("g");
    g->addComponent<Probe>();
    // The child wakes as "p" but is disabled and destroyed as "k", which keeps the parent's
    // end-of-life counts below separate from its own.
    g->addChild("kid")->addComponent<Probe>()->id = "k";
    Ref<GameObject> ref = g;
    eng().destroy(g);
    eng().destroy(g);
    EXPECT_TRUE(ref);  // still alive until the frame ends
    frames(1);
    EXPECT_FALSE(ref);
    // Two destroy requests still give one onDestroy per component, and destroying the parent takes
    // the child along.
    EXPECT_EQ(countOf("p.destroy"), 1);
    EXPECT_EQ(countOf("k.destroy"), 1);
    EXPECT_EQ(countOf("p.disable"), 1);
    // Going through a reference to a destroyed object throws instead of reaching freed memory.
    EXPECT_THROW((void)ref->name, MissingReferenceError);
}

TEST_F(Lifecycle, ReferenceToReusedSlotStaysGone) {
    GameObject* g = eng().createObject("old");
    Ref<GameObject> ref = g;
    eng().destroy(g);
    frames(1);
    // New objects may reuse the freed slot; the old reference must not see them.
    for (int i = 0; i < 10; ++i) eng().createObject("new" + std::to_string(i));
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(Lifecycle, GuardLogsExceptionAndFrameGoesOn) {
    GameObject* g = eng().createObject("g");
    // Added ahead of the Probe on the same object, so the Probe's count shows that a throw ends
    // only that one callback and not the rest of the walk.
    auto* t = g->addComponent<Thrower>();
    g->addComponent<Probe>();
    frames(3);
    EXPECT_EQ(t->updates, 3);
    EXPECT_EQ(countOf("p.update"), 3);
    // One entry per frame: the component stays enabled after throwing and is called again each
    // time.
    EXPECT_EQ(eng().log().count("Exception in Thrower.update: boom"), 3);
}

TEST_F(Lifecycle, ObjectsCreatedDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        void update() override {
            // The frame count is already 1 during the first frame's updates, so exactly one object
            // is spawned, in the middle of the update walk.
            if (Time::frameCount() == 1) Engine::current().createObject("spawned")->addComponent<Probe>()->id = "s";
        }
    };
    eng().createObject("sp")->addComponent<Spawner>();
    frames(1);
    EXPECT_EQ(countOf("p.awake"), 1);  // its id is set after addComponent returns
    EXPECT_EQ(countOf("s.update"), 0);
    frames(1);
    EXPECT_EQ(countOf("s.start"), 1);
    EXPECT_EQ(countOf("s.update"), 1);
}

TEST_F(Lifecycle, DisabledComponentGetsNoCallbacksAndIsToldOnce) {
    GameObject* g = eng().createObject("g");
    auto* p = g->addComponent<Probe>();
    p->setEnabled(false);
    p->setEnabled(false);
    frames(2);
    EXPECT_EQ(countOf("p.disable"), 1);
    EXPECT_EQ(countOf("p.update"), 0);
    p->setEnabled(true);
    // One enable from addComponent and one from here; the repeated setEnabled(false) changed
    // nothing and so added no callback.
    EXPECT_EQ(countOf("p.enable"), 2);
}
