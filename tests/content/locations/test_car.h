// A stand-in car template for the location tests until the real car templates exist: a chassis
// on a rigid body with one box tagged "car_collider", four wheel colliders, a body renderer whose
// second material is the brake light, and engine, mass and drive from the catalogue entry of its
// key. The root is tagged "car", as every car template is.
#pragma once
#include <string>

#include "engine/core/resources.h"

namespace location_test {

/// A template for the car key `key`, its numbers taken from the game state's catalogue tables.
engine::Template testCarTemplate(const std::string& key);

/// Registers a stand-in template at "Cars/<base>/<key>" for every key of the catalogue.
void registerTestCars(engine::Resources& resources);

}  // namespace location_test
