// A running engine with one empty scene, for the render and sound models.
#pragma once
#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace rendertest {

struct RenderFixture : ::testing::Test {
    engine::Engine eng;
    RenderFixture() {
        eng.log().setSink(nullptr);
        eng.addScene({"render", [](engine::Scene&) {}});
        eng.loadSceneNow(0);
    }
};

}  // namespace rendertest
