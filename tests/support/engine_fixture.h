// A fresh engine per test case, with the game's class-wide fields back at their defaults and the
// developer log captured in memory instead of written to standard error.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Runs `n` frames of `dt` seconds.
    void frames(int n, float dt = 1.0f / 60);
    /// Runs frames of `dt` until `seconds` of unscaled time have passed.
    void runFor(float seconds, float dt = 1.0f / 60);
    /// Adds a scene named `name` with an optional builder and loads it at once.
    engine::Scene& loadEmptyScene(const std::string& name = "Test");
    engine::Engine& eng() { return *engine_; }
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
