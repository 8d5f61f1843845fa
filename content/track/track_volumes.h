// Trigger volumes and zones of a location, built from its centre lines. A segment trigger is a
// chain of boxes that follow its stretch of road: each box is cut square to the road and ends
// where the road has turned by a few degrees, so the chain hugs bends; consecutive segments
// overlap by a metre and a half so that the next one is entered before the last one is left.
// Off-track zones stand beside the roads past a strip of verge, and are left out wherever they
// would reach another road, a junction or a spawn.
#pragma once
#include <vector>

#include "content/track/track_layout.h"

namespace content {
class groundField;
}

namespace content {

/// How far consecutive segment triggers overlap, metres.
constexpr float kSegmentOverlap = 1.5f;
/// Height of a segment trigger, metres (from 1.5 m below the road).
constexpr float kTriggerHeight = 6.0f;

/// Position and unit direction at distance `d` along `road` (interpolated between samples).
void pointOnRoad(const roadLine& road, float d, engine::Vector3& position, engine::Vector3& direction);

/// A box across a road at `position`, facing `direction`: `halfWidth` across, `halfLength` along,
/// from `below` metres under the surface to `height - below` above it.
boxVolume boxAcross(const engine::Vector3& position, const engine::Vector3& direction, float halfWidth,
                    float halfLength, float height, float below);

/// The numbered segment triggers, by ascending index.
std::vector<segmentTrigger> buildSegmentTriggers(const trackLayout& layout);

/// Zones beside the roads that put a car off track; none touches a road, a junction or a spawn
/// of `spawns`.
std::vector<boxVolume> buildOffTrackZones(const trackLayout& layout, const std::vector<spawnPose>& spawns);

/// Walls round `field`'s world, a few per side, each from below the ground under it to well above
/// it: the world's edge, which no car can drive or jump past. The ground runs on beyond them.
std::vector<boxVolume> buildBoundary(const groundField& field);

/// A slab 40 m below the lowest surface of `road` and `ground`, reaching 200 m past their extent.
boxVolume buildKillVolume(const meshData& road, const meshData& ground);

}  // namespace content
