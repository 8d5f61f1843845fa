// The garage scene as built: every field of the garage screen, the workshop and the settings
// applier holds a widget named after it, buttons no field holds are named after their handler, and
// the lists and overlays follow the game state's tables in order.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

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

// A field of a component and the object it holds (null when unbound), listed under the field's
// own name: every widget is named after the field that holds it.
struct boundField {
    // Borrowed pointer, so the string must outlive the record. BOUND supplies a string literal;
    // expectNamed supplies the buffer of its caller's string, which lives until that call returns.
    const char* name;
    const engine::GameObject* bound;
};

// Reduces a reference of either kind to the game object behind it, so panels, labels, images and
// sliders can sit in one table and be compared by address.
template <typename T>
const engine::GameObject* objectOf(const engine::Ref<T>& ref) {
    // An unbound reference has to leave here, before the branches below dereference it. The null
    // it yields is what expectBound reports as not bound.
    if (!ref) return nullptr;
    // The test is made at compile time and the branch not taken is never instantiated, so T needs
    // only the members its own branch uses.
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return ref.get();
    } else {
        return &ref->gameObject();
    }
}

// The field `field` of `owner` with its name.
#define BOUND(owner, field) boundField{#field, objectOf((owner).field)}

// The workshop's sliders, in the order its ranges are set.
const char* const kWorkshopSliders[] = {
    "frontTrackWidth", "rearTrackWidth", "frontDistance", "rearDistance", "frontCamberAngel", "rearCamberAngel",
    "frontSpring", "rearSpring", "frontDamping", "rearDamping", "brakeTorqueSlider", "maxSteerAngleSlider",
    "steeringSensetivitySlider", "antiRollFrontHorizontalSlider", "antiRollRearHorizontalSlider"};

// Adds the name checks that the tests below share. Each test calls openGarage() before it asks for
// the screen or looks up an object.
class GarageSceneTest : public GarageTest {
protected:
    // For list elements, whose names carry an index that BOUND cannot produce from a field name:
    // element 2 of graphics_quality_imgs must be called "graphics_quality_imgs[2]".
    template <typename T>
    void expectNamed(const engine::Ref<T>& ref, const std::string& name) {
        expectBound({name.c_str(), objectOf(ref)});
    }
    // Checks one field in both directions: from the field to the object's name, and from the name
    // back to the same object. A failed ASSERT_NE leaves only this helper, so the caller's loop
    // still goes on to its next field.
    void expectBound(const boundField& f) {
        ASSERT_NE(f.bound, nullptr) << f.name << " is not bound";
        EXPECT_EQ(f.bound->name, f.name);
        // Compares addresses, not names. With two objects of the same name the line above can pass
        // while the lookup finds the other one; this line then fails.
        EXPECT_EQ(&object(f.name), f.bound) << "another object is named " << f.name;
    }
};

