// The windowed frame loop: real frame times held to the game's target frame rate while vertical
// sync is off, the run ending after its seconds or at the script's quit, the screenshot option,
// and full screen and resizing of the window.
#include <chrono>
#include <filesystem>

#include <unistd.h>

#include "engine/render/screen.h"
#include "support/temp_dir.h"
#include "support/window_fixture.h"
#include "test_scene.h"

using namespace engine;

namespace wintest {

namespace {

// The counts are static because the component is created inside the scene builder, so the test
// bodies hold no pointer to it and read the totals after the run.
struct Counter : Component {
    static int frames;
    static float longest;
    int rate = 30;
    void awake() override {
        auto& app = Engine::current().service<Application>();
        app.vSyncCount = 0;
        app.targetFrameRate = rate;
    }
    void update() override {
        ++frames;
        longest = std::max(longest, Engine::current().unscaledDeltaTime);
    }
};
int Counter::frames = 0;
float Counter::longest = 0;

struct LoopTest : ::testing::Test {
    Engine eng;
    void SetUp() override {
        // GTEST_SKIP returns from SetUp at once and GoogleTest then leaves out the test body, so
        // no window is asked for without a display.
        if (!displayAvailable()) GTEST_SKIP() << "no display";
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        eng.log().setSink(nullptr);
        // The statics outlive each test in the same process, so they start again from zero here.
        Counter::frames = 0;
        Counter::longest = 0;
        eng.addScene({"loop", [](Scene& s) {
                          addCamera(s, {0, 1, -5}, {0, 0, 0});
                          addMesh(s, "box", boxMesh({1, 1, 1}), plainMaterial({0.9f, 0.2f, 0.2f, 1}), {0, 0, 0});
                          s.createRoot("counter")->addComponent<Counter>();
                      }});
    }
    WindowOptions options(float seconds) {
        WindowOptions o;
        o.run.seconds = seconds;
        o.window.width = 320;
        o.window.height = 180;
        o.window.sound = false;
        return o;
    }
};

}  // namespace

TEST_F(LoopTest, TargetFrameRateHoldsWithVerticalSyncOff) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(runWindowed(eng, options(1.5f), nullptr), 0);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // 30 x 1.5 = 45, and the margin of 9 accepts 36 to 54 frames; a loop running at 60 a second
    // would give about 90 and fail.
    EXPECT_NEAR(Counter::frames, 45, 9) << "30 frames a second for 1.5 s";
    // A loop that stepped its clock without waiting would reach 1.5 s of game time sooner than
    // this.
    EXPECT_GT(wall, 1.4) << "the game's time is real time";
    EXPECT_LT(Counter::longest, 0.2f);
}

TEST_F(LoopTest, ScriptQuitEndsTheRunAndTheScreenshotOptionSavesAPicture) {
    const testing_support::TempDir tmp("slipangle-loop");
    const std::filesystem::path path = tmp / "loop.png";
    ScriptRunner script;
    script.addCommand("quit", [&script](const std::string&) { script.requestQuit(); });
    script.load("wait 1\nquit\n");
    WindowOptions o = options(-1);  // no time limit: the script ends it
    o.screenshotPath = path.string();
    // Early enough to come before the quit at about one second.
    o.screenshotAt = 0.3f;
    EXPECT_EQ(runWindowed(eng, o, &script), 0);
    EXPECT_GT(Counter::frames, 5);
    EXPECT_LT(Counter::frames, 60) << "the quit came after about a second";
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_GT(std::filesystem::file_size(path), 500u);
}

TEST_F(LoopTest, AnUnwritableScreenshotFailsTheRun) {
    WindowOptions o = options(0.5f);
    o.screenshotPath = "/nonexistent-folder/shot.png";
    // Well inside the half second, so the save is tried before the time limit ends the run.
    o.screenshotAt = 0.1f;
    EXPECT_EQ(runWindowed(eng, o, nullptr), 5);
}

struct WindowSizeTest : WindowTest {};

TEST_F(WindowSizeTest, ResizesAndTogglesFullScreenWithF11) {
    loadScene([](Scene& s) { addCamera(s, {0, 1, -5}, {0, 0, 0}); });
    frames(1);
    window_->resize(480, 270);
    frames(2);
    int w = 0, h = 0;
    window_->lastPicture(w, h);
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 270);
    EXPECT_FALSE(window_->fullScreen());
    pushKey(SDLK_F11, true);
    // The release must not toggle again, or the window would be back to its old size below.
    pushKey(SDLK_F11, false);
    frames(3);
    EXPECT_TRUE(window_->fullScreen());
    window_->lastPicture(w, h);
    // Ties the test to a display 1280 pixels wide.
    EXPECT_EQ(w, 1280) << "the whole display";
    // No release follows: the press alone has to leave full screen.
    pushKey(SDLK_F11, true);
    frames(3);
    EXPECT_FALSE(window_->fullScreen());
}

}  // namespace wintest
