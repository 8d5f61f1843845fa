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
    const std::array<const sliderRef*, kTuningSliderCount> sliders = {
        &frontTrackWidth, &rearTrackWidth, &frontDistance, &rearDistance, &frontCamberAngel, &rearCamberAngel,
        &frontSpring, &rearSpring, &frontDamping, &rearDamping, &brakeTorqueSlider, &maxSteerAngleSlider,
        &steeringSensetivitySlider, &antiRollFrontHorizontalSlider, &antiRollRearHorizontalSlider};
    // A value the new range clamps raises value-changed events; the handlers ignore them while the
    // flag is set, so a range change never reaches the live car or a record.
    isSettingRanges = true;
    struct clearFlag {
        bool& flag;
        ~clearFlag() { flag = false; }
    } guard{isSettingRanges};
    for (std::size_t i = 0; i < sliders.size(); ++i) {
        (*sliders[i])->setMinValue(ranges[i].min);
        (*sliders[i])->setMaxValue(ranges[i].max);
    }
}

void tuningCore::setMinAndMaxForStock() { applyRanges(0); }
void tuningCore::setMinAndMaxForStage_1() { applyRanges(1); }
void tuningCore::setMinAndMaxForStage_2() { applyRanges(2); }
void tuningCore::setMinAndMaxForStage_3() { applyRanges(3); }

}  // namespace game

// The workshop on the previewed car. S is the car specification, R its current record, F its
// factory record, C its vehicle controller, G the game state.
namespace game {

namespace {

car_specs& carS() { return required(car_specs::Instance(), "the scene holds no car"); }
engine::VehicleController& carC() { return *carS().thisZyl; }
generalCarSettings& carR() {
    generalCarSettings* r = carS().GeneralCarSettings;
    if (!r) throw std::runtime_error("the car has no current record");
    return *r;
}
const carDefaultParameters& carF() {
    const carDefaultParameters* f = carS().defParameters;
    if (!f) throw std::runtime_error("the car has no factory record");
    return *f;
}
engine::WheelCollider& collider(engine::VehicleWheel& w) { return *w.wheelCollider; }
engine::Transform& place(engine::VehicleWheel& w) { return w.wheelCollider->transform(); }

std::string label(float v, const char* format) { return engine::formatNumber(v, format); }

}  // namespace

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
    const carDefaultParameters& F = carF();
    frontTrackDefaultPos = F.frontTrackWidth;
    rearTrackDefaultPos = F.rearTrackWidth;
    engine::VehicleController& C = carC();
    frontSpringState = collider(C.frontLeftWheel).suspensionSpring;
    rearSpringState = collider(C.rearLeftWheel).suspensionSpring;
    const generalCarSettings& R = carR();
    // Values are copied first: each change runs its handler, which writes R.
    const std::array<float, kTuningSliderCount> values = {
        std::abs(std::abs(R.frontTrackWidth.x) - std::abs(F.frontTrackWidth.x)),
        std::abs(std::abs(R.rearTrackWidth.x) - std::abs(F.rearTrackWidth.x)),
        R.frontSuspensionsDistance, R.rearSuspensionsDistance, R.frontCamberAngle, R.rearCamberAngle,
        R.frontSpring, R.rearSpring, R.frontDamping, R.rearDamping, R.maxBrakeTorque, R.maxSteerAngle,
        R.steeringSensetivity, R.antiRollFrontHorizontal, R.antiRollRearHorizontal};
    setSliderValues(values);
}

void tuningCore::setSliderValues(const std::array<float, kTuningSliderCount>& values) {
    const std::array<const sliderRef*, kTuningSliderCount> sliders = {
        &frontTrackWidth, &rearTrackWidth, &frontDistance, &rearDistance, &frontCamberAngel, &rearCamberAngel,
        &frontSpring, &rearSpring, &frontDamping, &rearDamping, &brakeTorqueSlider, &maxSteerAngleSlider,
        &steeringSensetivitySlider, &antiRollFrontHorizontalSlider, &antiRollRearHorizontalSlider};
    for (std::size_t i = 0; i < sliders.size(); ++i) (*sliders[i])->setValue(values[i]);
}

