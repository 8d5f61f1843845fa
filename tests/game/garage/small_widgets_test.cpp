// The small widgets and the developer overlays: the mode switch, the toggle, the link button and
// the two frame-time overlays with their layout, smoothing, log lines and lifetimes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "engine/input/input.h"
#include "engine/platform/open_url.h"
#include "engine/render/graphics_device.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/rect_transform.h"
#include "game/garage/fps_counter.h"
#include "game/garage/render_test_overlay.h"
#include "game/garage/selected_button.h"
#include "game/garage/tested_scritp.h"
#include "game/garage/transfer_to_url.h"
#include "support/engine_fixture.h"
#include "support/recording_opener.h"
#include "support/ui_fixture.h"

namespace fs = std::filesystem;

namespace {

// Gives the widget tests two empty scenes, a captured log and a canvas on which widgets with
// images can be placed by pixel position. The base set-up has to run first because everything
// after it uses the engine, and the canvas is made once the first scene is loaded. The second
// scene exists so that the overlay tests can change scenes and see which component outlives the
// change. Tests that need time to pass step it with `frames()`, while the text and layout rules
// are checked without an engine.
struct WidgetsTest : testing_support::EngineTest {
    engine::GameObject* canvas = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        engine_->addScene({"first", [](engine::Scene&) {}});
        engine_->addScene({"second", [](engine::Scene&) {}});
        engine_->loadSceneNow(0);
        engine_->log().setCapture(true);
        canvas = engine_->createObject("Canvas");
        canvas->addComponent<engine::RectTransform>();
        canvas->addComponent<engine::Canvas>();
    }
    // A widget with an image covering (x, y, w, h) of the 1920 x 1080 canvas, from the bottom-left.
    engine::GameObject* widget(const std::string& name, float x, float y, float w, float h) {
        return uitest::placeWidget(canvas, name, x, y, w, h);
    }
};

