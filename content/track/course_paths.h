// The course of each timed config. A config and its twin ("_rev") drive the same road between
// their two spawns, so the course is the shortest way from the config's spawn, setting off the way
// the car faces, to its twin's spawn, over the config's allowed segments and unnumbered stretches
// only (a non-allowed branch at a junction is never taken). The start line stands a few metres
// ahead of the spawn and the finish just short of the twin's spawn, which the anchor files place
// near the far end of the last allowed segment; where a twin stands on an unnumbered approach (a
// lead-in or a turning loop), its approach is timed in both directions alike.
#pragma once
#include <vector>

#include "content/track/track_layout.h"

namespace content {

/// Distance from the spawn to the start line when the run is timed from the spawn, metres.
constexpr float kStartAhead = 10.0f;

/// Where a spawn stands on the network.
struct networkPlace {
    int road = -1;            ///< road index, -1 when off every road
    std::size_t sample = 0;   ///< nearest sample
    int direction = 1;        ///< +1 when the spawn faces increasing distance, -1 otherwise
};

/// The road place of a spawn: within 3 m sideways and 1.5 m of the expected height of a road.
networkPlace locateSpawn(const trackLayout& layout, const spawnPose& spawn);

/// Courses of the timed configs of `spawns`, in their order. Throws std::runtime_error when a
/// timed config's spawn is off the roads, has no twin, or cannot reach its twin.
std::vector<configCourse> buildCourses(const trackLayout& layout, const std::vector<spawnPose>& spawns);

}  // namespace content
