// Time, the fixed-step accumulator, time scale 0, and routines with scaled waits.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {
// Counts physics steps and frame updates separately, because time scale and the step limits change
// the first while the second follows the number of frames. The fixture places one in an empty
// scene, and the tests then drive the clock by hand.
struct Counter : Component {
    int fixed = 0, updates = 0;
    void fixedUpdate() override { ++fixed; }
    void update() override { ++updates; }
};

class TimeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        loadEmptyScene();
        counter = eng().createObject("c")->addComponent<Counter>();
    }
    Counter* counter = nullptr;
};
}  // namespace

struct FixedCase {
    float frameTime;
    int frames;
    float timeScale;
    // Physics steps over the whole run, not per frame.
    int expectedFixed;
};

class FixedSteps : public TimeTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedSteps, AccumulatorGivesExpectedSteps) {
    const auto& c = GetParam();
    Time::setTimeScale(c.timeScale);
    frames(c.frames, c.frameTime);
    EXPECT_EQ(counter->fixed, c.expectedFixed);
    EXPECT_EQ(counter->updates, c.frames);  // updates never stop
}

INSTANTIATE_TEST_SUITE_P(Table, FixedSteps,
                         ::testing::Values(FixedCase{1.0f / 60, 60, 1, 50},   // 1 s at 60 fps
                                           FixedCase{0.02f, 10, 1, 10},       // one step a frame
                                           FixedCase{1.0f / 60, 60, 0.5f, 25},
                                           FixedCase{1.0f / 60, 60, 0, 0},    // paused
                                           FixedCase{1.0f, 1, 1, 8},          // capped at 8 steps
                                           FixedCase{0.5f, 2, 1, 16}));       // frame time capped at 1/3 s

TEST_F(TimeTest, ScaledAndUnscaledTime) {
    Time::setTimeScale(0);
    frames(30, 0.01f);
    EXPECT_NEAR(eng().unscaledTime, 0.3f, 1e-4);
    // Exact comparison is fine here, since each paused frame adds exactly zero.
    EXPECT_EQ(eng().time, 0);
    Time::setTimeScale(2);
    frames(10, 0.01f);
    // Ten frames of 0.01 s at double scale add 0.2 s; the 30 paused frames before them added
    // nothing.
    EXPECT_NEAR(eng().time, 0.2f, 1e-4);
}

TEST_F(TimeTest, RoutineWaitsScaledSecondsAndStopsWithItsObject) {
    struct R : Component {
        int stage = 0;
        float at1 = -1, at2 = -1;
        void start() override {
            // The component is passed as a parameter because a coroutine copies its parameters
            // into its own frame. A capture would live in the lambda object, which is gone once
            // start returns, while the routine still has waits to come.
            auto body = [](R* self) -> Routine {
                co_await seconds(1.5f);
                self->stage = 1;
                self->at1 = Time::time();
                co_await seconds(3.0f);
                self->stage = 2;
                self->at2 = Time::time();
            };
            startRoutine(body(this));
        }
    };
    auto* r = eng().createObject("r")->addComponent<R>();
    runFor(1.49f);
    EXPECT_EQ(r->stage, 0);
    runFor(0.05f);
    EXPECT_EQ(r->stage, 1);
    // A wait ends on a frame boundary, so it may be up to one frame of 1/60 s late.
    EXPECT_NEAR(r->at1, 1.5f, 1.0f / 60 + 1e-4);
    Time::setTimeScale(0);
    // Far longer than the 3 s wait, so a wait counting real time would end here and fail the next
    // check.
    runFor(10);
    EXPECT_EQ(r->stage, 1);  // scaled waits stand still while paused
    Time::setTimeScale(1);
    runFor(3.05f);
    EXPECT_EQ(r->stage, 2);
    // The nominal end is 1.5 + 3 = 4.5 s. Each of the two waits can be a frame late, hence twice
    // the tolerance.
    EXPECT_NEAR(r->at2, 4.5f, 2.0f / 60);
}

TEST_F(TimeTest, RoutineEndsWhenObjectDeactivatedOrDestroyed) {
    struct R : Component {
        int ticks = 0;
        void start() override {
            auto body = [](R* self) -> Routine {
                for (;;) { ++self->ticks; co_await nextFrame(); }
            };
            startRoutine(body(this));
        }
    };
    GameObject* g = eng().createObject("g");
    auto* r = g->addComponent<R>();
    frames(5);
    int before = r->ticks;
    // Makes sure the routine was really running, or the unchanged count below would prove nothing.
    EXPECT_GT(before, 3);
    g->setActive(false);
    frames(5);
    EXPECT_EQ(r->ticks, before);
    // Deactivation removes the routine rather than pausing it.
    EXPECT_EQ(r->runningRoutines(), 0u);
}

TEST_F(TimeTest, DelayedCallRunsOnceAfterDelay) {
    int calls = 0;
    counter->invoke("show_garage_ad", 1.0f, [&] { ++calls; });
    // Stops just short of the 1 s delay; the next run carries the clock to about 1.03 s, past it.
    runFor(0.98f);
    EXPECT_EQ(calls, 0);
    runFor(0.05f);
    EXPECT_EQ(calls, 1);
    runFor(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeTest, RoutineStartingRoutinesWhileSteppedIsSafe) {
    // The loading panel's sequence starts one fade routine per blocker from inside itself.
    struct R : Component {
        int fades = 0, fadeTicks = 0;
        Routine fade() {
            ++fades;
            for (int i = 0; i < 3; ++i) { ++fadeTicks; co_await nextFrame(); }
        }
        Routine sequence() {
            for (int i = 0; i < 40; ++i) {
                // Adds to this component's routines while one of them is being stepped. Each fade
                // lasts several frames, so fades overlap and the set grows and shrinks during the
                // walk.
                startRoutine(fade());
                co_await nextFrame();
            }
        }
        void start() override { startRoutine(sequence()); }
    };
    auto* r = eng().createObject("r")->addComponent<R>();
    frames(60);
    EXPECT_EQ(r->fades, 40);
    // 40 fades of 3 ticks each. The 60 frames cover the 40 launches and leave enough for the last
    // fade to finish, so no routine remains.
    EXPECT_EQ(r->fadeTicks, 120);
    EXPECT_EQ(r->runningRoutines(), 0u);
}
