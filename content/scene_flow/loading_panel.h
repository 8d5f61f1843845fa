#pragma once
#include "engine/core/resources.h"

namespace content {

/// Registers the loading-panel template and the two loader label templates under
/// "Preview Scenes Images/".
void registerLoadingPanel(engine::Resources& resources);

}  // namespace content