void tuningCore::resetToDefParam() {
    const carDefaultParameters& F = carF();
    frontTrackDefaultPos = F.frontTrackWidth;
    rearTrackDefaultPos = F.rearTrackWidth;
    engine::VehicleController& C = carC();
    frontSpringState = collider(C.frontLeftWheel).suspensionSpring;
    rearSpringState = collider(C.rearLeftWheel).suspensionSpring;
    setSliderValues({0, 0, F.frontSuspensionsDistance, F.rearSuspensionsDistance, F.frontCamberAngle, F.rearCamberAngle,
                     F.frontSpring, F.rearSpring, F.frontDamping, F.rearDamping, F.maxBrakeTorque, F.maxSteerAngle,
                     F.steeringSensetivity, F.antiRollFrontHorizontal, F.antiRollRearHorizontal});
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
    carR().applySavedSettings();
}

void tuningCore::suspensionsSettingsPanel_setActive() { openSliderTab(suspensionPanel); }
void tuningCore::brakesSettingsPanel_setActive() { openSliderTab(brakesSettingsPanel); }
void tuningCore::steeringSettingsPanel_setActive() { openSliderTab(steeringSettingsPanel); }

void tuningCore::changeWheelsPanel_setActive() {
    showTab(changeWheelsPanel);
    buyBttnForGarage->setActive(false);
    objToBuy = "wheels";
    carR().applySavedSettings();
    checkWheelsOnSet();
}

void tuningCore::carPaintPanel_setActive() {
    showTab(carPaintPanel);
    carR().applySavedSettings();
    bodyPaintBttn_SetActive();
    checkColorOnSet();
}

namespace {
// Wheels of an axle outward by `v` metres from the factory place `d` of the left wheel.
engine::Vector3 leftPlace(const engine::Vector3& d, float v) { return {-std::abs(d.x) - v, d.y, d.z}; }
engine::Vector3 rightPlace(const engine::Vector3& d, float v) { return {std::abs(d.x) + v, d.y, d.z}; }
}  // namespace

void tuningCore::setFrontTrackWidth() {
    if (isSettingRanges) return;
    const float v = frontTrackWidth->value();
    engine::VehicleController& C = carC();
    place(C.frontLeftWheel).localPosition = leftPlace(frontTrackDefaultPos, v);
    place(C.frontRightWheel).localPosition = rightPlace(frontTrackDefaultPos, v);
    C.setAtRest(false);
    frontTrackWidthText->text = label(v * 100, "N1");
    carR().frontTrackWidth = leftPlace(frontTrackDefaultPos, v);
}

void tuningCore::setRearTrackWidth() {
    if (isSettingRanges) return;
    const float v = rearTrackWidth->value();
    engine::VehicleController& C = carC();
    place(C.rearLeftWheel).localPosition = leftPlace(rearTrackDefaultPos, v);
    place(C.rearRightWheel).localPosition = rightPlace(rearTrackDefaultPos, v);
    C.setAtRest(false);
    rearTrackWidthText->text = label(v * 100, "N1");
    carR().rearTrackWidth = leftPlace(rearTrackDefaultPos, v);
}

void tuningCore::setFrontSuspensionsDistance() {
    if (isSettingRanges) return;
    const float v = frontDistance->value();
    engine::VehicleController& C = carC();
    collider(C.frontLeftWheel).suspensionDistance = collider(C.frontRightWheel).suspensionDistance = v;
    C.setAtRest(false);
    frontDistanceText->text = label(v * 100, "N0");
    carR().frontSuspensionsDistance = v;
}

void tuningCore::setRearSuspensionsDistance() {
    if (isSettingRanges) return;
    const float v = rearDistance->value();
    engine::VehicleController& C = carC();
    collider(C.rearLeftWheel).suspensionDistance = collider(C.rearRightWheel).suspensionDistance = v;
    C.setAtRest(false);
    rearDistanceText->text = label(v * 100, "N0");
    carR().rearSuspensionsDistance = v;
}

void tuningCore::setFrontCamberAngle() {
    if (isSettingRanges) return;
    const float v = frontCamberAngel->value();
    engine::VehicleController& C = carC();
    C.frontLeftWheel.camber = C.frontRightWheel.camber = v;
    C.setAtRest(false);
    frontCamberAngleText->text = label(v, "N1");
    carR().frontCamberAngle = v;
}

void tuningCore::setRearCamberAngle() {
    if (isSettingRanges) return;
    const float v = rearCamberAngel->value();
    engine::VehicleController& C = carC();
    C.rearLeftWheel.camber = C.rearRightWheel.camber = v;
    C.setAtRest(false);
    rearCamberAngleText->text = label(v, "N1");
    carR().rearCamberAngle = v;
}

void tuningCore::setFrontSuspensionsSpring() {
    if (isSettingRanges) return;
    const float v = frontSpring->value();
    engine::VehicleController& C = carC();
    frontSpringState.spring = v;
    collider(C.frontLeftWheel).suspensionSpring = collider(C.frontRightWheel).suspensionSpring = frontSpringState;
    C.setAtRest(false);
    frontSpringText->text = label(v / 1000, "N0");
    carR().frontSpring = v;
}

