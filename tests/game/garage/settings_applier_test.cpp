// The settings applier's rules: which quality level reaches the engine and when, the frame rate
// with vertical sync off, the render resolution rule, the selector index and the volume.
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "game/garage/settings_panel_core.h"
#include "support/game/state_fixture.h"

namespace state_test {
namespace {

using game::core;
using game::settings_panel_core;

// Runs the settings applier directly, without the settings page, and compares what it leaves in
// the engine services with what it leaves in the game state. The resolution rule is a plain
// function tested from a table, while the other tests go through static calls or a component added
// to a fresh object. Recorded values live partly in static fields of `core` and partly in the
// instance returned by `wake()`, so a test sets the fields it depends on before it acts. Where a
// repeated or refused change matters, the engine's call counters are compared before and after,
// because the final value alone would not show it.
struct ResolutionCase {
    int width, height, percent;
    int expectWidth, expectHeight;
};

// Both sides are scaled by the same percent, but the width alone decides whether a display is
// wide. At 1921 x 1081 and 50 percent the products are 96050 and 54050, which give 960 and 540
// after division by 100.
TEST(RenderResolutionRule, NinetyPercentOnlyForWideDisplaysAtFullPercent) {
    const ResolutionCase cases[] = {
        {3040, 1440, 100, 2736, 1296},  // wide display at 100: 90 %
        {2340, 1080, 70, 1638, 756},
        {2800, 1000, 100, 2520, 900},   // exactly 2800 counts as wide
        {2800, 1000, 99, 2772, 990},    // only exactly 100 is lowered
        {2799, 1000, 100, 2799, 1000},
        {1921, 1081, 50, 960, 540},     // products divided dropping the remainder
    };
    for (const auto& c : cases) {
        auto r = game::renderResolutionFor(c.width, c.height, c.percent);
        EXPECT_EQ(r, (game::renderResolution{c.expectWidth, c.expectHeight}))
            << c.width << " x " << c.height << " at " << c.percent;
    }
}

using SettingsApplierTest = StateTest;

TEST_F(SettingsApplierTest, ResolutionFromCoreUsesTheDisplayRecordedAtWake) {
    core::currentResolution = {3040, 1440, 60};
    // The live display now disagrees with the recorded one. Reading it here would give 1280 x 720,
    // whereas the recorded 3040 x 1440 is wide and gives 90 percent of each side, 2736 x 1296.
    eng().service<engine::Screen>().setDisplayMode({1280, 720, 60});  // changed since the wake
    settings_panel_core::setScreenResolutionFromCore(100);
    auto& screen = eng().service<engine::Screen>();
    EXPECT_EQ(screen.width(), 2736);
    EXPECT_EQ(screen.height(), 1296);
    EXPECT_TRUE(screen.fullScreen());
}

TEST_F(SettingsApplierTest, ChoosingTheRecordedPercentDoesNotSetTheResolutionAgain) {
    core& state = wake();
    auto& screen = eng().service<engine::Screen>();
    settings_panel_core* applier = eng().createObject("settings")->addComponent<settings_panel_core>();
    // The baseline is read after the component is added, so a resolution set during the wake or
    // the adding is not counted.
    const int calls = screen.setResolutionCalls();

    applier->setScreenResolution(80);  // recorded at the first start
    EXPECT_EQ(screen.setResolutionCalls(), calls);

    // A percent that differs from the recorded one sets the resolution once and is recorded: half
    // of 1920 x 1080 is 960 x 540.
    applier->setScreenResolution(50);
    EXPECT_EQ(screen.setResolutionCalls(), calls + 1);
    EXPECT_EQ(state.screenPercentRes, 50);
    EXPECT_EQ(screen.width(), 960);
    EXPECT_EQ(screen.height(), 540);
}

struct QualityCase {
    const char* recorded;
    const char* chosen;
    bool classWide;      // setGraphicsQuality (start-up) rather than changeGraphicsQuality (page)
    int expectCalls;     // engine level switches
    int expectLevel;     // engine level afterwards (starts at 2)
};

// The cases place low, medium, high and ultra at engine levels 1 to 4. The start-up case from low
// to medium ends on 2, where it began, so only the call count proves that the level was applied.
TEST_F(SettingsApplierTest, QualityLevelReachesTheEngineByTheRules) {
    const QualityCase cases[] = {
        {"high", "high", false, 0, 2},   // the recorded level again: nothing
        {"high", "ultra", false, 1, 4},
        {"medium", "low", false, 1, 1},
        {"high", "bogus", false, 0, 2},  // unknown: recorded, not applied
        {"high", "high", true, 1, 3},    // start-up applies regardless
        {"low", "medium", true, 1, 2},
        {"high", "bogus", true, 0, 2},
    };
    loadEmptyScene();
    settings_panel_core* applier = eng().createObject("settings")->addComponent<settings_panel_core>();
    auto& quality = eng().service<engine::QualitySettings>();
    for (const auto& c : cases) {
        quality.setQualityLevel(2);
        // Taken after the reset to level 2, which goes through the same setter and must not be
        // counted as the applier's switch.
        const int calls = quality.setQualityLevelCalls();
        // Written straight into the static field, so the recorded level changes without anything
        // being applied to the engine.
        core::graphicsQualityLevel = c.recorded;
        if (c.classWide)
            settings_panel_core::setGraphicsQuality(c.chosen);
        else
            applier->changeGraphicsQuality(c.chosen);
        SCOPED_TRACE(std::string(c.recorded) + " -> " + c.chosen + (c.classWide ? " (start-up)" : ""));
        EXPECT_EQ(quality.setQualityLevelCalls() - calls, c.expectCalls);
        EXPECT_EQ(quality.qualityLevel(), c.expectLevel);
        EXPECT_EQ(core::graphicsQualityLevel, c.chosen);
        // Without a switch by the applier, the flag would still describe an earlier call, such as
        // the reset above, and say nothing about this case.
        if (c.expectCalls) {
            EXPECT_TRUE(quality.lastApplyExpensiveChanges());
        }
    }
}

TEST_F(SettingsApplierTest, FrameRateSwitchesVSyncOffAndIsRecorded) {
    auto& app = eng().service<engine::Application>();
    for (int rate : {30, 60, 45, 1000}) {  // any rate, also one the page does not offer
        // Set back on every pass; otherwise the first rate would leave it at 0 and the later
        // passes would prove nothing.
        app.vSyncCount = 1;
        settings_panel_core::setFrameRate(rate);
        EXPECT_EQ(app.vSyncCount, 0);
        EXPECT_EQ(app.targetFrameRate, rate);
        EXPECT_EQ(core::frameRate, rate);
    }
}

TEST_F(SettingsApplierTest, VolumeIsSetWithoutRecording) {
    core& state = wake();
    settings_panel_core::setVolume(0.3f);
    EXPECT_EQ(eng().service<engine::AudioListener>().volume(), 0.3f);
    // The record keeps its 1.0 although the listener now plays at 0.3, so a caller that wants the
    // volume remembered has to store it itself.
    EXPECT_EQ(state.generalVolume, 1.0f);
}

TEST_F(SettingsApplierTest, SelectorIndexFollowsThePercent) {
    loadEmptyScene();
    engine::GameObject* object = eng().createObject("settings");
    auto* selector = object->addComponent<engine::OptionSelector>();
    selector->options = {"30", "40", "50", "60", "70", "80", "90", "100"};
    int raised = 0;
    selector->onValueChanged.addListener([&](int) { ++raised; });
    auto* applier = object->addComponent<settings_panel_core>();
    applier->screenPercentResSelector = selector;
    // 85 is not among the options and lands on 5, the index of "80". The pass before it left the
    // selector on 7, so the 5 cannot be a leftover.
    for (auto [percent, index] : {std::pair{30, 0}, {80, 5}, {100, 7}, {85, 5}}) {
        applier->setScreenResSliderIndex(percent);
        EXPECT_EQ(selector->index(), index) << percent;
    }
    // The index is set silently. A raised event would look like a choice by the player to whatever
    // listens to the selector.
    EXPECT_EQ(raised, 0);
}

TEST_F(SettingsApplierTest, ScreenResolutionLineIsDisplayThenAspect) {
    loadEmptyScene();
    auto& screen = eng().service<engine::Screen>();
    screen.setDisplayMode({1920, 1080, 60});
    // Deliberately another shape than the display: 1600 / 800 gives the 2 that ends the logged
    // line, while 1920 / 1080 would give about 1.78. The line has no separator between "Hz" and
    // the aspect.
    screen.setResolution(1600, 800, true);
    engine::GameObject* cam = eng().createObject("Main Camera");
    cam->tag = "MainCamera";
    cam->addComponent<engine::Camera>();
    auto* applier = eng().createObject("settings")->addComponent<settings_panel_core>();
    applier->getScreenResolution();
    EXPECT_TRUE(logged("1920 x 1080 @ 60Hz2"));
}

}  // namespace
}  // namespace state_test
