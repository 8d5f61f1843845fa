#pragma once
#include "engine/core/scene.h"

namespace content {

/// Fills "Starting Scene": a canvas with the turning progress circle and the `game_loader`.
void buildStartScene(engine::Scene& scene);

}  // namespace content
