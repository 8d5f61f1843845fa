// Surfaces of a location: the road and pads as flat-across strips and grids, and the ground as a
// height field around them. The ground lies a little below the road on a verge beside each road
// edge and, farther out, blends the heights of the nearby roads with weights that fall with
// distance, so a car that leaves the road lands on ground at about road level; cells with no road
// within reach are left out.
#pragma once
#include <unordered_map>
#include <vector>

#include "content/track/track_layout.h"

namespace content {

/// Road and pad surface as one mesh.
meshData buildRoadMesh(const trackLayout& layout);

/// The ground's height function, shared by the ground mesh and the scenery placement.
class groundField {
public:
    /// Indexes the roads and pads of `layout`.
    explicit groundField(const trackLayout& layout);
    /// Ground height at (x, z), metres; false when no road or pad lies within reach.
    bool heightAt(float x, float z, float& y) const;
    /// Height of the ground mesh laid on a grid of `cell` metres at (x, z), as drawn and collided;
    /// false where the mesh has a hole.
    bool gridHeightAt(float x, float z, float cell, float& y) const;
    /// Horizontal distance from (x, z) to the nearest road edge or pad, metres (negative on it).
    float distanceToSurface(float x, float z) const;
    /// Extent the ground may cover: min x, min z, max x, max z, metres.
    const float* extent() const { return extent_; }
    /// How far below the road surface the verge lies, metres.
    static constexpr float kVergeDrop = 0.2f;

private:
    struct source { engine::Vector3 a, b; float halfWidth; int road; float along; };  // a piece of centre line
    // nearest point of source `s` to (x, z): horizontal distance beyond its half width, and height
    void measure(const source& s, float x, float z, float& beyond, float& y) const;
    template <typename F> void forNear(float x, float z, float radius, F&& f) const;
    std::vector<source> sources_;
    std::vector<padArea> pads_;
    std::unordered_map<long long, std::vector<int>> cells_;
    groundSettings settings_;
    float extent_[4] = {0, 0, 0, 0};
};

/// Ground mesh on a grid of `layout.ground.cell` metres.
meshData buildGroundMesh(const trackLayout& layout, const groundField& field);

/// Recomputes `mesh.normals` as the area-weighted average of the faces at each vertex.
void smoothNormals(meshData& mesh);

}  // namespace content