void tuningCore::setRearSuspensionsSpring() {
    if (isSettingRanges) return;
    const float v = rearSpring->value();
    engine::VehicleController& C = carC();
    rearSpringState.spring = v;
    collider(C.rearLeftWheel).suspensionSpring = collider(C.rearRightWheel).suspensionSpring = rearSpringState;
    C.setAtRest(false);
    rearSpringText->text = label(v / 1000, "N0");
    carR().rearSpring = v;
}

void tuningCore::setFrontSuspensionsDamping() {
    if (isSettingRanges) return;
    const float v = frontDamping->value();
    engine::VehicleController& C = carC();
    frontSpringState.damper = v;
    collider(C.frontLeftWheel).suspensionSpring = collider(C.frontRightWheel).suspensionSpring = frontSpringState;
    C.setAtRest(false);
    frontDampingText->text = label(v / 100, "N0");
    carR().frontDamping = v;
}

void tuningCore::setRearSuspensionsDamping() {
    if (isSettingRanges) return;
    const float v = rearDamping->value();
    engine::VehicleController& C = carC();
    rearSpringState.damper = v;
    collider(C.rearLeftWheel).suspensionSpring = collider(C.rearRightWheel).suspensionSpring = rearSpringState;
    C.setAtRest(false);
    rearDampingText->text = label(v / 100, "N0");
    carR().rearDamping = v;
}

void tuningCore::setBrakeTorque() {
    if (isSettingRanges) return;
    const float v = brakeTorqueSlider->value();
    carC().brakeTorque = v;
    brakeTorqueText->text = label(v / 100, "N0");
    carR().maxBrakeTorque = v;
}

void tuningCore::setMaxSteerAngle() {
    if (isSettingRanges) return;
    // No live effect: the controller's angle changes with the next applier run, from the store.
    const float v = maxSteerAngleSlider->value();
    maxSteerAngleText->text = label(v, "N0");
    carR().maxSteerAngle = v;
}

void tuningCore::setSteeringSensetivity() {
    if (isSettingRanges) return;
    const float v = steeringSensetivitySlider->value();
    carC().steeringSensitivity = v;
    steeringSensetivityText->text = label(v, "N1");
    carR().steeringSensetivity = v;
}

void tuningCore::setAntiRollFrontHorizontal() {
    if (isSettingRanges) return;
    const float v = antiRollFrontHorizontalSlider->value();
    carC().antiRollFront = v;
    antiRollFrontHorizontalText->text = label(v / 100, "N0");
    carR().antiRollFrontHorizontal = v;
}

void tuningCore::setAntiRollRearHorizontal() {
    if (isSettingRanges) return;
    const float v = antiRollRearHorizontalSlider->value();
    carC().antiRollRear = v;
    antiRollRearHorizontalText->text = label(v / 100, "N0");
    carR().antiRollRearHorizontal = v;
}

void tuningCore::savePreset() {
    core& G = *core::Instance();
    const std::string key = carS().car_specs_name;
    G.frontTrackWidth_Data.set(key, leftPlace(frontTrackDefaultPos, frontTrackWidth->value()));
    G.rearTrackWidth_Data.set(key, leftPlace(rearTrackDefaultPos, rearTrackWidth->value()));
    G.frontSuspensionsDistance_Data.set(key, frontDistance->value());
    G.rearSuspensionsDistance_Data.set(key, rearDistance->value());
    G.frontCamberAngle_Data.set(key, frontCamberAngel->value());
    G.rearCamberAngle_Data.set(key, rearCamberAngel->value());
    G.frontSuspensionsSpring_Data.set(key, frontSpring->value());
    G.rearSuspensionsSpring_Data.set(key, rearSpring->value());
    G.frontSuspensionsDamping_Data.set(key, frontDamping->value());
    G.rearSuspensionsDamping_Data.set(key, rearDamping->value());
    G.brakeTorque_Data.set(key, brakeTorqueSlider->value());
    G.maxSteerAngle_Data.set(key, maxSteerAngleSlider->value());
    G.steeringSensetivity_Data.set(key, steeringSensetivitySlider->value());
    G.antiRollFrontHorizontal_Data.set(key, antiRollFrontHorizontalSlider->value());
    G.antiRollRearHorizontal_Data.set(key, antiRollRearHorizontalSlider->value());
    G.saveCarsSettings();
}

}  // namespace game
