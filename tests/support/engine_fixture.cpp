/*
 * Gives each case an engine of its own between two resets of the class-wide fields, and advances
 * it by whole frames.
 */
#include "support/engine_fixture.h"

#include "engine/core/statics.h"

namespace testing_support {

void EngineTest::SetUp() {
    engine::resetAllStatics();
    engine_ = std::make_unique<engine::Engine>();
    engine_->log().setSink(nullptr);
}

void EngineTest::TearDown() {
    engine_.reset();
    engine::resetAllStatics();
}

void EngineTest::frames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine_->runFrame(dt);
}

void EngineTest::runFor(float seconds, float dt) {
    // Rounds to the nearest whole frame: 1 s at 1/60 gives 60 frames even if the quotient falls
    // just below 60.
    int n = static_cast<int>(seconds / dt + 0.5f);
    frames(n, dt);
}

engine::Scene& EngineTest::loadEmptyScene(const std::string& name) {
    engine_->addScene({name, [](engine::Scene&) {}});
    engine_->loadSceneNow(static_cast<int>(engine_->buildList().size()) - 1);
    return *engine_->activeScene();
}

}  // namespace testing_support
