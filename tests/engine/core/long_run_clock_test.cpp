// Hours of frames: the clocks are sums of one frame time per frame, and a long session must not
// make them run ahead or behind; the fixed steps and a long routine wait keep the same time.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Counts physics steps and waits, in one routine, until a second before the end of the run.
struct LongWaiter : Component {
    float waitFor = 0;      // seconds of the routine's wait
    long fixedSteps = 0;    // physics steps seen
    double resumedAt = -1;  // scaled time when the wait ended, -1 while waiting
    void fixedUpdate() override { ++fixedSteps; }
    void start() override {
        auto body = [](LongWaiter* self) -> Routine {
            co_await seconds(self->waitFor);
            self->resumedAt = Engine::current().time;
        };
        startRoutine(body(this));
    }
};

struct LongRun {
    int fps;         // frames a second
    double seconds;  // length of the run
};

class LongRunClock : public EngineTest, public ::testing::WithParamInterface<LongRun> {};

TEST_P(LongRunClock, KeepsTimeWithinTenMilliseconds) {
    const LongRun& c = GetParam();
    loadEmptyScene();
    auto* w = eng().createObject("w")->addComponent<LongWaiter>();
    w->waitFor = static_cast<float>(c.seconds - 1);
    const float frame = 1.0f / static_cast<float>(c.fps);
    frames(static_cast<int>(std::lround(c.seconds * c.fps)), frame);

    EXPECT_NEAR(eng().unscaledTime, c.seconds, 0.01);
    EXPECT_NEAR(eng().time, c.seconds, 0.01);
    EXPECT_NEAR(Time::time(), c.seconds, 0.01) << "handed out as a float";
    EXPECT_NEAR(static_cast<double>(w->fixedSteps), c.seconds / 0.02, 1.0) << "one physics step per 0.02 s";
    // The wait ends on the first frame at or after its end, a frame either way for the tolerance.
    EXPECT_NEAR(w->resumedAt, c.seconds - 1, 1.0 / c.fps + 0.01);
}

INSTANTIATE_TEST_SUITE_P(Table, LongRunClock,
                         ::testing::Values(LongRun{30, 1800}, LongRun{60, 1800}, LongRun{144, 3600},
                                           LongRun{240, 7200}),
                         [](const auto& info) {
                             return std::to_string(info.param.fps) + "fps_" +
                                    std::to_string(static_cast<int>(info.param.seconds)) + "s";
                         });

}  // namespace
