// The whole game in a test window: the real scenes and resources, a fresh save folder, and a way
// to run frames until a scene is up.
#pragma once
#include <sys/resource.h>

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

/// Median and 95th percentile of frame times, and the processor time a frame took.
struct FrameTimes {
    double median = 0;  ///< milliseconds
    double p95 = 0;     ///< milliseconds
    double cpu = 0;     ///< mean processor time of a frame over all the process's threads (the game and the rasteriser's), milliseconds: the work, which another program's load hardly changes
};

class GameWindowTest : public WindowTest {
protected:
    /// The case's save folder, removed with it.
    testing_support::TempDir dataFolder_{"slipangle-window"};
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        engine::DataFolder::setPersistentRoot(dataFolder_.path());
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
        const double cpuBefore = processorMs();
        for (int i = 0; i < n; ++i) {
            const Clock::time_point start = Clock::now();
            window_->pumpEvents();
            window_->frame(i == 0 ? 1.0f / 60 : std::chrono::duration<float>(start - last).count());
            last = start;
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        const double cpu = (processorMs() - cpuBefore) / n;
        std::sort(ms.begin(), ms.end());
        return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], cpu};
    }
    /// User and system time of every thread of this process so far, milliseconds.
    static double processorMs() {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
        return ms(u.ru_utime) + ms(u.ru_stime);
    }
};

}  // namespace wintest
