// The garage scene (build index 1, "Garage"): the previewed car's stand with the orbit camera, and
// the garage screen's interface with every field of the garage screen, the tuning workshop and the
// settings applier bound to a widget.
#pragma once
#include "engine/core/scene.h"

namespace content {

/// Fills a fresh garage scene.
void buildGarageScene(engine::Scene& scene);

}  // namespace content
