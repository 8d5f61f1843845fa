#include "game/car_setup/car_specs.h"

#include <stdexcept>

#include "engine/vehicle/engine_sound.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/common/instance.h"
#include "game/common/static_resets.h"
#include "game/state/core.h"

namespace game {

engine::Ref<car_specs> car_specs::instance;

namespace {
const bool registered = registerStaticReset(&car_specs::resetStatics);

// The car's own engine sound and feed may sit on the root or on any child, switched off.
template <typename T>
void enableInCar(engine::GameObject& car) {
    if (T* c = car.getComponentInChildren<T>(true)) c->setEnabled(true);
}
}  // namespace

void car_specs::resetStatics() { instance = nullptr; }

car_specs* car_specs::Instance() { return instanceOf(instance); }

void car_specs::awake() {
    (void)registered;
    instance = this;
    thisZyl = gameObject().getComponent<engine::VehicleController>();
    core* state = core::Instance();
    if (!state) throw std::runtime_error("a car woke without a game state");
    state->visible_car = car_specs_name;

    engine::VehicleController& controller = *thisZyl;
    controller.setEnabled(true);
    enableInCar<engine::EngineSound>(gameObject());
    enableInCar<engine::EngineRpmFeeder>(gameObject());

    // The garage shows the car standing still, whatever inputs the template carries.
    if (core::is_garage) {
        controller.gasInput = 0;
        controller.steerInput = 0;
        controller.brakeInput = 0;
        controller.handbrakeInput = 0;
    }
    if (!GeneralCarSettings) throw std::runtime_error(car_specs_name + " has no current record");
    GeneralCarSettings->applySavedSettings();
}

}  // namespace game
