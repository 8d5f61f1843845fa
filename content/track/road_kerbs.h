// Kerbs where a road bends: thin red and white strips lying on the surface along both edges of
// every stretch tighter than a radius, so a bend ahead reads from afar. They are drawn only: the
// road's collision surface stays the road's own.
#pragma once
#include "content/track/track_data.h"
#include "content/track/track_layout.h"

namespace content {

/// Bends tighter than this radius get kerbs, metres.
inline constexpr float kKerbRadius = 90.0f;
/// Width of a kerb inside the road's edge, metres.
inline constexpr float kKerbWidth = 0.8f;
/// Height of a kerb's face above the road, metres.
inline constexpr float kKerbLift = 0.025f;

/// The kerbs of every road of `layout`, with kerb marking coordinates (red and white along them).
meshData buildKerbMesh(const trackLayout& layout);

}  // namespace content
