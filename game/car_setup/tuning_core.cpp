#include "game/car_setup/tuning_core.h"

#include <cmath>
#include <stdexcept>

#include "engine/physics/wheel_collider.h"
#include "engine/platform/number_format.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/car_setup/car_specs.h"

#include "game/car_setup/paint_and_wheels.h"
#include "game/common/instance.h"
#include "game/common/static_resets.h"
#include "game/state/core.h"

namespace game {

engine::Ref<tuningCore> tuningCore::instance;
sceneListener<workshopListener> tuningCore::garageScreen;

namespace {
const bool registered = registerStaticReset([] {
    tuningCore::instance = nullptr;
    tuningCore::garageScreen.clear();
});
}

tuningCore* tuningCore::Instance() {
    (void)registered;
    return instanceOf(instance);
}

void tuningCore::applyRanges(int stage) {
    const auto& ranges = tuningRangesOf(stage);
    // A value the new range clamps raises value-changed events; the handlers ignore them while the
    // flag is set, so a range change never reaches the live car or a record.
    isSettingRanges = true;
    struct clearFlag {
        bool& flag;
        ~clearFlag() { flag = false; }
    } guard{isSettingRanges};
    for (int i = 0; i < kTuningSliderCount; ++i) {
        const sliderRef& slider = sliderAt(static_cast<tuningSliderIndex>(i));
        slider->setMinValue(ranges[static_cast<std::size_t>(i)].min);
        slider->setMaxValue(ranges[static_cast<std::size_t>(i)].max);
    }
}

void tuningCore::setMinAndMaxForStock() { applyRanges(0); }
void tuningCore::setMinAndMaxForStage_1() { applyRanges(1); }
void tuningCore::setMinAndMaxForStage_2() { applyRanges(2); }
void tuningCore::setMinAndMaxForStage_3() { applyRanges(3); }

namespace {

// The workshop works on the car that the garage previews: its specification, its vehicle
// controller, its current record (what the live car shows) and its factory record.
car_specs& previewedCar() { return required(car_specs::Instance(), "the scene holds no car"); }
engine::VehicleController& carController() { return *previewedCar().thisZyl; }
generalCarSettings& currentRecord() {
    generalCarSettings* record = previewedCar().GeneralCarSettings;
    if (!record) throw std::runtime_error("the car has no current record");
    return *record;
}
const carDefaultParameters& factoryRecord() {
    const carDefaultParameters* factory = previewedCar().defParameters;
    if (!factory) throw std::runtime_error("the car has no factory record");
    return *factory;
}
engine::WheelCollider& collider(engine::VehicleWheel& w) { return *w.wheelCollider; }
engine::Transform& place(engine::VehicleWheel& w) { return w.wheelCollider->transform(); }

std::string label(float v, const char* format) { return engine::formatNumber(v, format); }

// Wheels of an axle outward by `v` metres from the factory place `d` of the left wheel.
engine::Vector3 leftPlace(const engine::Vector3& d, float v) { return {-std::abs(d.x) - v, d.y, d.z}; }
engine::Vector3 rightPlace(const engine::Vector3& d, float v) { return {std::abs(d.x) + v, d.y, d.z}; }

// What moving a slider changes on the live car.
enum class carEffect {
    trackWidth,  // both wheels of the axle outward from their factory places
    travel,      // suspension travel of both wheels of the axle
    camber,      // camber of both wheels of the axle
    spring,      // spring rate of the axle's spring copy, put on both wheels
    damper,      // damper rate of the axle's spring copy, put on both wheels
    controller,  // one field of the vehicle controller
    none,        // nothing: the steering angle reaches the car with the next applier run, from the store
};

enum class axle { front, rear };

// How a value label shows its slider's value.
enum class labelUnit {
    asIs,         // the value itself
    centimetres,  // metres times 100
    thousands,    // the value / 1000 (N/m as kN/m)
    hundreds,     // the value / 100
};

// One workshop slider: its widget and value label, how the label shows the value, what a move
// changes on the live car and which field of the parameter records it stands for.
struct sliderRow {
    tuningCore::sliderRef tuningCore::*slider;               // the slider
    tuningCore::labelRef tuningCore::*valueLabel;            // its value label
    labelUnit unit;                                          // the label's unit
    const char* format;                                      // and number format
    carEffect effect;                                        // what a move changes on the car
    axle side;                                               // the axle of the wheel effects
    float engine::VehicleController::*controllerValue;       // the field of a controller effect
    float carParameterRecord::*recordValue;                  // the record's field; none for the track widths
    OrderedMap<float> coreTables::*savedTable;               // the game state's per-car table; none for the track widths
};

// By tuningSliderIndex. The axle matters only to the wheel effects.
constexpr std::array<sliderRow, kTuningSliderCount> kSliderRows = {{
    {&tuningCore::frontTrackWidth, &tuningCore::frontTrackWidthText, labelUnit::centimetres, "N1",
     carEffect::trackWidth, axle::front, nullptr, nullptr, nullptr},
    {&tuningCore::rearTrackWidth, &tuningCore::rearTrackWidthText, labelUnit::centimetres, "N1",
     carEffect::trackWidth, axle::rear, nullptr, nullptr, nullptr},
    {&tuningCore::frontDistance, &tuningCore::frontDistanceText, labelUnit::centimetres, "N0",
     carEffect::travel, axle::front, nullptr, &carParameterRecord::frontSuspensionsDistance, &coreTables::frontSuspensionsDistance_Data},
    {&tuningCore::rearDistance, &tuningCore::rearDistanceText, labelUnit::centimetres, "N0",
     carEffect::travel, axle::rear, nullptr, &carParameterRecord::rearSuspensionsDistance, &coreTables::rearSuspensionsDistance_Data},
    {&tuningCore::frontCamberAngel, &tuningCore::frontCamberAngleText, labelUnit::asIs, "N1",
     carEffect::camber, axle::front, nullptr, &carParameterRecord::frontCamberAngle, &coreTables::frontCamberAngle_Data},
    {&tuningCore::rearCamberAngel, &tuningCore::rearCamberAngleText, labelUnit::asIs, "N1",
     carEffect::camber, axle::rear, nullptr, &carParameterRecord::rearCamberAngle, &coreTables::rearCamberAngle_Data},
    {&tuningCore::frontSpring, &tuningCore::frontSpringText, labelUnit::thousands, "N0",
     carEffect::spring, axle::front, nullptr, &carParameterRecord::frontSpring, &coreTables::frontSuspensionsSpring_Data},
    {&tuningCore::rearSpring, &tuningCore::rearSpringText, labelUnit::thousands, "N0",
     carEffect::spring, axle::rear, nullptr, &carParameterRecord::rearSpring, &coreTables::rearSuspensionsSpring_Data},
    {&tuningCore::frontDamping, &tuningCore::frontDampingText, labelUnit::hundreds, "N0",
     carEffect::damper, axle::front, nullptr, &carParameterRecord::frontDamping, &coreTables::frontSuspensionsDamping_Data},
    {&tuningCore::rearDamping, &tuningCore::rearDampingText, labelUnit::hundreds, "N0",
     carEffect::damper, axle::rear, nullptr, &carParameterRecord::rearDamping, &coreTables::rearSuspensionsDamping_Data},
    {&tuningCore::brakeTorqueSlider, &tuningCore::brakeTorqueText, labelUnit::hundreds, "N0",
     carEffect::controller, axle::front, &engine::VehicleController::brakeTorque, &carParameterRecord::maxBrakeTorque, &coreTables::brakeTorque_Data},
    {&tuningCore::maxSteerAngleSlider, &tuningCore::maxSteerAngleText, labelUnit::asIs, "N0",
     carEffect::none, axle::front, nullptr, &carParameterRecord::maxSteerAngle, &coreTables::maxSteerAngle_Data},
    {&tuningCore::steeringSensetivitySlider, &tuningCore::steeringSensetivityText, labelUnit::asIs, "N1",
     carEffect::controller, axle::front, &engine::VehicleController::steeringSensitivity, &carParameterRecord::steeringSensetivity, &coreTables::steeringSensetivity_Data},
    {&tuningCore::antiRollFrontHorizontalSlider, &tuningCore::antiRollFrontHorizontalText, labelUnit::hundreds, "N0",
     carEffect::controller, axle::front, &engine::VehicleController::antiRollFront, &carParameterRecord::antiRollFrontHorizontal, &coreTables::antiRollFrontHorizontal_Data},
    {&tuningCore::antiRollRearHorizontalSlider, &tuningCore::antiRollRearHorizontalText, labelUnit::hundreds, "N0",
     carEffect::controller, axle::front, &engine::VehicleController::antiRollRear, &carParameterRecord::antiRollRearHorizontal, &coreTables::antiRollRearHorizontal_Data},
}};

const sliderRow& rowOf(tuningSliderIndex which) {
    if (which < 0 || which >= kTuningSliderCount) throw std::out_of_range("workshop slider outside the table");
    return kSliderRows[static_cast<std::size_t>(which)];
}

float shownValue(labelUnit unit, float v) {
    switch (unit) {
        case labelUnit::centimetres: return v * 100;
        case labelUnit::thousands: return v / 1000;
        case labelUnit::hundreds: return v / 100;
        case labelUnit::asIs: break;
    }
    return v;
}

engine::VehicleWheel& leftWheel(engine::VehicleController& controller, axle side) {
    return side == axle::front ? controller.frontLeftWheel : controller.rearLeftWheel;
}
engine::VehicleWheel& rightWheel(engine::VehicleController& controller, axle side) {
    return side == axle::front ? controller.frontRightWheel : controller.rearRightWheel;
}
engine::Vector3 carParameterRecord::*trackWidthOf(axle side) {
    return side == axle::front ? &carParameterRecord::frontTrackWidth : &carParameterRecord::rearTrackWidth;
}
// The factory place of the axle's left wheel, as the workshop took it from the factory record.
const engine::Vector3& factoryPlaceOf(const tuningCore& workshop, axle side) {
    return side == axle::front ? workshop.frontTrackDefaultPos : workshop.rearTrackDefaultPos;
}
OrderedMap<engine::Vector3> coreTables::*savedTrackWidthOf(axle side) {
    return side == axle::front ? &coreTables::frontTrackWidth_Data : &coreTables::rearTrackWidth_Data;
}

}  // namespace

tuningCore::sliderRef& tuningCore::sliderAt(tuningSliderIndex which) { return this->*rowOf(which).slider; }
tuningCore::labelRef& tuningCore::valueLabelAt(tuningSliderIndex which) { return this->*rowOf(which).valueLabel; }

std::string tuningCore::valueText(tuningSliderIndex which, float value) {
    const sliderRow& row = rowOf(which);
    return label(shownValue(row.unit, value), row.format);
}

void tuningCore::awake() {
    instance = this;
    getDefParam();
    suspensionsSettingsPanel_setActive();
}

void tuningCore::getDefParam() {
    switch (tuningStageOf(core::Instance()->visible_car)) {
        case 1: setMinAndMaxForStage_1(); break;
        case 2: setMinAndMaxForStage_2(); break;
        case 3: setMinAndMaxForStage_3(); break;
        default: setMinAndMaxForStock(); break;
    }
    const carDefaultParameters& factory = takeFactoryPlaces();
    const generalCarSettings& record = currentRecord();
    // Values are copied first: each change runs its handler, which writes the record. A track
    // width slider shows the offset of the record's wheel place from the factory place.
    std::array<float, kTuningSliderCount> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const sliderRow& row = kSliderRows[i];
        if (row.recordValue) {
            values[i] = record.*row.recordValue;
        } else {
            const auto track = trackWidthOf(row.side);
            values[i] = std::abs(std::abs((record.*track).x) - std::abs((factory.*track).x));
        }
    }
    setSliderValues(values);
}

