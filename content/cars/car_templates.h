// The 98 car templates "Cars/<base>/<key>", all from one builder: each base car's body from
// assets/cars/bodies.json, each variant's mass, engine and driven wheels from its catalogue row,
// its wheel places and tuning from its factory record, its tyres' side grip from
// assets/cars/tyres.json.
//
// A template builds this tree (the root is named after the car key and tagged "car"):
//   root             Rigidbody, VehicleController (switched off until the car wakes),
//                    car_specs, EngineSound and EngineRpmFeeder (switched off as well)
//   body_collider    BoxCollider, tagged "car_collider": the chassis, from the underside to the roof
//   body             the painted shell; the paint is material `colorNumber` of its renderer
//   glass            the cabin's windows
//   trim             the bumpers' dark bands and the grille
//   headlights       the two headlights on the nose
//   brake_lights     the brake-light renderer (`car_lights_material`, index `car_lights_mat_index`)
//   wheel_collider_FL .. _RR   the wheel colliders at the factory record's wheel places
//   wheel_FL .. _RR  the drawn wheels: the wheel set's rim model and rim material, scaled to the
//                    tyre, each with a child "tyre"
// The chassis frame is the factory records' (x right, y up, z forward); the ground under the
// stock car at rest lies a few centimetres below its origin, so a car placed on a road settles by
// rising a little on its springs.
#pragma once
#include <filesystem>

#include "content/cars/car_bodies.h"
#include "engine/core/resources.h"
#include "game/car_setup/car_parameters.h"

namespace content {

/// Resource folder of the current records, one per car key ("generalCarSettings/<key>").
inline constexpr const char* kCurrentRecordFolder = "generalCarSettings";

/// Spring target position of every wheel (the car rests at half its travel).
inline constexpr float kSuspensionTarget = 0.5f;

/// Height of the ground in the chassis frame under the stock car `stock` at rest: each axle's
/// wheel centre rests at the target share of its travel below the top of the travel, metres.
float stockGroundY(const carBody& body, const game::carDefaultParameters& stock);

/// Registers the rim models, one current record per car key and the 98 car templates, built from
/// `assetsRoot`. The store must already hold the car-setup assets (paints, wheel sets, factory
/// records). Throws std::runtime_error when a catalogue base has no body or a record is missing.
void registerCarTemplates(engine::Resources& store, const std::filesystem::path& assetsRoot);

/// The same from the game's own assets folder.
void registerCarTemplates(engine::Resources& store);

}  // namespace content
