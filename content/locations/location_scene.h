// The five location scenes, each built by one builder from its map's track data: the run
// controller and timer, the blur switch, the chase camera, the world with its triggers and
// scenery, and the interface.
#pragma once
#include <string>

#include "engine/core/scene.h"

namespace content {

/// Builds the location `displayName` ("FUJI MOUNT", "TRAINING BASE", "RAVIK CITY",
/// "VELOCITY HILL" or "DRIFT SCHOOL") into `scene`.
void buildLocationScene(engine::Scene& scene, const std::string& displayName);

}  // namespace content
