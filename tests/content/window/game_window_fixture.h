// The whole game in a test window: the real scenes and resources, a fresh save folder, and a way
// to run frames until a scene is up.
#pragma once
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "content/game_content.h"
#include "engine/platform/data_folder.h"
#include "support/run_game.h"
#include "support/window_fixture.h"

namespace wintest {

/// Median and 95th percentile of frame times, milliseconds.
struct FrameTimes {
    double median = 0;  ///< milliseconds
    double p95 = 0;     ///< milliseconds
};

class GameWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        engine::DataFolder::setPersistentRoot(testing_support::makeTempDir("slipangle-window"));
        content::registerGame(*engine_);
        engine_->loadSceneNow(0);
    }
    /// Runs frames of `dt` until the scene named `name` is loaded and has run a few frames; false
    /// when it did not come within `seconds` of game time.
    bool runUntilScene(const std::string& name, float seconds = 20, float dt = 1.0f / 30) {
        for (float t = 0; t < seconds; t += dt) {
            frames(1, dt);
            if (engine_->activeScene() && engine_->activeScene()->name() == name) {
                frames(5, dt);
                return true;
            }
        }
        return false;
    }
    /// Runs `n` frames with the real time between them and measures each.
    FrameTimes measure(int n) {
        using Clock = std::chrono::steady_clock;
        std::vector<double> ms;
        Clock::time_point last = Clock::now();
        for (int i = 0; i < n; ++i) {
            const Clock::time_point start = Clock::now();
            window_->pumpEvents();
            window_->frame(i == 0 ? 1.0f / 60 : std::chrono::duration<float>(start - last).count());
            last = start;
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        std::sort(ms.begin(), ms.end());
        return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)]};
    }
};

}  // namespace wintest
