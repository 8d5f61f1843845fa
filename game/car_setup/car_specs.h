// The car specification on the root of every car template: it ties the car's vehicle controller,
// its factory and current parameter records, its body renderer and its four wheel objects to the
// car key. When the car wakes it switches the car on and puts the player's stored tuning, paint
// and wheels on it through the current record's applier (generalCarSettings::applySavedSettings).
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/state/car_paint_core.h"
#include "game/car_setup/car_parameters.h"

namespace engine {
class MeshRenderer;
class VehicleController;
}  // namespace engine

namespace game {

/// The car specification component. All fields but `thisZyl` and `instance` come with the template.
class car_specs : public engine::Component {
public:
    /// The car's factory record (owned by the resource store).
    const carDefaultParameters* defParameters = nullptr;
    /// The car's current record (owned by the resource store, shared by every copy of the template).
    generalCarSettings* GeneralCarSettings = nullptr;
    /// Paint shown on the body: the stored one after the applier ran, or a previewed one.
    const carPaintCore* currentBodyColor = nullptr;
    /// The cached instance for `Instance`.
    static engine::Ref<car_specs> instance;
    /// The car's vehicle controller, found on the same object when the component wakes.
    engine::Ref<engine::VehicleController> thisZyl;
    /// Car key of this template; paint and wheels are read and written under it.
    std::string car_specs_name;
    /// The body renderer.
    engine::Ref<engine::MeshRenderer> bodyColor;
    /// Index of the paint material among the body renderer's materials.
    std::int32_t colorNumber = 0;
    /// Front-left wheel model object (mesh filter with the wheel model, renderer with the rim material first).
    engine::Ref<engine::GameObject> fl_obj;
    /// Front-right wheel model object.
    engine::Ref<engine::GameObject> fr_obj;
    /// Rear-left wheel model object.
    engine::Ref<engine::GameObject> rl_obj;
    /// Rear-right wheel model object.
    engine::Ref<engine::GameObject> rr_obj;

    /// The cached car, else the one found in the scene by type (cached); null when there is none.
    static car_specs* Instance();

    /// Runs once when the template is instantiated: caches itself, finds the controller, records
    /// the visible car, switches the controller and engine sound on, stills the garage's car, and
    /// runs the applier.
    void awake() override;

    /// Puts the class-wide fields back to their defaults (tests).
    static void resetStatics();
};

}  // namespace game