TEST_F(WidgetsTest, ModeSwitchRecoloursOnlyTheFirstCaption) {
    auto* sw = engine_->createObject("mode")->addComponent<game::selected_button>();
    engine::Label* captions[2];
    for (int i = 0; i < 2; ++i) {
        captions[i] = widget("caption" + std::to_string(i), 0, 0, 10, 10)->addComponent<engine::Label>();
        // A colour unlike either result, alpha included, so that any write to a caption shows. The
        // first caption must end fully opaque in both modes, and the second must keep these exact
        // values.
        captions[i]->color = {0.3f, 0.4f, 0.5f, 0.6f};
        sw->drift_or_racing_mode_text[static_cast<std::size_t>(i)] = captions[i];
    }
    sw->racing_button_mode();
    EXPECT_EQ(captions[0]->color, (engine::Color{1, 1, 1, 1}));
    sw->drift_button_mode();
    EXPECT_EQ(captions[0]->color, (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(captions[1]->color, (engine::Color{0.3f, 0.4f, 0.5f, 0.6f}));
}

TEST_F(WidgetsTest, ToggleInvertsTheOwnFlagWhateverTheParent) {
    engine::GameObject* parent = engine_->createObject("parent");
    engine::GameObject* target = parent->addChild("target");
    auto* toggle = engine_->createObject("toggle")->addComponent<game::tested_scritp>();
    toggle->gb = target;
    // Separates the target's own flag from its effective visibility. If the toggle read the
    // latter, it would find the target hidden and switch it on, and the first check below would
    // fail.
    parent->setActive(false);  // hidden through its parent, but shown itself
    toggle->onOff();
    EXPECT_FALSE(target->activeSelf());
    toggle->onOff();
    EXPECT_TRUE(target->activeSelf());
    toggle->gb = nullptr;  // unbound: the handler fails (the engine guard logs it)
    EXPECT_THROW(toggle->onOff(), engine::MissingReferenceError);
}

using testing_support::RecordingOpener;

TEST_F(WidgetsTest, LinkOpensOnReleaseEvenAwayFromTheButton) {
    RecordingOpener opener;
    auto* link = widget("link", 100, 100, 200, 100)->addComponent<game::transferToURL>();
    link->url_link = "https://example.com/slipangle?a=1&b=2";
    auto& input = engine_->service<engine::Input>();
    engine_->service<engine::EventSystem>();
    // The press lands inside the link, which covers 100 to 300 across and 100 to 200 up. The later
    // move to (1500, 900) leaves it well outside, so the release counts for the widget that was
    // pressed, not the one under the finger.
    input.fingerDown(0, {150, 150});
    // Input is handed to widgets as frames run, so each step of the gesture gets a frame before
    // the next one.
    frames(1);
    EXPECT_FALSE(fs::exists(opener.out)) << "pointer down opens nothing";
    input.fingerMove(0, {1500, 900});
    frames(1);
    input.fingerUp(0);
    frames(2);
    // The opener's output is waited for rather than read at once. The address must arrive whole,
    // with its "?" and "&" intact, and the final line break comes from the recording.
    EXPECT_EQ(opener.wait(), "https://example.com/slipangle?a=1&b=2\n");
}

TEST_F(WidgetsTest, LinkWithAShellCommandIsRefusedAndNothingRuns) {
    RecordingOpener opener;
    auto* link = widget("link", 100, 100, 200, 100)->addComponent<game::transferToURL>();
    link->url_link = "https://example.com/$(touch /tmp/x);rm";
    // Calls the handler directly, so the refusal is tested without depending on input or hit
    // testing.
    link->onPointerUp({});
    // An opener that was started would need a moment to write its file, and checking at once could
    // pass merely by being early.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(opener.out));
}

TEST(OverlayText, FormatsMillisecondsAndFramesPerSecond) {
    struct Case { float dt; const char* text; };
    const Case cases[] = {
        {1.0f / 60, "16.7 ms (60 fps)"},
        {0.05f, "50.0 ms (20 fps)"},
        {1.0f / 144, "6.9 ms (144 fps)"},
    };
    // Milliseconds keep one decimal and frames per second none: 1/144 s is 6.94 ms, shown as "6.9
    // ms (144 fps)".
    for (const Case& c : cases) EXPECT_EQ(game::overlayText(c.dt), c.text) << c.dt;
}

TEST(OverlayLayout, FollowsTheScreenHeightWithWholeNumberDivisions) {
    game::OverlayLayout fps = game::fpsCounter::layout(1920, 1080);
    // The height is doubled before it is divided: 2160 / 100 is 21.6 and becomes 21. Dividing
    // first would give 10 and then 20, so the order of the two operations matters.
    EXPECT_EQ(fps.rect, (engine::Rect{5, 600, 1920, 21}));
    EXPECT_EQ(fps.style.fontSize, 30);
    EXPECT_EQ(fps.style.textColor, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(fps.style.alignment, engine::TextAlignment::UpperLeft);
    game::OverlayLayout render = game::render_test_overlay::layout(1920, 1080);
    EXPECT_EQ(render.rect, (engine::Rect{0, 0, 1920, 21}));
    // Larger than the other overlay's 30 at the same screen height; the two share the bar height
    // of 21 but not the font size.
    EXPECT_EQ(render.style.fontSize, 43);
    EXPECT_EQ(render.style.textColor, (engine::Color{0, 0, 0.5f, 1}));
    game::OverlayLayout small = game::fpsCounter::layout(1280, 720);
    EXPECT_EQ(small.rect.height, 14);   // 1440 / 100
    EXPECT_EQ(small.style.fontSize, 20); // 1440 / 70 = 20.57
}

TEST_F(WidgetsTest, FrameCounterSettlesAndSurvivesSceneLoads) {
    auto* counter = engine_->createObject("fps")->addComponent<game::fpsCounter>();
    // Fixes the height that the expected label rectangle is worked out from, the same 1080 as in
    // the layout test.
    engine_->service<engine::Screen>().setResolution(1920, 1080, false);
    frames(1);
    EXPECT_TRUE(engine_->log().contains("60")) << "the refresh rate is logged when it starts";
    // With the first frame this makes 200, enough for the smoothed time to come within 0.00001 s
    // of the real step.
    frames(199);
    EXPECT_NEAR(counter->smoothed_delta_time, 1.0f / 60, 1e-5f);
    const auto& labels = engine_->service<engine::ImmediateGui>().labels();
    ASSERT_EQ(labels.size(), 1u) << "one label per pass, the list starting empty each frame";
    EXPECT_EQ(labels[0].text, "16.7 ms (60 fps)");
    EXPECT_EQ(labels[0].rect, (engine::Rect{5, 600, 1920, 21}));

    // The reference turns empty if the component is destroyed, whereas the plain pointer would be
    // left dangling, so only the reference is used after the scene change.
    engine::Ref<game::fpsCounter> kept = counter;
    engine_->loadScene(1);
    frames(2);
    ASSERT_TRUE(kept) << "the counter is kept across the scene change";
    // Exactly one label means that the counter still draws in the new scene and was not doubled by
    // the load.
    EXPECT_EQ(engine_->service<engine::ImmediateGui>().labels().size(), 1u);
}

TEST_F(WidgetsTest, RenderOverlayLogsMemoryEveryFrameAndDiesWithItsScene) {
    // Set before the overlay's first frame, because the count below expects the figure in the log
    // from that frame on.
    engine_->service<engine::GraphicsDevice>().graphicsMemorySize = 2048;
    engine_->service<engine::Screen>().setResolution(1920, 1080, false);
    auto* overlay = engine_->createObject("render")->addComponent<game::render_test_overlay>();
    engine::Ref<game::render_test_overlay> ref = overlay;
    // Five frames give five log lines. Each frame keeps 0.9 of the remaining gap, so 0.59 of it is
    // left and the smoothed time is about 0.41 of 16.67 ms, or 6.8 ms.
    frames(5);
    EXPECT_EQ(engine_->log().count("2048"), 5);
    // The smoothing starts from 0: after one frame of 1/60 s it reads a tenth of it.
    EXPECT_NEAR(overlay->smoothed_delta_time, 1.0f / 60 * (1 - 0.9f * 0.9f * 0.9f * 0.9f * 0.9f), 1e-6f);
    const auto& labels = engine_->service<engine::ImmediateGui>().labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].style.fontSize, 43);
    engine_->loadScene(1);
    frames(1);
    EXPECT_FALSE(ref);
    // The label list is rebuilt each frame, so one more frame is run after the overlay is gone
    // before the list is expected to be empty.
    frames(1);
    EXPECT_TRUE(engine_->service<engine::ImmediateGui>().labels().empty()) << "no label once it is gone";
}

}  // namespace
