// Scenery scattered beside the roads: trees and rocks on the verges of the mountain roads,
// buildings along the city streets, cones on the practice pads. Placement is a fixed pseudo-random
// sequence per rule, so a location looks the same on every visit and in every test.
#pragma once
#include <vector>

#include "content/track/road_mesh.h"

namespace content {

/// Pieces for every scenery rule of `layout`, standing on the ground of `field`, clear of the
/// roads and of each other.
std::vector<sceneryPiece> placeScenery(const trackLayout& layout, const groundField& field);

}  // namespace content
