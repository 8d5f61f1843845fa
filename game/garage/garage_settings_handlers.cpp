// The settings page: steering input, gearbox, graphics quality, tree density, frame rate, volume,
// tilt sensitivity and the three information tabs. Each choice is applied at once and recorded in
// the game state, which saves it at the next pause or quit. Controls come in pairs: a handler that
// reads its control, and a form taking the stored value that the page switch calls.
#include "engine/audio/audio.h"
#include "engine/platform/display.h"
#include "engine/platform/number_format.h"
#include "engine/render/screen.h"
#include "engine/vehicle/vehicle_global_settings.h"
#include "game/garage/garage_ui.h"
#include "game/garage/settings_rules.h"
#include "game/garage/widget_access.h"
#include "game/garage/settings_panel_core.h"
#include "game/state/core.h"

namespace game {

// Paints one option of a group. The caller runs it for every option, chosen or not, which is what
// clears the old highlight. `otherText` differs by group: light for the two-way choices, dim for
// quality and frame rate.
void garage_ui::colourOption(const imageRef& img, const labelRef& text, bool chosen, const color32& otherText) {
    img->color = toColor(chosen ? selected_bg_color : unselected_bg_color);
    text->color = toColor(chosen ? dark_text_color : otherText);
}

void garage_ui::changeSteerControlBttn(const std::string& choice) {
    if (choice != "buttons" && choice != "gyro") return;
    const bool buttons = choice == "buttons";
    // The two flags are kept as exact opposites, so they must be written together.
    core::isUiButtons = buttons;
    core::isGyro = !buttons;
    colourOption(steer_control_buttons_img, steer_control_buttons_text, buttons, light_text_color);
    colourOption(steer_control_gyro_img, steer_control_gyro_text, !buttons, light_text_color);
}

void garage_ui::changeGearboxBttn(const std::string& choice) {
    if (choice != "automatic" && choice != "manual") return;
    const bool automatic = choice == "automatic";
    // The vehicle code's global flag and the saved game state hold the same choice; writing one
    // alone would let them drift apart.
    engine::VehicleGlobalSettings::automaticGear = automatic;
    core::isAutomaticGear = automatic;
    colourOption(gearbox_automatic_img, gearbox_automatic_text, automatic, light_text_color);
    colourOption(gearbox_manual_img, gearbox_manual_text, !automatic, light_text_color);
}

void garage_ui::changeGraphicsQualityBttn(const std::string& level) {
    // Runs before the level is checked here, so an unrecognised name is still passed on and only
    // the repainting is skipped.
    settingsPanelCore->changeGraphicsQuality(level);
    const int number = qualityLevelNumber(level);
    if (number == 0) return;
    for (int j = 0; j < 4; ++j) {
        const auto i = static_cast<std::size_t>(j);
        // Level numbers start at 1 and list positions at 0, so level 3 highlights element 2.
        colourOption(elementOf(graphics_quality_imgs, i, "graphics_quality_imgs"),
                     elementOf(graphics_quality_texts, i, "graphics_quality_texts"), j + 1 == number, dim_text_color);
    }
}

// Reads the slider and stores the level. A position with no matching level changes neither caption
// nor state. Every level the lookup returns needs a caption, because the result is dereferenced
// unchecked.
void garage_ui::setTreesValue() {
    const auto level = treesLevelForSliderValue(treesValueSlider->value());
    if (!level) return;
    treesValueSlider_text->text = *captionOfTreesLevel(*level);
    core::treesValue = *level;
}

// The reverse direction: moves the slider to a stored level. It does not write core::treesValue
// itself, and an unknown level leaves the slider alone.
void garage_ui::setTreesValue(const std::string& level) {
    const auto value = sliderValueOfTreesLevel(level);
    if (!value) return;
    treesValueSlider_text->text = *captionOfTreesLevel(level);
    treesValueSlider->setValue(*value);
}

void garage_ui::setFpsRate(std::int32_t rate) {
    auto& eng = engine::Engine::current();
    // The 90 option is shown only when the display reports a refresh rate of exactly 90. This and
    // the vSync reset happen even if the rate is then rejected.
    frame_90_bttn_obj->setActive(eng.service<engine::Display>().currentResolution().refreshRate == 90);
    auto& app = eng.service<engine::Application>();
    app.vSyncCount = 0;
    // Other rates keep the previous target, stored value and highlights.
    if (rate != 30 && rate != 60 && rate != 90) return;
    app.targetFrameRate = rate;
    core::frameRate = rate;
    colourOption(frame_30_img, frame_30_text, rate == 30, dim_text_color);
    colourOption(frame_60_img, frame_60_text, rate == 60, dim_text_color);
    colourOption(frame_90_img, frame_90_text, rate == 90, dim_text_color);
}

void garage_ui::setGeneralVolume() {
    const float v = VolumeSlider->value();
    engine::Engine::current().service<engine::AudioListener>().setVolume(v);
    core::Instance()->generalVolume = v;
}

// Applies and stores the volume before moving the slider, so the page switch restores the sound
// level as well as the control.
void garage_ui::setGeneralVolume(float volume) {
    engine::Engine::current().service<engine::AudioListener>().setVolume(volume);
    core::Instance()->generalVolume = volume;
    VolumeSlider->setValue(volume);
}

void garage_ui::setGyroSensetive() {
    core::Instance()->gyroSensetive = gyroSensetiveSlider->value();
    gyroSensetiveSliderText->text = engine::formatNumber(gyroSensetiveSlider->value(), "0.00");
}

void garage_ui::setGyroSensetive(float sensitivity) {
    gyroSensetiveSlider->setValue(sensitivity);
    // The text is read back from the slider and not taken from the argument, so it shows what the
    // control really holds. The stored sensitivity is not written here.
    gyroSensetiveSliderText->text = engine::formatNumber(gyroSensetiveSlider->value(), "0.00");
}

void garage_ui::changeSettingsInfoPanel(const std::string& tab) {
    // Without this check an unknown tab name would hide all three panels, since none of the
    // comparisons below would hold.
    if (tab != "changeBaseSettings" && tab != "aboutTheProject" && tab != "howToPlay") return;
    changeBaseSettingsPanel->setActive(tab == "changeBaseSettings");
    aboutTheProjectPanel->setActive(tab == "aboutTheProject");
    howToPlayPanel->setActive(tab == "howToPlay");
}

}  // namespace game
