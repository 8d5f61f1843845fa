// The one builder of the location roads: reads a location's anchor file (assets/tracks) and makes
// the plain geometry its scene is assembled from: road and ground meshes, numbered segment
// triggers, per timed config its start and finish lines and centre line, off-track zones, a kill
// volume below the world and scattered scenery.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/track/track_data.h"

namespace content {

/// Builds a location from its anchor document and the spawn poses and allowed segments of its
/// configs. Throws std::runtime_error naming the fault when the document and the poses disagree.
trackData buildTrack(const nlohmann::json& anchors, const std::vector<spawnPose>& spawns);

/// Path of the anchor file of `map`: "FUJI MOUNT" is <assets>/tracks/fuji_mount.json.
std::string trackFilePath(const std::string& map);

/// The configs of `map` from the location catalogue, in config-index order; throws
/// std::out_of_range for an unknown map.
std::vector<spawnPose> spawnPosesOf(const std::string& map);

/// Reads `map`'s anchor file and builds it with the catalogue's poses.
trackData loadTrack(const std::string& map);

}  // namespace content
