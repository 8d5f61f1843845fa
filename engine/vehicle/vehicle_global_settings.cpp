/*
 * Holds the gearbox flag shared by all vehicles and registers a reset to true.
 */
#include "engine/vehicle/vehicle_global_settings.h"

#include "engine/core/statics.h"

namespace engine {

bool VehicleGlobalSettings::automaticGear = true;

namespace {
const bool kReset = registerStaticReset([] { VehicleGlobalSettings::automaticGear = true; });
}

}  // namespace engine
