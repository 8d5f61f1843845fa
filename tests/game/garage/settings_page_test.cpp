// The settings page: every option recorded in the game state and applied to the engine.
#include "engine/audio/audio.h"
#include "engine/platform/display.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "engine/ui/option_selector.h"
#include "engine/vehicle/vehicle_global_settings.h"
#include "support/game/garage_fixture.h"

namespace {

using testing_support::GarageTest;

// Drives the settings page through its named buttons, sliders and selector, then checks the
// record, the engine service behind it and the look of the widgets. Every test calls `open()`
// first, and anything the page should find on opening, such as a stored frame rate, has to be set
// before that call. Part of the record is static in `game::core` and part belongs to the instance
// behind `state()`, so the checks read from both.
class SettingsPageTest : public GarageTest {
protected:
    // The display is reported before the garage opens, because the page's 90 frames option depends
    // on the refresh rate it finds. The fixed 1920 x 1080 is also the base of the resolution
    // expected after a percent change.
    void open(int refreshRate = 60) {
        eng().service<engine::Display>().report(1920, 1080, refreshRate);
        openGarage();
        tap("navigation_bar(settings_panel)");
    }
    engine::Color imageColour(const std::string& name) { return object(name).getComponent<engine::Image>()->color; }
    engine::Slider& slider(const std::string& name) { return *object(name).getComponent<engine::Slider>(); }
    // The two highlight colours share their alpha and differ only in white against black, so a
    // comparison tells the selected option from the rest.
    const engine::Color chosen = game::toColor({255, 255, 255, 160});
    const engine::Color other = game::toColor({0, 0, 0, 160});
};

TEST_F(SettingsPageTest, OpensOnTheStoredSettings) {
    open();
    EXPECT_TRUE(shown("changeBaseSettingsPanel"));
    EXPECT_FALSE(shown("howToPlayPanel"));
    EXPECT_EQ(imageColour("steer_control_buttons_img"), chosen);
    EXPECT_EQ(imageColour("gearbox_automatic_img"), chosen);
    EXPECT_EQ(imageColour("graphics_quality_imgs[2]"), chosen);  // "high"
    EXPECT_EQ(text("treesValueSlider_text"), "MEDIUM");
    EXPECT_FLOAT_EQ(slider("treesValueSlider").value(), 0.5f);
    EXPECT_EQ(imageColour("frame_60_img"), chosen);
    EXPECT_EQ(object("screenPercentResSelector").getComponent<engine::OptionSelector>()->index(), 5);  // 80 percent
    EXPECT_EQ(text("gyroSensetiveSliderText"), "1.35");
    EXPECT_FALSE(shown("frame_90_bttn_obj"));  // a 60 Hz display
}

// One page stays open for the whole test, so each step starts from what the earlier ones left.
TEST_F(SettingsPageTest, EveryChoiceIsRecordedAndApplied) {
    open();
    tap("changeSteerControlBttn(gyro)");
    EXPECT_TRUE(game::core::isGyro);
    EXPECT_FALSE(game::core::isUiButtons);
    EXPECT_EQ(imageColour("steer_control_gyro_img"), chosen);
    EXPECT_EQ(imageColour("steer_control_buttons_img"), other);
    tap("changeGearboxBttn(manual)");
    EXPECT_FALSE(game::core::isAutomaticGear);
    EXPECT_FALSE(engine::VehicleGlobalSettings::automaticGear);
    tap("changeGraphicsQualityBttn(low)");
    EXPECT_EQ(game::core::graphicsQualityLevel, "low");
    EXPECT_EQ(eng().service<engine::QualitySettings>().qualityLevel(), 1);
    EXPECT_EQ(imageColour("graphics_quality_imgs[0]"), chosen);
    // Quality opened on "high", so this also proves that the old choice loses its highlight when a
    // new one gains it.
    EXPECT_EQ(imageColour("graphics_quality_imgs[2]"), other);
    tap("setFpsRate(30)");
    EXPECT_EQ(game::core::frameRate, 30);
    EXPECT_EQ(eng().service<engine::Application>().targetFrameRate, 30);
    EXPECT_EQ(eng().service<engine::Application>().vSyncCount, 0);
    // The selector opens on 80 percent, so one step forward is 90. The display is narrower than
    // 2800, so no further lowering applies and the width is 1920 x 90 / 100 = 1728.
    object("screenPercentResSelector.next()").getComponent<engine::Button>()->click();
    EXPECT_EQ(state().screenPercentRes, 90);
    EXPECT_EQ(eng().service<engine::Screen>().width(), 1728);
    auto& events = eng().service<engine::EventSystem>();
    // Sent through the event system so that the slider's bound handler runs, which here both
    // records the volume and applies it.
    events.setSliderValue(slider("VolumeSlider"), 0.25f);
    EXPECT_FLOAT_EQ(state().generalVolume, 0.25f);
    EXPECT_FLOAT_EQ(eng().service<engine::AudioListener>().volume(), 0.25f);
    events.setSliderValue(slider("gyroSensetiveSlider"), 1.0f);
    EXPECT_FLOAT_EQ(state().gyroSensetive, 1.0f);
    EXPECT_EQ(text("gyroSensetiveSliderText"), "1.00");
    tap("changeSettingsInfoPanel(howToPlay)");
    EXPECT_TRUE(shown("howToPlayPanel"));
    EXPECT_FALSE(shown("changeBaseSettingsPanel"));
}

// 0.25 still belongs to the lowest band and 0.26 is already medium. The cases fix no exact border
// above that, only that 0.75 is high and 1.0 is ultra.
TEST_F(SettingsPageTest, TreeSliderBands) {
    open();
    auto& events = eng().service<engine::EventSystem>();
    const std::pair<float, const char*> cases[] = {{0.25f, "low"}, {0.26f, "medium"}, {0.75f, "high"}, {1.0f, "ultra"}};
    for (auto [v, level] : cases) {
        events.setSliderValue(slider("treesValueSlider"), v);
        EXPECT_EQ(game::core::treesValue, level) << v;
    }
    EXPECT_EQ(text("treesValueSlider_text"), "ULTRA");
    // The slider stands at 1.0 from the last case, so both checks below need a real move back to
    // the middle.
    ui().setTreesValue(std::string("medium"));
    EXPECT_FLOAT_EQ(slider("treesValueSlider").value(), 0.5f);
    EXPECT_EQ(game::core::treesValue, "medium");  // recorded through the slider's own binding
}

TEST_F(SettingsPageTest, NinetyOptionOnlyOnANinetyHertzDisplay) {
    open(90);
    EXPECT_TRUE(shown("frame_90_bttn_obj"));
    tap("setFpsRate(90)");
    EXPECT_EQ(game::core::frameRate, 90);
}

TEST_F(SettingsPageTest, StoredNinetyOnASixtyHertzDisplayIsAppliedHidden) {
    // Stored before the page opens, since opening is what applies it and colours its button.
    game::core::frameRate = 90;
    // At 120 Hz the option is hidden as it is at 60, so a faster display does not bring it back.
    open(120);
    EXPECT_FALSE(shown("frame_90_bttn_obj"));
    EXPECT_EQ(eng().service<engine::Application>().targetFrameRate, 90);
    EXPECT_EQ(imageColour("frame_90_img"), chosen);
    // A rate the page does not offer is ignored here, leaving record and engine at 90. The
    // applier's own `setFrameRate` takes 45, so this filter belongs to the page.
    ui().setFpsRate(45);
    EXPECT_EQ(game::core::frameRate, 90);
    EXPECT_EQ(eng().service<engine::Application>().targetFrameRate, 90);
}

}  // namespace
