// The anchor file of a location read into sampled centre lines. A road is a smooth curve through
// its anchors: between two anchors a cubic Hermite span whose end tangents are unit directions
// scaled by the span's chord. An anchor's direction is the spawn's forward when the anchor stands
// for a spawn pose (so the car faces along the road and the road's slope is the spawn's pitch),
// the given yaw when it has one, and otherwise the bisector of its two chords; an anchor marked
// level has no slope along the road (the last metres before a junction, which meet the other road
// level). Segment boundaries are pinned to anchors with an offset in metres along the road, so that
// moving an anchor keeps the numbering where it belongs.
//
// The file: {"map", "spawnClearance" (m), "segmentMargin" (m), "roads": [{"name", "width" (m),
// "anchors": [...]}], "pads": [{"centre": [x, y, z] | "around": config, "shift": [dx, dz],
// "size": [w, l], "yaw"}], "ground": {"cell", "shoulder", "reach"}, "scenery": [{"kind", "count",
// "seed"}]}. An anchor is {"p": [x, y, z]}, {"spawn": config, "reverse": true when the road runs
// against the spawn's heading} or {"at": id} (a road end on another road's anchor: a junction),
// with optional "id", "yaw" (degrees), "level" and "seg": [[index, offset m], ...]; a pin with
// index -1 ends the numbering.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/track/track_data.h"

namespace content {

/// One point of a sampled centre line.
struct roadSample {
    engine::Vector3 position;  ///< centre of the road surface, metres
    engine::Vector3 tangent;   ///< unit direction of increasing distance
    float distance = 0;        ///< metres along the road from its first anchor
};

/// A stretch of one road that belongs to a numbered segment.
struct segmentSpan {
    int index = 0;    ///< segment number
    float from = 0;   ///< start, metres along the road
    float to = 0;     ///< end, metres along the road
};

/// Where an end of a road meets another road (a junction or a continuation).
struct roadJoin {
    int road = -1;            ///< index of the other road; -1 when the end is free
    std::size_t sample = 0;   ///< sample of the other road at the meeting point
};

/// A road of the network, sampled every two metres or less.
struct roadLine {
    std::string name;                           ///< name from the anchor file
    float width = 12;                           ///< surface width, metres
    std::vector<roadSample> samples;            ///< centre line, in road order
    std::vector<std::size_t> anchorSamples;     ///< sample index of each anchor
    std::vector<segmentSpan> segments;          ///< numbered stretches, in road order
    roadJoin startJoin;                         ///< what the first anchor meets
    roadJoin endJoin;                           ///< what the last anchor meets
    /// Length of the centre line, metres.
    float length() const { return samples.empty() ? 0 : samples.back().distance; }
    /// Index of the sample nearest to distance `d` along the road.
    std::size_t sampleAt(float d) const;
    /// Segment number at distance `d`, or -1 on an unnumbered stretch.
    int segmentAt(float d) const;
};

/// A flat paved area: a practice ground or a skid pad.
struct padArea {
    engine::Vector3 centre;  ///< centre of the surface, metres
    float halfWidth = 50;    ///< half size across (local x), metres
    float halfLength = 50;   ///< half size along (local z), metres
    float yawDeg = 0;        ///< rotation of the pad, degrees
};

/// How the ground around the roads is laid.
struct groundSettings {
    float cell = 6;       ///< grid spacing, metres
    float shoulder = 6;   ///< flat verge beyond each road edge, metres
    float reach = 90;     ///< how far the roads shape the ground, and the world reaches past them to its walls, metres
};

/// A request for scattered scenery.
struct sceneryRule {
    std::string kind;      ///< piece kind
    int count = 0;         ///< how many to place
    unsigned seed = 1;     ///< seed of the placement sequence
};

/// A location's layout read from its anchor file.
struct trackLayout {
    std::string map;                     ///< map display name
    float clearance = 0.3f;              ///< height of a spawn position above the road, metres
    float segmentMargin = 2;             ///< how far a segment trigger reaches beyond the road edge, metres
    std::vector<roadLine> roads;         ///< road network
    std::vector<padArea> pads;           ///< paved open areas
    groundSettings ground;               ///< ground grid settings
    std::vector<sceneryRule> scenery;    ///< scenery to scatter
};

/// Reads an anchor document; spawn anchors take their pose from `spawns`. Throws
/// std::runtime_error naming the fault for an unknown spawn or anchor id, a junction anchor that
/// is not at a road end, a segment numbered twice or a pin off its road.
trackLayout readTrackLayout(const nlohmann::json& doc, const std::vector<spawnPose>& spawns);

/// Horizontal distance between two points, metres.
float horizontalDistance(const engine::Vector3& a, const engine::Vector3& b);

}  // namespace content