// Walks one table of fields with expectBound. A field is checked only if it has a row, so a widget
// added to the screen needs its BOUND entry here.
TEST_F(GarageSceneTest, EveryScreenFieldIsBoundToItsNamedWidget) {
    openGarage();
    garage_ui& u = ui();
    // The last row of the table reads a field through settingsPanelCore, so it must be known to be
    // set before the array is built.
    ASSERT_TRUE(u.settingsPanelCore);
    // BOUND turns only the field's name into text, never its owner. The last row therefore expects
    // an object called plain "screenPercentResSelector", although its field belongs to another
    // component.
    const boundField fields[] = {
        BOUND(u, settings_panel), BOUND(u, dealership_panel), BOUND(u, garage_panel),
        BOUND(u, location_selection_panel), BOUND(u, car_specifications), BOUND(u, drift_button),
        BOUND(u, racing_button), BOUND(u, stock_button), BOUND(u, stage_1_button), BOUND(u, stage_2_button),
        BOUND(u, stage_3_button), BOUND(u, buy_button), BOUND(u, select_car_garage_bttn),
        BOUND(u, testDriveForAdBttn), BOUND(u, maps_panel), BOUND(u, select_location_label),
        BOUND(u, locations_panel_car_mode_label), BOUND(u, select_config_label), BOUND(u, start_bttn),
        BOUND(u, back_bttn), BOUND(u, configs_panel), BOUND(u, fuji_mount_configs_panel),
        BOUND(u, training_base_configs_panel), BOUND(u, ravik_city_configs_panel),
        BOUND(u, velocity_hill_configs_panel), BOUND(u, driftSchool_configs_panel),
        BOUND(u, selected_map_and_config_label), BOUND(u, buy_maps_or_configs_pannel),
        BOUND(u, changeBaseSettingsPanel), BOUND(u, aboutTheProjectPanel), BOUND(u, howToPlayPanel),
        BOUND(u, frame_90_bttn_obj), BOUND(u, car_name_text), BOUND(u, horse_power_text), BOUND(u, torque_text),
        BOUND(u, weight_text), BOUND(u, wheel_drive_text), BOUND(u, price_tag_text), BOUND(u, drift_button_text),
        BOUND(u, racing_button_text), BOUND(u, stock_button_text), BOUND(u, stage_1_button_text),
        BOUND(u, stage_2_button_text), BOUND(u, stage_3_button_text), BOUND(u, buy_button_text),
        BOUND(u, select_car_garage_bttn_text), BOUND(u, wallet_text), BOUND(u, locations_panel_car_name),
        BOUND(u, locations_panel_car_stage), BOUND(u, locations_panel_car_mode),
        BOUND(u, selected_map_and_config_label_text), BOUND(u, buy_panel_item_name_text),
        BOUND(u, buy_panel_cost_text), BOUND(u, treesValueSlider_text), BOUND(u, gyroSensetiveSliderText),
        BOUND(u, steer_control_buttons_text), BOUND(u, steer_control_gyro_text), BOUND(u, gearbox_automatic_text),
        BOUND(u, gearbox_manual_text), BOUND(u, frame_30_text), BOUND(u, frame_60_text), BOUND(u, frame_90_text),
        BOUND(u, steer_control_buttons_img), BOUND(u, steer_control_gyro_img), BOUND(u, gearbox_automatic_img),
        BOUND(u, gearbox_manual_img), BOUND(u, frame_30_img), BOUND(u, frame_60_img), BOUND(u, frame_90_img),
        BOUND(u, VolumeSlider), BOUND(u, treesValueSlider), BOUND(u, gyroSensetiveSlider),
        BOUND(u, buy_panel_yes_button), BOUND(u, buy_panel_no_button),
        BOUND(*u.settingsPanelCore, screenPercentResSelector)};
    for (const boundField& f : fields) expectBound(f);
    // Both sizes are asserted first because the loop indexes the two lists up to 3, and a vector's
    // operator[] does no range check.
    ASSERT_EQ(u.graphics_quality_imgs.size(), 4u);
    ASSERT_EQ(u.graphics_quality_texts.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        expectNamed(u.graphics_quality_imgs[i], "graphics_quality_imgs[" + std::to_string(i) + "]");
        expectNamed(u.graphics_quality_texts[i], "graphics_quality_texts[" + std::to_string(i) + "]");
    }
}

// The position in a list is what ties a widget to its table entry: overlay i must stand for key i.
// Reordering a state table without the widgets, or the reverse, breaks that tie.
TEST_F(GarageSceneTest, ListsFollowTheTablesInOrder) {
    openGarage();
    garage_ui& u = ui();
    ASSERT_EQ(u.maps_cost_panels.size(), state().purchased_maps.size());
    for (std::size_t i = 0; i < u.maps_cost_panels.size(); ++i) {
        expectNamed(u.maps_cost_panels[i], "maps_cost_panels[" + std::to_string(i) + "]");
        // The button name is built from the key at the same index, so a renamed map key needs a
        // renamed button as well.
        EXPECT_TRUE(eng().findIncludingInactive("select_map(" + state().purchased_maps.keyAt(i) + ")"));
    }
    // One row per location with priced configs. It holds references into the game state and the
    // screen, so it is valid only while both live. The map string appears in button names, the
    // prefix in widget names.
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
        // The three lists must be as long as the ownership table before any is indexed by it. A
        // mismatch ends the whole test here, with the location's name in the message.
        ASSERT_EQ(l.overlays.size(), l.owned.size()) << l.map;
        ASSERT_EQ(l.bgs.size(), l.owned.size()) << l.map;
        ASSERT_EQ(l.texts.size(), l.owned.size()) << l.map;
        for (std::size_t i = 0; i < l.owned.size(); ++i) {
            // The name joins map, key and index with commas and no spaces. For "FUJI MOUNT", key
            // "config_3_rev" and index 6 it is "config_bttn(FUJI MOUNT,config_3_rev,6)", and the
            // overlay below is "fuji_mount_cost_panels[6]".
            const std::string entry = "config_bttn(" + std::string(l.map) + "," + l.owned.keyAt(i) + "," + std::to_string(i) + ")";
            ASSERT_TRUE(eng().findIncludingInactive(entry)) << entry;
            expectNamed(l.overlays[i], std::string(l.prefix) + "_cost_panels[" + std::to_string(i) + "]");
        }
    }
    // TRAINING BASE has no row in the lists above, so its button is looked up by its literal name.
    EXPECT_TRUE(eng().findIncludingInactive("config_bttn(TRAINING BASE,freeRide,0)"));
    // Fixed names and texts pin the order itself. The loop above follows whatever order the table
    // has, while these fail if an entry is inserted ahead of index 6.
    EXPECT_TRUE(eng().findIncludingInactive("config_bttn(FUJI MOUNT,config_3_rev,6)"));
    EXPECT_EQ(object("fuji_mount_configs_texts[6]").getComponent<engine::Label>()->text, "CONFIG 3 REV");
    EXPECT_EQ(object("fuji_mount_cost_text[6]").getComponent<engine::Label>()->text, "Cr. 8,600");
    EXPECT_EQ(object("driftSchool_configs_texts[1]").getComponent<engine::Label>()->text, "TICKET 1");
}

