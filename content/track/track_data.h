// What the track builder hands to a location scene: plain geometry with no engine objects, so the
// scene (or a test) decides how to turn it into colliders, renderers and triggers. World
// coordinates throughout: metres, y up, yaw turning +z toward +x.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace content {

/// A triangle mesh: three indices per triangle; for triangle (a, b, c) the cross product
/// (b - a) x (c - a) points to the side the per-vertex normals face (up, for the ground).
struct meshData {
    std::vector<engine::Vector3> vertices;  ///< positions, metres
    std::vector<engine::Vector3> normals;   ///< unit normals, smoothed over the triangles at each vertex
    std::vector<std::uint32_t> indices;     ///< triangle list into `vertices`
    std::vector<engine::Vector2> marks;     ///< road-marking coordinates per vertex, for drawing only (engine/render/road_marks.h); empty: none
};

/// An oriented box: a trigger or a zone.
struct boxVolume {
    engine::Vector3 centre;                           ///< centre, metres
    engine::Vector3 halfExtents;                      ///< half sizes along the box's own x, y, z, metres
    engine::Quaternion rotation;                      ///< the box's own axes in the world
    /// True when world point `p` lies inside the box (or within `slack` metres of it).
    bool contains(const engine::Vector3& p, float slack = 0) const {
        engine::Vector3 l = rotation.inverse() * (p - centre);
        return std::abs(l.x) <= halfExtents.x + slack && std::abs(l.y) <= halfExtents.y + slack &&
               std::abs(l.z) <= halfExtents.z + slack;
    }
};

/// One numbered track segment: a single trigger made of several boxes that follow the road, so
/// that driving from one box into the next never reads as leaving and re-entering the segment.
struct segmentTrigger {
    int index = 0;                 ///< the segment's number in the allowed-segment lists
    std::string name;              ///< object name, "segment_<index>": the index is the second '_' part
    std::vector<boxVolume> boxes;  ///< the boxes of the one trigger, in road order
    /// True when `p` lies in any box of the segment.
    bool contains(const engine::Vector3& p, float slack = 0) const {
        for (const auto& b : boxes)
            if (b.contains(p, slack)) return true;
        return false;
    }
};

/// What a timed config needs of the scene: where its timer starts and stops and the line a driver
/// (or the test autopilot) follows between them.
struct configCourse {
    std::string config;                  ///< config name ("config_3", "config_3_rev")
    boxVolume startLine;                 ///< trigger that starts the timer
    boxVolume finishLine;                ///< trigger that stops it
    std::vector<engine::Vector3> path;   ///< centre line from the spawn through the finish, in driving order, metres
    float startDistance = 0;             ///< distance along `path` to the start line, metres
    float finishDistance = 0;            ///< distance along `path` to the finish line, metres
    std::vector<int> segmentOrder;       ///< segment indices in the order the path enters them
    /// Timed length, start line to finish line, metres.
    float timedLength() const { return finishDistance - startDistance; }
};

/// A piece of scenery placed beside the roads.
struct sceneryPiece {
    std::string kind;          ///< "tree", "rock", "building" or "cone"
    engine::Vector3 position;  ///< foot of the piece on the ground, metres
    float yawDeg = 0;          ///< rotation about the vertical, degrees
    engine::Vector3 size;      ///< width, height, depth, metres
};

/// Everything a location scene is built from.
struct trackData {
    std::string map;                        ///< map display name
    meshData road;                          ///< drivable road surface (and practice pads)
    meshData ground;                        ///< drivable terrain around the roads
    meshData kerbs;                         ///< red and white kerbs along the edges of the bends, drawn only
    std::vector<segmentTrigger> segments;   ///< numbered segments, by ascending index
    std::vector<configCourse> courses;      ///< one per timed config, in table order
    std::vector<boxVolume> offTrackZones;   ///< zones beside the roads that put the car off track
    std::vector<boxVolume> boundary;        ///< solid walls of rock round the world, standing on the ground
    boxVolume killVolume;                   ///< a slab below the world that catches a fallen car
    std::vector<sceneryPiece> scenery;      ///< trees, rocks, buildings
};

/// A config's spawn pose and allowed segments as the location tables give them.
struct spawnPose {
    std::string config;                   ///< config name
    engine::Vector3 position;             ///< spawn position, metres
    engine::Quaternion rotation;          ///< spawn rotation
    std::vector<int> allowedSegments;     ///< allowed segment indices; empty for free ride and tickets
};

}  // namespace content
