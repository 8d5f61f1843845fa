/*
 * Turns a location's name into its finished geometry. The name gives a file path and a catalogue
 * entry; the parsed file and the entry's poses become one layout, from which the meshes, triggers
 * and volumes are derived. The ground's height function is built before the meshes and shared, so
 * road skirts, ground, boundary and scenery agree on where the ground lies.
 */
#include "content/track/track_builder.h"

#include <cctype>
#include <fstream>
#include <stdexcept>

#include "content/track/course_paths.h"
#include "content/track/road_kerbs.h"
#include "content/track/road_mesh.h"
#include "content/track/scenery_layout.h"
#include "content/track/track_layout.h"
#include "content/track/track_volumes.h"
#include "game/common/comma_list.h"
#include "game/state/locations.h"

namespace content {

trackData buildTrack(const nlohmann::json& anchors, const std::vector<spawnPose>& spawns) {
    trackLayout layout = readTrackLayout(anchors, spawns);
    trackData out;
    out.map = layout.map;
    groundField field(layout);
    out.road = buildRoadMesh(layout, field);
    out.ground = buildGroundMesh(layout, field);
    out.kerbs = buildKerbMesh(layout);
    out.segments = buildSegmentTriggers(layout);
    out.courses = buildCourses(layout, spawns);
    out.offTrackZones = buildOffTrackZones(layout, spawns);
    out.boundary = buildBoundary(field);
    // Taken from the finished road and ground meshes, so both must be built before this step.
    out.killVolume = buildKillVolume(out.road, out.ground);
    out.scenery = placeScenery(layout, field);
    return out;
}

std::string trackFilePath(const std::string& map) {
    std::string file;
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    for (char c : map) file += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::string(SLIPANGLE_ASSETS_DIR) + "/tracks/" + file + ".json";
}

std::vector<spawnPose> spawnPosesOf(const std::string& map) {
    for (const auto& m : game::locationCatalogue()) {
        if (m.name != map) continue;
        std::vector<spawnPose> out;
        for (const auto& c : m.configs) {
            spawnPose p{std::string(c.name), c.position, game::spawnRotation(c.pitchDeg, c.yawDeg), {}};
            for (auto i : game::splitCommaInts(game::expandSegmentRanges(c.segments))) p.allowedSegments.push_back(i);
            out.push_back(std::move(p));
        }
        // The first entry of that name decides; one without configs gives an empty list, not the
        // exception below.
        return out;
    }
    throw std::out_of_range("no location named \"" + map + "\"");
}

trackData loadTrack(const std::string& map) {
    std::ifstream in(trackFilePath(map));
    if (!in) throw std::runtime_error("cannot read " + trackFilePath(map));
    return buildTrack(nlohmann::json::parse(in), spawnPosesOf(map));
}

}  // namespace content
