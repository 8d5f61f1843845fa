// The loading panel that covers the screen while a scene loads, with its preview picture and
// loader labels, kept as templates so the scene loader can place a fresh one each time.
#pragma once
#include "engine/core/resources.h"

namespace content {

/// Registers the loading-panel template and the two loader label templates under
/// "Preview Scenes Images/".
void registerLoadingPanel(engine::Resources& resources);

}  // namespace content
