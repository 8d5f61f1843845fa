// The preview pictures of the six scene-change targets, shown by the loading panel while the next
// scene loads. They are screenshots of the scenes themselves (scripts/make-previews), stored as
// PNG files in assets/previews/ and registered as sprites under the names the loader looks for.
#pragma once
#include <string>

#include "engine/core/resources.h"

namespace content {

/// The picture prefixes of the loader's six targets, in build order ("garage" ... "Drift School").
inline constexpr const char* kPreviewPrefixes[] = {"garage",     "fuji_mount",    "training_base",
                                                   "ravik_city", "velocity_hill", "Drift School"};

/// Registers "Preview Scenes Images/<prefix>_preview_image" for every prefix whose file
/// "<prefix>_preview_image.png" in `folder` decodes; a missing or broken file is logged and
/// skipped (the panel then shows no picture for that target).
void registerPreviewImages(engine::Resources& resources, const std::string& folder = SLIPANGLE_ASSETS_DIR "/previews");

}  // namespace content