const carDefaultParameters& tuningCore::takeFactoryPlaces() {
    const carDefaultParameters& factory = factoryRecord();
    frontTrackDefaultPos = factory.frontTrackWidth;
    rearTrackDefaultPos = factory.rearTrackWidth;
    engine::VehicleController& controller = carController();
    frontSpringState = collider(controller.frontLeftWheel).suspensionSpring;
    rearSpringState = collider(controller.rearLeftWheel).suspensionSpring;
    return factory;
}

void tuningCore::setSliderValues(const std::array<float, kTuningSliderCount>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) (this->*kSliderRows[i].slider)->setValue(values[i]);
}

void tuningCore::resetToDefParam() {
    const carDefaultParameters& factory = takeFactoryPlaces();
    // The track widths go back to no offset, every other slider to the factory value.
    std::array<float, kTuningSliderCount> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = kSliderRows[i].recordValue ? factory.*kSliderRows[i].recordValue : 0.0f;
    setSliderValues(values);
}

engine::Image& tuningCore::partOfImage(const objectRef& obj) {
    auto* img = obj->getComponent<engine::Image>();
    if (!img) throw std::runtime_error("'" + obj->name + "' has no image");
    return *img;
}

void tuningCore::showTab(const objectRef& tab) {
    for (const objectRef* p : {&suspensionPanel, &brakesSettingsPanel, &steeringSettingsPanel, &changeWheelsPanel, &carPaintPanel})
        (*p)->setActive(p == &tab);
}

