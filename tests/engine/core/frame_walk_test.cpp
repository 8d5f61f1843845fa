// The frame's walks pass by components that leave a callback to the base class and components
// that never had a routine; these cases pin down that nothing else is passed by: order, late
// arrivals, disabling, and a routine handed to a component further on during the routine walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {
std::vector<std::string> calls;

struct Plain : Component {};  // overrides none of the per-frame callbacks
struct OnlyFixed : Component {
    std::string id;
    void fixedUpdate() override { calls.push_back(id + ".fixed"); }
};
struct OnlyUpdate : Component {
    std::string id;
    void update() override { calls.push_back(id + ".update"); }
};
struct OnlyLate : Component {
    std::string id;
    void lateUpdate() override { calls.push_back(id + ".late"); }
};
struct OnlyStart : Component {
    int starts = 0;
    void start() override { ++starts; }
};

int countOf(const std::string& e) { return static_cast<int>(std::count(calls.begin(), calls.end(), e)); }

class FrameWalk : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
        loadEmptyScene();
    }
    template <typename T>
    T* add(const std::string& id) {
        GameObject* g = eng().createObject(id);
        for (int i = 0; i < 3; ++i) g->addComponent<Plain>();
        T* c = g->addComponent<T>();
        if constexpr (requires { c->id; }) c->id = id;
        return c;
    }
};
}  // namespace

TEST_F(FrameWalk, EveryOverriddenCallbackRunsAmongPlainComponentsInOrder) {
    add<OnlyUpdate>("a");
    add<OnlyFixed>("f");
    auto* s = add<OnlyStart>("s");
    add<OnlyLate>("l");
    add<OnlyUpdate>("b");
    frames(60);  // 50 fixed steps at 60 frames a second
    EXPECT_EQ(countOf("a.update"), 60);
    EXPECT_EQ(countOf("b.update"), 60);
    EXPECT_EQ(countOf("f.fixed"), 50);
    EXPECT_EQ(countOf("l.late"), 60);
    EXPECT_EQ(s->starts, 1);
    // Within a frame the walk keeps the scene's order.
    calls.clear();
    frames(1, 0.001f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.update", "b.update", "l.late"}));
}

TEST_F(FrameWalk, ComponentsArrivingOrReturningLaterAreWalkedAgain) {
    auto* a = add<OnlyUpdate>("a");
    frames(3);  // the walks have settled on what overrides what
    auto* late = add<OnlyUpdate>("late");
    auto* starter = add<OnlyStart>("s");
    frames(2);
    EXPECT_EQ(countOf("late.update"), 2);
    EXPECT_EQ(starter->starts, 1);
    a->setEnabled(false);
    frames(2);
    EXPECT_EQ(countOf("a.update"), 5);
    a->setEnabled(true);
    late->gameObject().setActive(false);
    frames(2);
    EXPECT_EQ(countOf("a.update"), 7);
    EXPECT_EQ(countOf("late.update"), 4);
}

TEST_F(FrameWalk, RoutineGivenToALaterComponentDuringTheRoutineWalkRunsOnThatFrame) {
    struct Receiver : Component {
        int ticks = 0;
        Routine count() {
            for (;;) {
                ++ticks;
                co_await nextFrame();
            }
        }
    };
    struct Giver : Component {
        Receiver* to = nullptr;
        Routine give() {
            co_await nextFrame();
            to->startRoutine(to->count());  // runs to its first wait at once
        }
        void start() override { startRoutine(give()); }
    };
    auto* giver = add<Giver>("giver");
    auto* receiver = add<Receiver>("receiver");  // after the giver in the walk
    giver->to = receiver;
    frames(1);  // the giver starts and waits
    frames(1);  // the giver hands over; the walk then reaches the receiver in the same frame
    EXPECT_EQ(receiver->ticks, 3);
    frames(3);
    EXPECT_EQ(receiver->ticks, 6);
}
