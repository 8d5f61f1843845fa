// The tuning workshop on a real previewed car: ranges by stage, range changes that clamp, slider
// moves reaching the live car, saving to the file at once, reset to the factory values and the
// tab switch.
#include <cmath>
#include <functional>
#include <string>

#include "engine/physics/wheel_collider.h"
#include "game/common/ordered_map.h"
#include "workshop_fixture.h"

namespace {

using testing_support::WorkshopTest;

// The slider objects in the order of the range table.
const char* const kSliders[] = {"frontTrackWidth", "rearTrackWidth", "frontDistance", "rearDistance", "frontCamberAngel",
                                "rearCamberAngel", "frontSpring", "rearSpring", "frontDamping", "rearDamping",
                                "brakeTorqueSlider", "maxSteerAngleSlider", "steeringSensetivitySlider",
                                "antiRollFrontHorizontalSlider", "antiRollRearHorizontalSlider"};

struct rangeCase {
    const char* key;
    int stage;
    // Spot checks against the published table: front and rear travel, rear spring, brake torque,
    // steering angle maximum.
    float frontDistanceMax, rearDistanceMax, rearSpringMax, brakeMin, steerMax;
};

TEST_F(WorkshopTest, RangesFollowTheStageOfThePreviewedKey) {
    const rangeCase cases[] = {
        {"hachiroku", 0, 0.23f, 0.23f, 50000, 1500, 42},
        {"hachiroku_stage_1_drift", 1, 0.26f, 0.28f, 58000, 1250, 45},
        {"sharp_stage_2_racing", 2, 0.3f, 0.3f, 64000, 1000, 50},
        {"kanjo_stage_3_drift", 3, 0.4f, 0.4f, 80000, 300, 70},
    };
    for (const rangeCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(game::tuningStageOf(c.key), c.stage);
        state().purchased_cars.set(c.key, true);
        state().current_car = c.key;
        if (!game::tuningCore::Instance()) {
            openGarage();
            tap("navigation_bar(garage_panel)");
        } else {
            ui().select_car_garage();  // the garage page shows the new current car
        }
        frames(1);
        ASSERT_EQ(state().visible_car, c.key);
        const auto& ranges = game::tuningRangesOf(c.stage);
        for (int i = 0; i < game::kTuningSliderCount; ++i) {
            EXPECT_FLOAT_EQ(slider(kSliders[i]).minValue(), ranges[i].min) << kSliders[i];
            EXPECT_FLOAT_EQ(slider(kSliders[i]).maxValue(), ranges[i].max) << kSliders[i];
        }
        EXPECT_FLOAT_EQ(slider("frontDistance").maxValue(), c.frontDistanceMax);
        EXPECT_FLOAT_EQ(slider("rearDistance").maxValue(), c.rearDistanceMax);
        EXPECT_FLOAT_EQ(slider("rearSpring").maxValue(), c.rearSpringMax);
        EXPECT_FLOAT_EQ(slider("brakeTorqueSlider").minValue(), c.brakeMin);
        EXPECT_FLOAT_EQ(slider("maxSteerAngleSlider").maxValue(), c.steerMax);
        // The sliders show the car's record, which its factory values fill on a first start.
        EXPECT_FLOAT_EQ(slider("rearSpring").value(), record().rearSpring);
        EXPECT_FLOAT_EQ(slider("frontSpring").value(), factory().frontSpring);
    }
    EXPECT_THROW(game::tuningRangesOf(4), std::out_of_range);
}

TEST_F(WorkshopTest, ARangeThatClampsTouchesNeitherCarNorRecord) {
    const std::string tuned = "kanjo_stage_3_drift";
    state().rearSuspensionsSpring_Data.set(tuned, 75000);
    state().purchased_cars.set("kanjo", true);
    openWorkshopOn(tuned);
    ASSERT_FLOAT_EQ(slider("rearSpring").value(), 75000);
    ASSERT_FLOAT_EQ(wheel(2).suspensionSpring.spring, 75000);
    EXPECT_EQ(text("rearSpringText"), "75");

    // The stock ranges on the stage-3 car: the slider is clamped, its handler stays out of it.
    workshop().setMinAndMaxForStock();
    EXPECT_FLOAT_EQ(slider("rearSpring").value(), 50000);
    EXPECT_FLOAT_EQ(wheel(2).suspensionSpring.spring, 75000);
    EXPECT_FLOAT_EQ(wheel(3).suspensionSpring.spring, 75000);
    EXPECT_FLOAT_EQ(record().rearSpring, 75000);
    EXPECT_EQ(text("rearSpringText"), "75");
    EXPECT_FALSE(workshop().isSettingRanges);

    // Switching to the owned stock car: the slider then takes that car's own value.
    game::generalCarSettings& tunedRecord = record();
    tap("stock_button");
    frames(1);
    ASSERT_EQ(state().visible_car, "kanjo");
    EXPECT_FLOAT_EQ(slider("rearSpring").value(), 31000);
    EXPECT_FLOAT_EQ(record().rearSpring, 31000);
    EXPECT_FLOAT_EQ(wheel(2).suspensionSpring.spring, 31000);
    EXPECT_EQ(text("rearSpringText"), "31");
    EXPECT_FLOAT_EQ(tunedRecord.rearSpring, 75000);
    EXPECT_FLOAT_EQ(state().rearSuspensionsSpring_Data.at(tuned), 75000);
    EXPECT_FLOAT_EQ(state().rearSuspensionsSpring_Data.at("kanjo"), 31000);
}

TEST_F(WorkshopTest, EverySliderMovesTheLiveCarAndTheRecord) {
    openWorkshopOn("super_stage_1_drift");
    ASSERT_FLOAT_EQ(factory().frontTrackWidth.x, -0.78f);
    engine::VehicleController& c = controller();
    const float steerBefore = c.maxSteerAngle;

    struct moveCase {
        const char* tab;  // the tab button that shows the slider
        const char* slider;
        float value;
        const char* label;
        const char* labelText;
        std::function<void(WorkshopTest&)> check;
    };
    const moveCase cases[] = {
        {"suspensionsSettingsPanel_setActive()", "frontTrackWidth", 0.02f, "frontTrackWidthText", "2.0",
         [](WorkshopTest& t) {
             EXPECT_NEAR(t.wheel(0).transform().localPosition.x, -0.80f, 1e-6f);
             EXPECT_NEAR(t.wheel(1).transform().localPosition.x, 0.80f, 1e-6f);
             EXPECT_NEAR(t.record().frontTrackWidth.x, -0.80f, 1e-6f);
             EXPECT_FLOAT_EQ(t.record().frontTrackWidth.z, t.factory().frontTrackWidth.z);
         }},
        {"suspensionsSettingsPanel_setActive()", "rearTrackWidth", 0.015f, "rearTrackWidthText", "1.5",
         [](WorkshopTest& t) {
             EXPECT_NEAR(t.wheel(2).transform().localPosition.x, t.factory().rearTrackWidth.x - 0.015f, 1e-6f);
             EXPECT_NEAR(t.wheel(3).transform().localPosition.x, -t.factory().rearTrackWidth.x + 0.015f, 1e-6f);
         }},
        {"suspensionsSettingsPanel_setActive()", "frontDistance", 0.25f, "frontDistanceText", "25",
         [](WorkshopTest& t) {
             EXPECT_FLOAT_EQ(t.wheel(0).suspensionDistance, 0.25f);
             EXPECT_FLOAT_EQ(t.wheel(1).suspensionDistance, 0.25f);
             EXPECT_FLOAT_EQ(t.record().frontSuspensionsDistance, 0.25f);
         }},
        {"suspensionsSettingsPanel_setActive()", "rearDistance", 0.27f, "rearDistanceText", "27",
         [](WorkshopTest& t) { EXPECT_FLOAT_EQ(t.wheel(3).suspensionDistance, 0.27f); }},
        {"suspensionsSettingsPanel_setActive()", "frontCamberAngel", -2.5f, "frontCamberAngleText", "-2.5",
         [](WorkshopTest& t) {
             EXPECT_FLOAT_EQ(t.controller().frontRightWheel.camber, -2.5f);
             EXPECT_FLOAT_EQ(t.record().frontCamberAngle, -2.5f);
         }},
        {"suspensionsSettingsPanel_setActive()", "rearCamberAngel", 3.5f, "rearCamberAngleText", "3.5",
         [](WorkshopTest& t) { EXPECT_FLOAT_EQ(t.controller().rearLeftWheel.camber, 3.5f); }},
        {"suspensionsSettingsPanel_setActive()", "frontSpring", 55000, "frontSpringText", "55",
         [](WorkshopTest& t) {
             EXPECT_FLOAT_EQ(t.wheel(0).suspensionSpring.spring, 55000);
             EXPECT_FLOAT_EQ(t.wheel(1).suspensionSpring.spring, 55000);
             EXPECT_FLOAT_EQ(t.wheel(2).suspensionSpring.spring, t.record().rearSpring);  // the rear keeps its own
             EXPECT_FLOAT_EQ(t.record().frontSpring, 55000);
         }},
        {"suspensionsSettingsPanel_setActive()", "rearSpring", 26000, "rearSpringText", "26",
         [](WorkshopTest& t) { EXPECT_FLOAT_EQ(t.wheel(3).suspensionSpring.spring, 26000); }},
        {"suspensionsSettingsPanel_setActive()", "frontDamping", 2500, "frontDampingText", "25",
         [](WorkshopTest& t) {
             // The damper changes and the spring just set stays: both come from the axle's copy.
             EXPECT_FLOAT_EQ(t.wheel(1).suspensionSpring.damper, 2500);
             EXPECT_FLOAT_EQ(t.wheel(1).suspensionSpring.spring, 55000);
             EXPECT_FLOAT_EQ(t.record().frontDamping, 2500);
         }},
        {"suspensionsSettingsPanel_setActive()", "rearDamping", 950, "rearDampingText", "10",
         [](WorkshopTest& t) {
             EXPECT_FLOAT_EQ(t.wheel(2).suspensionSpring.damper, 950);
             EXPECT_FLOAT_EQ(t.wheel(2).suspensionSpring.spring, 26000);
         }},
        {"brakesSettingsPanel_setActive()", "brakeTorqueSlider", 2400, "brakeTorqueText", "24",
         [](WorkshopTest& t) {
             EXPECT_FLOAT_EQ(t.controller().brakeTorque, 2400);
             EXPECT_FLOAT_EQ(t.record().maxBrakeTorque, 2400);
         }},
        {"steeringSettingsPanel_setActive()", "steeringSensetivitySlider", 3.5f, "steeringSensetivityText", "3.5",
         [](WorkshopTest& t) { EXPECT_FLOAT_EQ(t.controller().steeringSensitivity, 3.5f); }},
        {"steeringSettingsPanel_setActive()", "antiRollFrontHorizontalSlider", 2100, "antiRollFrontHorizontalText", "21",
         [](WorkshopTest& t) { EXPECT_FLOAT_EQ(t.controller().antiRollFront, 2100); }},
        {"steeringSettingsPanel_setActive()", "antiRollRearHorizontalSlider", 900, "antiRollRearHorizontalText", "9",
         [](WorkshopTest& t) {
             EXPECT_FLOAT_EQ(t.controller().antiRollRear, 900);
             EXPECT_FLOAT_EQ(t.record().antiRollRearHorizontal, 900);
         }},
    };
    // A slider moves only on its own tab; opening a tab puts the stored values back on the car,
    // so each case checks the edits made on the tab it is on.
    std::string tab;
    for (const moveCase& m : cases) {
        SCOPED_TRACE(m.slider);
        if (tab != m.tab) tap(tab = m.tab);
        frames(30);  // the car settles on the floor between moves
        controller().setAtRest(true);
        move(m.slider, m.value);
        // The suspension sliders wake the car so that it settles on its changed wheels.
        EXPECT_EQ(controller().atRest(), std::string(m.tab) != "suspensionsSettingsPanel_setActive()");
        EXPECT_EQ(text(m.label), m.labelText);
        m.check(*this);
    }

    // The steering angle changes its label and the record but not the car.
    move("maxSteerAngleSlider", 33);
    EXPECT_EQ(text("maxSteerAngleText"), "33");
    EXPECT_FLOAT_EQ(record().maxSteerAngle, 33);
    EXPECT_FLOAT_EQ(c.maxSteerAngle, steerBefore);

    // Nothing reached the store: the game state's tables hold the factory values still.
    EXPECT_FLOAT_EQ(state().frontSuspensionsSpring_Data.at("super_stage_1_drift"), factory().frontSpring);
}

TEST_F(WorkshopTest, EachSliderWritesOnlyItsOwnRecordField) {
    openWorkshopOn("super_stage_1_drift");
    // The record field each slider stands for, by the order of the range table; a track width
    // slider stands for the offset of the left wheel's place from the factory place.
    using field = std::function<float(WorkshopTest&)>;
    auto offset = [](float recordX, float factoryX) { return std::abs(std::abs(recordX) - std::abs(factoryX)); };
    const field fields[] = {
        [offset](WorkshopTest& t) { return offset(t.record().frontTrackWidth.x, t.factory().frontTrackWidth.x); },
        [offset](WorkshopTest& t) { return offset(t.record().rearTrackWidth.x, t.factory().rearTrackWidth.x); },
        [](WorkshopTest& t) { return t.record().frontSuspensionsDistance; },
        [](WorkshopTest& t) { return t.record().rearSuspensionsDistance; },
        [](WorkshopTest& t) { return t.record().frontCamberAngle; },
        [](WorkshopTest& t) { return t.record().rearCamberAngle; },
        [](WorkshopTest& t) { return t.record().frontSpring; },
        [](WorkshopTest& t) { return t.record().rearSpring; },
        [](WorkshopTest& t) { return t.record().frontDamping; },
        [](WorkshopTest& t) { return t.record().rearDamping; },
        [](WorkshopTest& t) { return t.record().maxBrakeTorque; },
        [](WorkshopTest& t) { return t.record().maxSteerAngle; },
        [](WorkshopTest& t) { return t.record().steeringSensetivity; },
        [](WorkshopTest& t) { return t.record().antiRollFrontHorizontal; },
        [](WorkshopTest& t) { return t.record().antiRollRearHorizontal; },
    };
    static_assert(sizeof(fields) / sizeof(fields[0]) == game::kTuningSliderCount);
    const auto& ranges = game::tuningRangesOf(1);
    for (int i = 0; i < game::kTuningSliderCount; ++i) {
        SCOPED_TRACE(kSliders[i]);
        const char* tab = i < game::kBrakeTorqueSlider    ? "suspensionsSettingsPanel_setActive()"
                          : i == game::kBrakeTorqueSlider ? "brakesSettingsPanel_setActive()"
                                                          : "steeringSettingsPanel_setActive()";
        tap(tab);
        float before[game::kTuningSliderCount];
        for (int j = 0; j < game::kTuningSliderCount; ++j) before[j] = fields[j](*this);
        // Halfway through the slider's own range, or its minimum if it stands halfway already.
        const float half = (ranges[i].min + ranges[i].max) / 2;
        const float value = slider(kSliders[i]).value() == half ? ranges[i].min : half;
        move(kSliders[i], value);
        EXPECT_FLOAT_EQ(slider(kSliders[i]).value(), value);
        for (int j = 0; j < game::kTuningSliderCount; ++j) {
            if (j == i) EXPECT_NEAR(fields[j](*this), value, 1e-5f);
            else EXPECT_FLOAT_EQ(fields[j](*this), before[j]) << kSliders[j];
        }
    }
}

TEST_F(WorkshopTest, SaveWritesThePerCarTablesToTheFileAtOnce) {
    const std::string key = "super_stage_1_drift";
    openWorkshopOn(key);
    move("frontTrackWidth", 0.02f);
    move("rearTrackWidth", 0.01f);
    move("frontSpring", 55000);
    move("rearDamping", 1800);
    tap("steeringSettingsPanel_setActive()");  // the sliders keep the edits, the car gets the stored values
    move("maxSteerAngleSlider", 33);
    move("antiRollRearHorizontalSlider", 2000);
    const float rearTrackY = factory().rearTrackWidth.y, rearTrackZ = factory().rearTrackWidth.z;
    EXPECT_FLOAT_EQ(saved<game::OrderedMap<float>>("frontSuspensionsSpring_Data").at(key), factory().frontSpring);

    tap("savePreset()");
    const auto front = saved<game::OrderedMap<engine::Vector3>>("frontTrackWidth_Data").at(key);
    EXPECT_NEAR(front.x, -0.80f, 1e-6f);  // always the left wheel, with a negative x
    const auto rear = saved<game::OrderedMap<engine::Vector3>>("rearTrackWidth_Data").at(key);
    EXPECT_NEAR(rear.x, -0.79f, 1e-6f);
    EXPECT_FLOAT_EQ(rear.y, rearTrackY);
    EXPECT_FLOAT_EQ(rear.z, rearTrackZ);
    EXPECT_FLOAT_EQ(saved<game::OrderedMap<float>>("frontSuspensionsSpring_Data").at(key), 55000);
    EXPECT_FLOAT_EQ(saved<game::OrderedMap<float>>("rearSuspensionsDamping_Data").at(key), 1800);
    EXPECT_FLOAT_EQ(saved<game::OrderedMap<float>>("maxSteerAngle_Data").at(key), 33);
    EXPECT_FLOAT_EQ(saved<game::OrderedMap<float>>("antiRollRearHorizontal_Data").at(key), 2000);
    // The untouched sliders are stored as they stand, and other cars keep their entries.
    EXPECT_FLOAT_EQ(saved<game::OrderedMap<float>>("rearSuspensionsSpring_Data").at(key), slider("rearSpring").value());
    EXPECT_FLOAT_EQ(saved<game::OrderedMap<float>>("frontSuspensionsSpring_Data").at("hachiroku"), 32000);
    EXPECT_EQ(saved<game::OrderedMap<float>>("frontSuspensionsSpring_Data").size(), state().frontSuspensionsSpring_Data.size());

    // A saved steering angle reaches the car with the next applier run (a tab switch).
    EXPECT_FLOAT_EQ(controller().maxSteerAngle, factory().maxSteerAngle);
    tap("brakesSettingsPanel_setActive()");
    EXPECT_FLOAT_EQ(controller().maxSteerAngle, 33);
}

TEST_F(WorkshopTest, SaveStoresEachSliderInItsOwnTable) {
    const std::string key = "super_stage_1_drift";
    openWorkshopOn(key);
    // The game state's table of each slider after the two track widths, by the order of the range table.
    const char* tables[] = {"frontSuspensionsDistance_Data", "rearSuspensionsDistance_Data", "frontCamberAngle_Data",
                            "rearCamberAngle_Data",          "frontSuspensionsSpring_Data",  "rearSuspensionsSpring_Data",
                            "frontSuspensionsDamping_Data",  "rearSuspensionsDamping_Data",  "brakeTorque_Data",
                            "maxSteerAngle_Data",            "steeringSensetivity_Data",     "antiRollFrontHorizontal_Data",
                            "antiRollRearHorizontal_Data"};
    static_assert(sizeof(tables) / sizeof(tables[0]) == game::kTuningSliderCount - 2);
    // Every slider a different share of its own range, so a value stored in another's table shows;
    // each tab's sliders are moved and saved while that tab is open.
    const auto& ranges = game::tuningRangesOf(1);
    for (int i = 0; i < game::kTuningSliderCount; ++i) {
        SCOPED_TRACE(kSliders[i]);
        if (i == game::kBrakeTorqueSlider) tap("brakesSettingsPanel_setActive()");
        if (i == game::kBrakeTorqueSlider + 1) tap("steeringSettingsPanel_setActive()");
        const float value =
            ranges[i].min + (ranges[i].max - ranges[i].min) * static_cast<float>(i + 1) / (game::kTuningSliderCount + 2);
        move(kSliders[i], value);
        tap("savePreset()");
        if (i >= 2) {
            EXPECT_FLOAT_EQ(saved<game::OrderedMap<float>>(tables[i - 2]).at(key), slider(kSliders[i]).value());
        }
    }
}

TEST_F(WorkshopTest, ResetPutsTheFactoryValuesBackWithoutStoring) {
    const std::string key = "hachiroku_stage_1_drift";
    state().frontSuspensionsSpring_Data.set(key, 50000);
    state().frontTrackWidth_Data.set(key, {-0.70f, 0.32f, 1.18f});
    openWorkshopOn(key);
    ASSERT_FLOAT_EQ(slider("frontSpring").value(), 50000);
    ASSERT_NEAR(slider("frontTrackWidth").value(), 0.01f, 1e-6f);
    tap("brakesSettingsPanel_setActive()");
    move("brakeTorqueSlider", 2600);

    tap("resetToDefParam()");
    EXPECT_FLOAT_EQ(slider("frontTrackWidth").value(), 0);
    EXPECT_FLOAT_EQ(slider("rearTrackWidth").value(), 0);
    EXPECT_FLOAT_EQ(slider("frontSpring").value(), factory().frontSpring);
    EXPECT_EQ(text("frontSpringText"), "35");  // 32000 x 1.1 = 35200 N/m
    EXPECT_FLOAT_EQ(slider("brakeTorqueSlider").value(), factory().maxBrakeTorque);
    EXPECT_FLOAT_EQ(wheel(0).suspensionSpring.spring, factory().frontSpring);
    EXPECT_NEAR(wheel(0).transform().localPosition.x, factory().frontTrackWidth.x, 1e-6f);
    EXPECT_FLOAT_EQ(controller().brakeTorque, factory().maxBrakeTorque);
    EXPECT_FLOAT_EQ(record().frontSpring, factory().frontSpring);
    // Nothing is stored: the table and the file keep the tuned values.
    EXPECT_FLOAT_EQ(state().frontSuspensionsSpring_Data.at(key), 50000);
    EXPECT_FLOAT_EQ(saved<game::OrderedMap<float>>("frontSuspensionsSpring_Data").at(key), factory().frontSpring);
    // The ranges stay those of the stage.
    EXPECT_FLOAT_EQ(slider("frontTrackWidth").maxValue(), 0.02f);
}

TEST_F(WorkshopTest, TabSwitchShowsTheEditsButPutsTheStoredValuesOnTheCar) {
    openWorkshopOn("hachiroku");
    move("frontSpring", 45000);
    ASSERT_FLOAT_EQ(wheel(0).suspensionSpring.spring, 45000);

    tap("brakesSettingsPanel_setActive()");
    EXPECT_TRUE(shown("brakesSettingsPanel"));
    EXPECT_FALSE(shown("suspensionPanel"));
    EXPECT_FALSE(shown("buyBttnForGarage"));
    EXPECT_FLOAT_EQ(slider("frontSpring").value(), 45000);  // the sliders read the record before the applier
    EXPECT_FLOAT_EQ(wheel(0).suspensionSpring.spring, 32000);
    EXPECT_FLOAT_EQ(record().frontSpring, 32000);
    EXPECT_EQ(text("frontSpringText"), "45");
}

TEST_F(WorkshopTest, ThePreviewedCarStandsOnTheFloor) {
    // From the light stock car to the heavy one with the most travel: each comes to rest on its four
    // wheels at the preview place instead of falling through.
    for (const char* key : {"hachiroku", "storm_stage_3_racing", "modelG"}) {
        SCOPED_TRACE(key);
        state().purchased_cars.set(key, true);
        state().current_car = key;
        if (!game::tuningCore::Instance()) openWorkshopOn(key); else ui().select_car_garage();
        runFor(3, 0.02f);
        const engine::Vector3 at = car().transform().position();
        EXPECT_NEAR(at.x, -5.0f, 0.05f);
        EXPECT_NEAR(at.z, 4.8f, 0.05f);
        EXPECT_NEAR(at.y, 0.7f, 0.08f);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(wheel(i).isGrounded()) << i;
    }
}

TEST_F(WorkshopTest, WithoutACarTheHandlersFailAndTheSlidersKeepTheirValues) {
    openWorkshopOn("hachiroku");
    for (engine::GameObject* car : eng().findAllWithTag("car")) eng().destroy(car);
    frames(1);
    ASSERT_EQ(game::car_specs::Instance(), nullptr);
    const int failures = eng().log().count("the scene holds no car");
    move("frontSpring", 41000);  // the handler's failure is logged; the slider keeps what it was set to
    EXPECT_FLOAT_EQ(slider("frontSpring").value(), 41000);
    EXPECT_EQ(eng().log().count("the scene holds no car"), failures + 1);
    EXPECT_NE(text("frontSpringText"), "41");
    tap("steeringSettingsPanel_setActive()");  // fails at its first use of the car
    EXPECT_EQ(eng().log().count("the scene holds no car"), failures + 2);
    EXPECT_FLOAT_EQ(slider("frontSpring").value(), 41000);
}

}  // namespace