void tuningCore::openSliderTab(const objectRef& tab) {
    showTab(tab);
    buyBttnForGarage->setActive(false);
    getDefParam();
    currentRecord().applySavedSettings();
}

void tuningCore::suspensionsSettingsPanel_setActive() { openSliderTab(suspensionPanel); }
void tuningCore::brakesSettingsPanel_setActive() { openSliderTab(brakesSettingsPanel); }
void tuningCore::steeringSettingsPanel_setActive() { openSliderTab(steeringSettingsPanel); }

void tuningCore::changeWheelsPanel_setActive() {
    showTab(changeWheelsPanel);
    buyBttnForGarage->setActive(false);
    objToBuy = "wheels";
    currentRecord().applySavedSettings();
    checkWheelsOnSet();
}

void tuningCore::carPaintPanel_setActive() {
    showTab(carPaintPanel);
    currentRecord().applySavedSettings();
    bodyPaintBttn_SetActive();
    checkColorOnSet();
}

void tuningCore::onSliderMoved(tuningSliderIndex which) {
    if (isSettingRanges) return;
    const sliderRow& row = rowOf(which);
    const float v = (this->*row.slider)->value();
    // The live car first: without a car the handler fails here and the label keeps its text.
    if (row.effect != carEffect::none) {
        engine::VehicleController& controller = carController();
        engine::VehicleWheel& left = leftWheel(controller, row.side);
        engine::VehicleWheel& right = rightWheel(controller, row.side);
        const engine::Vector3& factoryPlace = factoryPlaceOf(*this, row.side);
        engine::SuspensionSpring& springCopy = row.side == axle::front ? frontSpringState : rearSpringState;
        switch (row.effect) {
            case carEffect::trackWidth:
                place(left).localPosition = leftPlace(factoryPlace, v);
                place(right).localPosition = rightPlace(factoryPlace, v);
                break;
            case carEffect::travel: collider(left).suspensionDistance = collider(right).suspensionDistance = v; break;
            case carEffect::camber: left.camber = right.camber = v; break;
            case carEffect::spring:
            case carEffect::damper:
                (row.effect == carEffect::spring ? springCopy.spring : springCopy.damper) = v;
                collider(left).suspensionSpring = collider(right).suspensionSpring = springCopy;
                break;
            case carEffect::controller: controller.*row.controllerValue = v; break;
            case carEffect::none: break;
        }
        // A changed wheel wakes the car, so that it settles on it.
        if (row.effect != carEffect::controller) controller.setAtRest(false);
    }
    (this->*row.valueLabel)->text = label(shownValue(row.unit, v), row.format);
    if (row.recordValue) {
        currentRecord().*row.recordValue = v;
    } else {
        currentRecord().*trackWidthOf(row.side) = leftPlace(factoryPlaceOf(*this, row.side), v);
    }
}

void tuningCore::savePreset() {
    core& state = *core::Instance();
    const std::string key = previewedCar().car_specs_name;
    for (const sliderRow& row : kSliderRows) {
        const float v = (this->*row.slider)->value();
        if (row.savedTable)
            (state.*row.savedTable).set(key, v);
        else
            (state.*savedTrackWidthOf(row.side)).set(key, leftPlace(factoryPlaceOf(*this, row.side), v));
    }
    state.saveCarsSettings();
}

}  // namespace game
