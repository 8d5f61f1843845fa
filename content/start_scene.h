// The scene the game starts in: the turning progress circle while the start-up loader makes the
// objects that live for the whole run, then opens the garage.
#pragma once
#include "engine/core/scene.h"

namespace content {

/// Fills "Starting Scene": a canvas with the turning progress circle and the `game_loader`.
void buildStartScene(engine::Scene& scene);

}  // namespace content
