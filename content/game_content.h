// The game's content as the engine sees it: the seven scenes of the build list, the resources
// they are built from and the advert placements, each registered in one call at start-up.
#pragma once
#include "engine/core/engine.h"

namespace content {

/// Display names of the locations in build order (build indices 2 to 6).
inline constexpr const char* kLocationScenes[] = {"FUJI MOUNT", "TRAINING BASE", "RAVIK CITY", "VELOCITY HILL", "DRIFT SCHOOL"};

/// What the command line chooses of the scenes' content.
struct gameOptions {
    /// True when the developer overlays are drawn: the frame-rate overlay from the start-up scene
    /// on (it stays for the whole process) and the render overlay in every location.
    bool developerOverlays = false;
};

/// Registers the seven scenes of the build list and every resource of the game with `engine`.
void registerGame(engine::Engine& engine, const gameOptions& options = {});

/// Configures the four advert placements of the local advert network with their kinds.
void registerAdPlacements(engine::Engine& engine);

/// Registers only the resources (templates, data assets, sprites).
void registerResources(engine::Engine& engine);

}  // namespace content
