// An hour of play in one process: the whole game (all seven scenes, the real resources and the
// local advert network) driven through its own widgets, round after round over the five maps:
// garage -> map and config -> START -> the autopilot drives -> pause and resume -> restart ->
// drive to the finish -> try again -> pause -> back to the garage. Every game minute the heap in
// use is sampled, and in the garage at the start of each round as well: the garage is the one
// state the game comes back to, so its samples compare like with like, while the per-minute ones
// catch growth inside a location. The first round builds what is built once per process (track
// data, meshes, the garage's pages), so growth is judged only after it. Pauses and menus cost
// little, the driving most: half the hour is driven, which keeps the soak near a minute under
// ASan. LeakSanitizer checks the exit there.
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/game_content.h"
#include "content/locations/autopilot.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/local_ad_network.h"
#include "engine/ui/event_system.h"
#include "game/common/static_resets.h"
#include "game/state/core.h"
#include "game/state/locations.h"
#include "support/run_game.h"

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_ASAN 1
#endif
#endif
#ifdef SOAK_ASAN
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// GCC ships the sanitizer runtime without its interface headers; the runtime exports this.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif
#endif

namespace {

constexpr float kFrame = 1.0f / 30;        // seconds a frame: 30 frames a second, a rate the game offers
constexpr double kSoakSeconds = 3600;      // unscaled game time of the whole soak
constexpr double kSampleEvery = 60;        // seconds of game time between heap samples
constexpr double kMiB = 1024.0 * 1024.0;

// Heap growth allowed after the first round, MiB: twenty times the spread seen from round to
// round (0.1 MiB, the allocator's own slack). Some twenty-five visits follow the first round, so
// a leak of 100 kB a visit (a fraction of one car's meshes) fails it, and any leaked scene, which
// is megabytes, by far.
constexpr double kGrowthAllowanceMiB = 2;

// Bytes the program's allocator holds for live allocations.
std::size_t heapInUse() {
#ifdef SOAK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// One visit: the map, the config picked in its list, and the config's place in that list.
struct visit {
    std::string map;
    std::string config;
    std::size_t index;
    bool timed;  // has a start and a finish line
};

// Third-place time of a timed config, seconds: "33,37,47" gives 47.
int thirdPlaceSeconds(std::string_view placeTimes) { return std::stoi(std::string(placeTimes.substr(placeTimes.rfind(',') + 1))); }

// Configs the autopilot finishes within a minute, so that every timed visit reaches its finish
// panel and tries again; a map without one is visited on its other configs.
constexpr int kShortRun = 60;

// Every map once a round, each round with the next of its short timed configs, or of its others.
std::vector<visit> roundOf(int round) {
    std::vector<visit> out;
    for (const game::mapRow& m : game::locationCatalogue()) {
        std::vector<std::size_t> timed, other;
        for (std::size_t i = 0; i < m.configs.size(); ++i) {
            const std::string_view times = m.configs[i].placeTimes;
            if (times.empty()) other.push_back(i);
            else if (thirdPlaceSeconds(times) <= kShortRun) timed.push_back(i);
        }
        const std::vector<std::size_t>& pick = timed.empty() ? other : timed;
        const std::size_t i = pick[static_cast<std::size_t>(round) % pick.size()];
        out.push_back({std::string(m.name), std::string(m.configs[i].name), i, !timed.empty()});
    }
    return out;
}

class Soak : public ::testing::Test {
protected:
    void SetUp() override {
        game::resetAllStatics();
        engine::DataFolder::setPersistentRoot(dataDir_);
        engine_ = std::make_unique<engine::Engine>();
        // The log goes to a file, not to memory: a kept line would be growth the game does not have.
        log_ = std::tmpfile();
        ASSERT_NE(log_, nullptr);
        engine_->log().setCapture(false);
        engine_->log().setSink(log_);
        engine_->service<engine::LocalAdNetwork>().setMode(engine::AdNetworkMode::Normal);
        content::registerGame(*engine_);
        engine_->loadSceneNow(0);
    }
    void TearDown() override {
        engine_.reset();
        if (log_) std::fclose(log_);
        game::resetAllStatics();
        engine::DataFolder::setPersistentRoot({});
    }

    // Runs frames for `seconds` of unscaled game time, or until `done` holds; false when it did not.
    template <typename Done>
    bool runUntil(float seconds, Done done) {
        for (float t = 0; t < seconds; t += kFrame) {
            frame();
            if (done()) return true;
        }
        return false;
    }
    void run(float seconds) {
        runUntil(seconds, [] { return false; });
    }
    bool inScene(const std::string& name) const { return engine_->activeScene() && engine_->activeScene()->name() == name; }
    bool shown(const std::string& name) const { return engine_->find(name) != nullptr; }
    // Taps the active widget `name` as a finger would; false when it is not there or not interactable.
    bool tap(const std::string& name) {
        engine::GameObject* g = engine_->find(name);
        const bool ok = g && engine_->service<engine::EventSystem>().tap(*g);
        if (!ok) failures_.push_back("cannot tap '" + name + "' in " + (engine_->activeScene() ? engine_->activeScene()->name() : "?"));
        return ok;
    }
    void expectScene(const std::string& name, float within) {
        if (!runUntil(within, [&] { return inScene(name); })) failures_.push_back("'" + name + "' did not come up");
        run(1);  // the scene's first frames, and the loader's fade
    }

    // The player owns every map and config, so that every round can start any of them.
    void ownEverything() {
        game::core& g = *game::core::Instance();
        for (const game::mapRow& m : game::locationCatalogue()) g.purchased_maps.set(std::string(m.name), true);
        for (game::OrderedMap<bool>* owned : {&g.fuji_mount_purchased_configs, &g.ravik_city_purchased_configs,
                                               &g.velocity_hill_purchased_configs, &g.driftSchool_purchased_configs})
            for (const auto& [config, _] : *owned) owned->set(config, true);
    }

    // One visit from the garage and back, about two minutes of game time of which half is driving:
    // the garage's pages, the map and config, START, a drive, a pause, a restart, the drive to the
    // finish and a try again (on a timed config), a pause and the way back. A short config may
    // reach its finish before the pause or the restart comes; the visit then goes on from there.
    void play(const visit& v) {
        struct look {
            const char* page;
            float seconds;
        };
        for (const look& l : {look{"dealership_panel", 6}, look{"garage_panel", 6}, look{"settings_panel", 6}, look{"map_selection_panel", 0.5f}}) {
            tap(std::string("navigation_bar(") + l.page + ")");
            run(l.seconds);
        }
        tap("select_map(" + v.map + ")");
        run(0.5f);
        tap("config_bttn(" + v.map + "," + v.config + "," + std::to_string(v.index) + ")");
        run(0.5f);
        if (!tap("start_bttn")) return;
        expectScene(v.map, 30);
        if (!inScene(v.map)) return;
        auto running = [&] { return shown("pasueBttn"); };
        auto finished = [&] { return shown("finish_panel"); };
        run(3);  // the car settles on the road
        content::autopilotDriver::instance().engaged = true;
        drive(8, finished);
        if (running()) {
            tap("pasueBttn");
            run(10);
            tap("resume_bttn()");
            ++pauses_;
        }
        drive(4, finished);
        if (running()) {
            tap("pasueBttn");
            run(5);
            tap("restart_bttn()");
            ++restarts_;
        }
        if (v.timed) {
            ++timedRuns_;
            if (drive(kShortRun + 20, finished)) {
                ++finishes_;
                run(10);  // the player reads the results
                tap("try_again_bttn()");
                // A try again may first show an advert; the run comes back when it ends.
                if (!runUntil(40, running)) failures_.push_back("no run after try again on " + v.map);
            } else {
                unfinished_ += " " + v.map + " " + v.config + ";";
            }
        } else {
            drive(20, finished);
        }
        drive(3, finished);
        content::autopilotDriver::instance().engaged = false;
        if (running()) {
            tap("pasueBttn");
            run(5);
        }
        tap("back_to_garage_bttn()");  // on the pause panel or the finish panel, whichever is up
        expectScene("Garage", 30);
        // A garage advert may be up after the restarts; it ends on its own.
        run(3);
    }

    // Drives for `seconds`, or until `done` holds; counts the time as driven.
    template <typename Done>
    bool drive(float seconds, Done done) {
        const double start = clock_;
        const bool ok = runUntil(seconds, done);
        driven_ += clock_ - start;
        return ok;
    }

    void frame() {
        engine_->runFrame(kFrame);
        clock_ += kFrame;
        if (clock_ >= nextSample_) {
            minuteSamples_.push_back(heapInUse());
            nextSample_ += kSampleEvery;
        }
    }

    // Lines of the developer log that report a failed callback or handler.
    std::vector<std::string> loggedFailures() {
        std::vector<std::string> out;
        std::fflush(log_);
        std::rewind(log_);
        char line[4096];
        while (std::fgets(line, sizeof line, log_))
            if (std::string(line).find("Exception") != std::string::npos) out.emplace_back(line);
        return out;
    }

    testing_support::TempDir dataFolder_{"slipangle-soak"};  // the save folder of the run
    std::string dataDir_ = dataFolder_.path();
    std::unique_ptr<engine::Engine> engine_;
    std::FILE* log_ = nullptr;
    double clock_ = 0;                      // unscaled game time so far, seconds
    double nextSample_ = 0;                 // when the next per-minute sample is due, seconds
    std::vector<std::size_t> minuteSamples_;  // heap in use once a game minute, bytes
    std::vector<std::string> failures_;     // steps of the route that could not be taken
    int finishes_ = 0;                      // timed runs that reached the finish panel
    double driven_ = 0;                     // game time with the car driving, seconds
    int timedRuns_ = 0;                     // visits to a timed config
    std::string unfinished_;                // timed configs whose finish the autopilot missed
    int pauses_ = 0;                        // pauses resumed
    int restarts_ = 0;                      // runs restarted from the pause panel
};

double mib(std::size_t bytes) { return static_cast<double>(bytes) / kMiB; }

// The largest sample of `v` in [from, to), bytes.
std::size_t peak(const std::vector<std::size_t>& v, std::size_t from, std::size_t to) {
    return *std::max_element(v.begin() + static_cast<std::ptrdiff_t>(from), v.begin() + static_cast<std::ptrdiff_t>(to));
}

TEST_F(Soak, AnHourOfPlayLeavesTheHeapFlat) {
    const auto wallStart = std::chrono::steady_clock::now();
    expectScene("Garage", 30);
    ASSERT_TRUE(inScene("Garage")) << "the start-up did not reach the garage";
    ownEverything();

    std::vector<std::size_t> garageSamples;  // heap in use in the garage before each round, bytes
    int visits = 0;
    for (int round = 0; clock_ < kSoakSeconds; ++round) {
        garageSamples.push_back(heapInUse());
        for (const visit& v : roundOf(round)) {
            if (clock_ >= kSoakSeconds) break;
            play(v);
            ++visits;
        }
    }
    garageSamples.push_back(heapInUse());

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("soak: %.0f s of game time (%.0f s driving) in %.1f s of wall time; %d visits, %d pauses, %d restarts, "
                "%d timed runs, %d finishes\n", clock_, driven_, wall, visits, pauses_, restarts_, timedRuns_, finishes_);
    if (!unfinished_.empty()) std::printf("soak: timed runs not finished:%s\n", unfinished_.c_str());
    std::printf("soak: heap in use per game minute, MiB:");
    for (std::size_t s : minuteSamples_) std::printf(" %.1f", mib(s));
    std::printf("\nsoak: heap in use in the garage before each round, MiB:");
    for (std::size_t s : garageSamples) std::printf(" %.1f", mib(s));
    std::printf("\n");
    RecordProperty("wall_seconds", std::to_string(wall));

    for (const std::string& f : failures_) ADD_FAILURE() << f;
    for (const std::string& line : loggedFailures()) ADD_FAILURE() << "logged: " << line;
    // The autopilot reaches nearly every finish; a rare miss on a hard config is no fault of the game.
    EXPECT_GE(finishes_, timedRuns_ * 3 / 4) << "too few timed runs reached the finish; missed:" << unfinished_;
    EXPECT_GE(pauses_, visits / 2) << "too few runs were paused";
    EXPECT_GE(restarts_, visits / 2) << "too few runs were restarted";

    // Like with like: the garage after the first round against the garage at the end.
    ASSERT_GE(garageSamples.size(), 3u) << "too few rounds to judge";
    const std::size_t warm = garageSamples[1];
    EXPECT_LE(mib(garageSamples.back()), mib(warm) + kGrowthAllowanceMiB) << "the garage's heap grew from round to round";

    // Inside the locations: the peak of the last quarter of an hour against the peak of minutes
    // 5 to 20, a window that spans at least one whole round of the five maps.
    ASSERT_GE(minuteSamples_.size(), 40u);
    const std::size_t n = minuteSamples_.size();
    EXPECT_LE(mib(peak(minuteSamples_, n - 15, n)), mib(peak(minuteSamples_, 5, 20)) + kGrowthAllowanceMiB)
        << "the heap's peak grew over the hour";
}

}  // namespace