TEST_F(GarageSceneTest, HandlerNamedButtonsCardsSwatchesAndWheels) {
    openGarage();
    // Driven by the catalogue, so a car added there without a card fails under its own key.
    for (const auto& car : game::carCatalogue())
        EXPECT_TRUE(eng().findIncludingInactive("select_car(" + std::string(car.key) + ")")) << car.key;
    // A sample, not a full list: for the steering, gearbox, quality and frame rate choices one
    // button each is looked up. Names must match to the character, including the empty parentheses
    // of handlers without an argument.
    for (const char* b : {"navigation_bar(map_selection_panel)", "navigation_bar(garage_panel)", "navigation_bar(dealership_panel)",
                          "navigation_bar(settings_panel)", "navigation_bar(ShopPanel)", "savePreset()", "resetToDefParam()",
                          "suspensionsSettingsPanel_setActive()", "carPaintPanel_setActive()", "changeSteerControlBttn(gyro)",
                          "changeGearboxBttn(automatic)", "changeGraphicsQualityBttn(ultra)", "setFpsRate(90)",
                          "changeSettingsInfoPanel(aboutTheProject)"})
        EXPECT_TRUE(eng().findIncludingInactive(b)) << b;
    const auto paints = eng().resources().loadAll<game::carPaintCore>("carPaintSettings");
    // With no paints loaded the loop would check nothing and still pass.
    ASSERT_FALSE(paints.empty());
    for (const auto* p : paints) {
        engine::GameObject& swatch = object("paint_" + p->colorName);
        ASSERT_TRUE(swatch.getComponent<game::setNewColorBttn>());
        // Pointer comparison: the swatch has to hold the very settings object that loadAll
        // returned, and a copy with equal values would fail.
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
    // The first fifteen rows are the sliders of kWorkshopSliders. Checking them here shows that
    // each name leads to the workshop's own slider, which the lookup by name in the loop below
    // relies on.
    const boundField fields[] = {
        BOUND(*w, frontTrackWidth), BOUND(*w, rearTrackWidth), BOUND(*w, frontDistance), BOUND(*w, rearDistance),
        BOUND(*w, frontCamberAngel), BOUND(*w, rearCamberAngel), BOUND(*w, frontSpring), BOUND(*w, rearSpring),
        BOUND(*w, frontDamping), BOUND(*w, rearDamping), BOUND(*w, brakeTorqueSlider), BOUND(*w, maxSteerAngleSlider),
        BOUND(*w, steeringSensetivitySlider), BOUND(*w, antiRollFrontHorizontalSlider),
        BOUND(*w, antiRollRearHorizontalSlider), BOUND(*w, frontTrackWidthText), BOUND(*w, rearTrackWidthText),
        BOUND(*w, frontDistanceText), BOUND(*w, rearDistanceText), BOUND(*w, frontCamberAngleText),
        BOUND(*w, rearCamberAngleText), BOUND(*w, frontSpringText), BOUND(*w, rearSpringText),
        BOUND(*w, frontDampingText), BOUND(*w, rearDampingText), BOUND(*w, brakeTorqueText),
        BOUND(*w, maxSteerAngleText), BOUND(*w, steeringSensetivityText), BOUND(*w, antiRollFrontHorizontalText),
        BOUND(*w, antiRollRearHorizontalText), BOUND(*w, buyBttnForGarageText), BOUND(*w, bodyPaintBttnText),
        BOUND(*w, rimsPaintBttnText), BOUND(*w, buyBttnForGarage), BOUND(*w, suspensionPanel),
        BOUND(*w, brakesSettingsPanel), BOUND(*w, steeringSettingsPanel), BOUND(*w, changeWheelsPanel),
        BOUND(*w, carPaintPanel), BOUND(*w, bodyPaintBttn), BOUND(*w, rimsPaintBttn)};
    for (const boundField& f : fields) expectBound(f);
    // Each slider calls its handler through the one listener the scene binds.
    for (const char* name : kWorkshopSliders) {
        // Exactly one: with none, moving the slider would reach no handler bound by the scene, and
        // with two, one change would make two calls. The count does not tell which handler is
        // bound.
        EXPECT_EQ(object(name).getComponent<engine::Slider>()->onValueChanged.persistentListenerCount(), 1u) << name;
    }
    engine::GameObject& pivot = object("cameraPivot");
    EXPECT_TRUE(pivot.getComponent<game::camera_rotation>());
    // The parentheses around the vector are required, because the preprocessor would otherwise
    // split the macro's arguments at the commas inside the braces.
    EXPECT_EQ(pivot.transform().position(), (engine::Vector3{-5, 0.7f, 4.8f}));
    EXPECT_TRUE(eng().find("garageFloor"));
    EXPECT_TRUE(eng().find("garageBackdrop"));
    EXPECT_TRUE(eng().find("Canvas"));
}

}  // namespace
