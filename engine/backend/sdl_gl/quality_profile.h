// What each graphics quality level means for the picture. Levels 1 to 4 are the ones the player
// picks; each step up buys something one can see: shadows, then sharper and softer shadows, then
// smoothed edges, and a longer draw distance all the way.
#pragma once

namespace engine {

/// Drawing settings of one quality level.
struct RenderProfile {
    int shadowMapSize = 0;          ///< pixels per side of the sun's shadow map; 0 draws no shadows
    int shadowFilterRadius = 0;     ///< shadow edge softening: 0 one filtered tap, 1 four of them, 2 a wide 3 x 3 filter
    float shadowRange = 0;          ///< metres around the view that the shadow map covers
    int msaaSamples = 0;            ///< multisample anti-aliasing samples; 0 none
    float drawDistanceFactor = 1;   ///< share of the camera's far plane that is drawn (fog toward it)
};

/// The profile of quality level `level` (0 "very low" .. 4 "ultra"); levels outside take the
/// nearest end.
RenderProfile renderProfileFor(int level);

}  // namespace engine
