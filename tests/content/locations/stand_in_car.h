// A stand-in car for the cases about a car without a car specification: a chassis on a rigid body
// with one box tagged "car_collider", four wheel colliders, a body renderer whose second material
// is the brake light, and the engine, mass and drive of the catalogue entry `numbersOf`. The root
// is tagged "car", as every car template is.
#pragma once
#include <string>

#include "engine/core/resources.h"

namespace location_test {

/// Car key of the stand-in with the stock hachiroku's numbers ("Cars/standin/standin").
inline constexpr const char* kStandInCar = "standin";

/// A stand-in template with the numbers of the catalogue key `numbersOf`.
engine::Template testCarTemplate(const std::string& numbersOf, const std::string& key = kStandInCar);

/// Registers the stand-in as "Cars/standin/standin".
void registerStandInCar(engine::Resources& resources);

}  // namespace location_test
