// The garage scene as built: every field of the garage screen, the workshop and the settings
// applier holds a widget named after it, buttons no field holds are named after their handler, and
// the lists and overlays follow the game state's tables in order.
#include <gtest/gtest.h>

#include "support/game/garage_fixture.h"
#include "engine/ui/option_selector.h"
#include "game/car_setup/paint_and_wheels.h"
#include "game/car_setup/tuning_core.h"
#include "game/garage/camera_rotation.h"
#include "game/garage/settings_panel_core.h"
#include "game/state/catalogue.h"

namespace {

using game::garage_ui;
using testing_support::GarageTest;

class GarageSceneTest : public GarageTest {
protected:
    template <typename T>
    void expectNamed(const engine::Ref<T>& ref, const std::string& name) {
        ASSERT_TRUE(ref) << name << " is not bound";
        const engine::GameObject* g = nullptr;
        if constexpr (std::is_same_v<T, engine::GameObject>) g = ref.get(); else g = &ref->gameObject();
        EXPECT_EQ(g->name, name);
        EXPECT_EQ(&object(name), g) << "another object is named " << name;
    }
};

TEST_F(GarageSceneTest, EveryScreenFieldIsBoundToItsNamedWidget) {
    openGarage();
    garage_ui& u = ui();
    const std::pair<const engine::Ref<engine::GameObject>*, const char*> objects[] = {
        {&u.settings_panel, "settings_panel"}, {&u.dealership_panel, "dealership_panel"}, {&u.garage_panel, "garage_panel"},
        {&u.location_selection_panel, "location_selection_panel"}, {&u.car_specifications, "car_specifications"},
        {&u.drift_button, "drift_button"}, {&u.racing_button, "racing_button"}, {&u.stock_button, "stock_button"},
        {&u.stage_1_button, "stage_1_button"}, {&u.stage_2_button, "stage_2_button"}, {&u.stage_3_button, "stage_3_button"},
        {&u.buy_button, "buy_button"}, {&u.select_car_garage_bttn, "select_car_garage_bttn"}, {&u.testDriveForAdBttn, "testDriveForAdBttn"},
        {&u.maps_panel, "maps_panel"}, {&u.select_location_label, "select_location_label"},
        {&u.locations_panel_car_mode_label, "locations_panel_car_mode_label"}, {&u.select_config_label, "select_config_label"},
        {&u.start_bttn, "start_bttn"}, {&u.back_bttn, "back_bttn"}, {&u.configs_panel, "configs_panel"},
        {&u.fuji_mount_configs_panel, "fuji_mount_configs_panel"}, {&u.training_base_configs_panel, "training_base_configs_panel"},
        {&u.ravik_city_configs_panel, "ravik_city_configs_panel"}, {&u.velocity_hill_configs_panel, "velocity_hill_configs_panel"},
        {&u.driftSchool_configs_panel, "driftSchool_configs_panel"}, {&u.selected_map_and_config_label, "selected_map_and_config_label"},
        {&u.buy_maps_or_configs_pannel, "buy_maps_or_configs_pannel"}, {&u.changeBaseSettingsPanel, "changeBaseSettingsPanel"},
        {&u.aboutTheProjectPanel, "aboutTheProjectPanel"}, {&u.howToPlayPanel, "howToPlayPanel"}, {&u.frame_90_bttn_obj, "frame_90_bttn_obj"}};
    for (auto [ref, name] : objects) expectNamed(*ref, name);
    const std::pair<const engine::Ref<engine::Label>*, const char*> labels[] = {
        {&u.car_name_text, "car_name_text"}, {&u.horse_power_text, "horse_power_text"}, {&u.torque_text, "torque_text"},
        {&u.weight_text, "weight_text"}, {&u.wheel_drive_text, "wheel_drive_text"}, {&u.price_tag_text, "price_tag_text"},
        {&u.drift_button_text, "drift_button_text"}, {&u.racing_button_text, "racing_button_text"}, {&u.stock_button_text, "stock_button_text"},
        {&u.stage_1_button_text, "stage_1_button_text"}, {&u.stage_2_button_text, "stage_2_button_text"},
        {&u.stage_3_button_text, "stage_3_button_text"}, {&u.buy_button_text, "buy_button_text"},
        {&u.select_car_garage_bttn_text, "select_car_garage_bttn_text"}, {&u.wallet_text, "wallet_text"},
        {&u.locations_panel_car_name, "locations_panel_car_name"}, {&u.locations_panel_car_stage, "locations_panel_car_stage"},
        {&u.locations_panel_car_mode, "locations_panel_car_mode"}, {&u.selected_map_and_config_label_text, "selected_map_and_config_label_text"},
        {&u.buy_panel_item_name_text, "buy_panel_item_name_text"}, {&u.buy_panel_cost_text, "buy_panel_cost_text"},
        {&u.treesValueSlider_text, "treesValueSlider_text"}, {&u.gyroSensetiveSliderText, "gyroSensetiveSliderText"},
        {&u.steer_control_buttons_text, "steer_control_buttons_text"}, {&u.steer_control_gyro_text, "steer_control_gyro_text"},
        {&u.gearbox_automatic_text, "gearbox_automatic_text"}, {&u.gearbox_manual_text, "gearbox_manual_text"},
        {&u.frame_30_text, "frame_30_text"}, {&u.frame_60_text, "frame_60_text"}, {&u.frame_90_text, "frame_90_text"}};
    for (auto [ref, name] : labels) expectNamed(*ref, name);
    const std::pair<const engine::Ref<engine::Image>*, const char*> images[] = {
        {&u.steer_control_buttons_img, "steer_control_buttons_img"}, {&u.steer_control_gyro_img, "steer_control_gyro_img"},
        {&u.gearbox_automatic_img, "gearbox_automatic_img"}, {&u.gearbox_manual_img, "gearbox_manual_img"},
        {&u.frame_30_img, "frame_30_img"}, {&u.frame_60_img, "frame_60_img"}, {&u.frame_90_img, "frame_90_img"}};
    for (auto [ref, name] : images) expectNamed(*ref, name);
    expectNamed(u.VolumeSlider, "VolumeSlider");
    expectNamed(u.treesValueSlider, "treesValueSlider");
    expectNamed(u.gyroSensetiveSlider, "gyroSensetiveSlider");
    expectNamed(u.buy_panel_yes_button, "buy_panel_yes_button");
    expectNamed(u.buy_panel_no_button, "buy_panel_no_button");
    ASSERT_TRUE(u.settingsPanelCore);
    expectNamed(u.settingsPanelCore->screenPercentResSelector, "screenPercentResSelector");
    ASSERT_EQ(u.graphics_quality_imgs.size(), 4u);
    ASSERT_EQ(u.graphics_quality_texts.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        expectNamed(u.graphics_quality_imgs[i], "graphics_quality_imgs[" + std::to_string(i) + "]");
        expectNamed(u.graphics_quality_texts[i], "graphics_quality_texts[" + std::to_string(i) + "]");
    }
}

TEST_F(GarageSceneTest, ListsFollowTheTablesInOrder) {
    openGarage();
    garage_ui& u = ui();
    ASSERT_EQ(u.maps_cost_panels.size(), state().purchased_maps.size());
    for (std::size_t i = 0; i < u.maps_cost_panels.size(); ++i) {
        expectNamed(u.maps_cost_panels[i], "maps_cost_panels[" + std::to_string(i) + "]");
        EXPECT_TRUE(eng().findIncludingInactive("select_map(" + state().purchased_maps.keyAt(i) + ")"));
    }
    struct list { const char* map; const char* prefix; const game::OrderedMap<bool>& owned; const std::vector<garage_ui::objectRef>& overlays;
                  const std::vector<garage_ui::imageRef>& bgs; const std::vector<garage_ui::labelRef>& texts; };
    const list lists[] = {
        {"FUJI MOUNT", "fuji_mount", state().fuji_mount_purchased_configs, u.fuji_mount_cost_panels, u.fuji_mount_configs_names_bg, u.fuji_mount_configs_texts},
        {"RAVIK CITY", "ravik_city", state().ravik_city_purchased_configs, u.ravik_city_cost_panels, u.ravik_city_configs_names_bg, u.ravik_city_configs_texts},
        {"VELOCITY HILL", "velocity_hill", state().velocity_hill_purchased_configs, u.velocity_hill_cost_panels, u.velocity_hill_configs_names_bg,
         u.velocity_hill_configs_texts},
        {"DRIFT SCHOOL", "driftSchool", state().driftSchool_purchased_configs, u.driftSchool_cost_panels, u.driftSchool_configs_names_bg,
         u.driftSchool_configs_texts}};
    for (const list& l : lists) {
        ASSERT_EQ(l.overlays.size(), l.owned.size()) << l.map;
        ASSERT_EQ(l.bgs.size(), l.owned.size()) << l.map;
        ASSERT_EQ(l.texts.size(), l.owned.size()) << l.map;
        for (std::size_t i = 0; i < l.owned.size(); ++i) {
            const std::string entry = "config_bttn(" + std::string(l.map) + "," + l.owned.keyAt(i) + "," + std::to_string(i) + ")";
            ASSERT_TRUE(eng().findIncludingInactive(entry)) << entry;
            expectNamed(l.overlays[i], std::string(l.prefix) + "_cost_panels[" + std::to_string(i) + "]");
        }
    }
    EXPECT_TRUE(eng().findIncludingInactive("config_bttn(TRAINING BASE,freeRide,0)"));
    EXPECT_TRUE(eng().findIncludingInactive("config_bttn(FUJI MOUNT,config_3_rev,6)"));
    EXPECT_EQ(object("fuji_mount_configs_texts[6]").getComponent<engine::Label>()->text, "CONFIG 3 REV");
    EXPECT_EQ(object("fuji_mount_cost_text[6]").getComponent<engine::Label>()->text, "Cr. 8,600");
    EXPECT_EQ(object("driftSchool_configs_texts[1]").getComponent<engine::Label>()->text, "TICKET 1");
}

TEST_F(GarageSceneTest, HandlerNamedButtonsCardsSwatchesAndWheels) {
    openGarage();
    for (const auto& car : game::carCatalogue())
        EXPECT_TRUE(eng().findIncludingInactive("select_car(" + std::string(car.key) + ")")) << car.key;
    for (const char* b : {"navigation_bar(map_selection_panel)", "navigation_bar(garage_panel)", "navigation_bar(dealership_panel)",
                          "navigation_bar(settings_panel)", "navigation_bar(ShopPanel)", "savePreset()", "resetToDefParam()",
                          "suspensionsSettingsPanel_setActive()", "carPaintPanel_setActive()", "changeSteerControlBttn(gyro)",
                          "changeGearboxBttn(automatic)", "changeGraphicsQualityBttn(ultra)", "setFpsRate(90)",
                          "changeSettingsInfoPanel(aboutTheProject)"})
        EXPECT_TRUE(eng().findIncludingInactive(b)) << b;
    const auto paints = eng().resources().loadAll<game::carPaintCore>("carPaintSettings");
    ASSERT_FALSE(paints.empty());
    for (const auto* p : paints) {
        engine::GameObject& swatch = object("paint_" + p->colorName);
        ASSERT_TRUE(swatch.getComponent<game::setNewColorBttn>());
        EXPECT_EQ(swatch.getComponent<game::setNewColorBttn>()->newColorSettings, p);
    }
    const auto wheels = eng().resources().loadAll<game::wheelSetup>("wheelsToSet");
    ASSERT_FALSE(wheels.empty());
    for (const auto* w : wheels) EXPECT_EQ(object("wheels_" + w->wheelName).getComponent<game::fitOnNewWheels>()->wheelType, w);
}

TEST_F(GarageSceneTest, WorkshopFieldsAndTheStand) {
    openGarage();
    auto* w = object("garage_panel").getComponent<game::tuningCore>();
    ASSERT_TRUE(w);
    const std::pair<const engine::Ref<engine::Slider>*, const char*> sliders[] = {
        {&w->frontTrackWidth, "frontTrackWidth"}, {&w->rearTrackWidth, "rearTrackWidth"}, {&w->frontDistance, "frontDistance"},
        {&w->rearDistance, "rearDistance"}, {&w->frontCamberAngel, "frontCamberAngel"}, {&w->rearCamberAngel, "rearCamberAngel"},
        {&w->frontSpring, "frontSpring"}, {&w->rearSpring, "rearSpring"}, {&w->frontDamping, "frontDamping"}, {&w->rearDamping, "rearDamping"},
        {&w->brakeTorqueSlider, "brakeTorqueSlider"}, {&w->maxSteerAngleSlider, "maxSteerAngleSlider"},
        {&w->steeringSensetivitySlider, "steeringSensetivitySlider"}, {&w->antiRollFrontHorizontalSlider, "antiRollFrontHorizontalSlider"},
        {&w->antiRollRearHorizontalSlider, "antiRollRearHorizontalSlider"}};
    for (auto [ref, name] : sliders) {
        expectNamed(*ref, name);
        EXPECT_EQ((*ref)->onValueChanged.persistentListenerCount(), 1u) << name;
    }
    const std::pair<const engine::Ref<engine::Label>*, const char*> labels[] = {
        {&w->frontTrackWidthText, "frontTrackWidthText"}, {&w->rearTrackWidthText, "rearTrackWidthText"},
        {&w->frontDistanceText, "frontDistanceText"}, {&w->rearDistanceText, "rearDistanceText"},
        {&w->frontCamberAngleText, "frontCamberAngleText"}, {&w->rearCamberAngleText, "rearCamberAngleText"},
        {&w->frontSpringText, "frontSpringText"}, {&w->rearSpringText, "rearSpringText"}, {&w->frontDampingText, "frontDampingText"},
        {&w->rearDampingText, "rearDampingText"}, {&w->brakeTorqueText, "brakeTorqueText"}, {&w->maxSteerAngleText, "maxSteerAngleText"},
        {&w->steeringSensetivityText, "steeringSensetivityText"}, {&w->antiRollFrontHorizontalText, "antiRollFrontHorizontalText"},
        {&w->antiRollRearHorizontalText, "antiRollRearHorizontalText"}, {&w->buyBttnForGarageText, "buyBttnForGarageText"},
        {&w->bodyPaintBttnText, "bodyPaintBttnText"}, {&w->rimsPaintBttnText, "rimsPaintBttnText"}};
    for (auto [ref, name] : labels) expectNamed(*ref, name);
    for (auto [ref, name] : {std::pair{&w->buyBttnForGarage, "buyBttnForGarage"}, {&w->suspensionPanel, "suspensionPanel"},
                             {&w->brakesSettingsPanel, "brakesSettingsPanel"}, {&w->steeringSettingsPanel, "steeringSettingsPanel"},
                             {&w->changeWheelsPanel, "changeWheelsPanel"}, {&w->carPaintPanel, "carPaintPanel"},
                             {&w->bodyPaintBttn, "bodyPaintBttn"}, {&w->rimsPaintBttn, "rimsPaintBttn"}})
        expectNamed(*ref, name);
    engine::GameObject& pivot = object("cameraPivot");
    EXPECT_TRUE(pivot.getComponent<game::camera_rotation>());
    EXPECT_EQ(pivot.transform().position(), (engine::Vector3{-5, 0.7f, 4.8f}));
    EXPECT_TRUE(eng().find("garageFloor"));
    EXPECT_TRUE(eng().find("garageBackdrop"));
    EXPECT_TRUE(eng().find("Canvas"));
}

}  // namespace
