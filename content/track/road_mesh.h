// Surfaces of a location: the road and pads as flat-across strips and grids, and the ground as a
// height field around them. The ground lies a little below the road on a verge beside each road
// edge and, farther out, blends the heights of the nearby roads with weights that fall with
// distance, so a car that leaves the road lands on ground at about road level. Beyond the roads'
// reach the ground follows a far field, a coarse lattice of heights averaged over the whole road
// network, so it runs on without holes to the world's boundary and past it. Cells far from every
// road are drawn as large lattice cells; the fine cells that meet them lie wholly in the far
// field, where the height is linear along each lattice edge, so the two sizes join without cracks.
//
// Every road and pad edge carries a skirt: a slope from the surface down to a little below the
// ground, so a car that ran off can drive back on instead of meeting a step taller than its
// ground clearance.
#pragma once
#include <unordered_map>
#include <vector>

#include "content/track/track_layout.h"

namespace content {

class groundField;

/// Width of the slope from a road or pad edge down to the ground, metres.
constexpr float kSkirtWidth = 8.0f;
/// How far below the edge the skirt ends (below the verge, so it meets the ground), metres.
constexpr float kSkirtDrop = 0.3f;

/// Road and pad surface as one mesh, with a skirt down to `field`'s ground along every edge; the
/// road strips carry marking coordinates (edge lines and centre dashes), the skirts and pads none.
meshData buildRoadMesh(const trackLayout& layout, const groundField& field);

/// The ground's height function, shared by the ground mesh and the scenery placement.
class groundField {
public:
    /// Indexes the roads and pads of `layout`.
    explicit groundField(const trackLayout& layout);
    /// Ground height at (x, z), metres; false outside the ground's extent.
    bool heightAt(float x, float z, float& y) const;
    /// Height of the ground mesh laid on a grid of `cell` metres at (x, z), as drawn and collided
    /// where the grid is fine (within reach of a road); false outside the ground's extent.
    bool gridHeightAt(float x, float z, float cell, float& y) const;
    /// Horizontal distance from (x, z) to the nearest road edge or pad, metres (negative on it).
    float distanceToSurface(float x, float z) const;
    /// The world inside its boundary: every road and pad and `reach` metres around them; min x,
    /// min z, max x, max z, metres.
    const float* extent() const { return extent_; }
    /// Extent of the ground: the world and a margin past its boundary; min x, min z, max x, max z, metres.
    const float* groundExtent() const { return groundExtent_; }
    /// Side of a far-field lattice cell, metres: `kLatticeCells` ground cells.
    float latticeSpacing() const { return lattice_; }
    /// True when no road or pad lies within reach of any point of the square of side `size`
    /// centred on (x, z): the ground there is the far field alone.
    bool farFromRoads(float x, float z, float size) const;
    /// True when (x, z) lies on a road, or within `margin` metres of its edge, other than the
    /// stretch of road `road` within 30 m of `along` metres along it.
    bool onOtherRoad(float x, float z, int road, float along, float margin) const;
    /// Ground cells per side of a far-field lattice cell.
    static constexpr int kLatticeCells = 4;
    /// Lattice cells of ground beyond the world's boundary on every side.
    static constexpr int kMarginCells = 2;
    /// How far below the road surface the verge lies, metres.
    static constexpr float kVergeDrop = 0.2f;

private:
    struct source { engine::Vector3 a, b; float halfWidth; int road; float along; };  // a piece of centre line
    // nearest point of source `s` to (x, z): horizontal distance beyond its half width, and height
    void measure(const source& s, float x, float z, float& beyond, float& y) const;
    template <typename F> void forNear(float x, float z, float radius, F&& f) const;
    // far-field height at (x, z): bilinear between the lattice nodes
    float farHeight(float x, float z) const;
    void buildFarField();
    std::vector<source> sources_;
    std::vector<padArea> pads_;
    std::unordered_map<long long, std::vector<int>> cells_;
    groundSettings settings_;
    float extent_[4] = {0, 0, 0, 0};
    float groundExtent_[4] = {0, 0, 0, 0};
    float lattice_ = 24;                 // metres between far-field nodes
    int latticeX_ = 0, latticeZ_ = 0;    // lattice cells along x and z
    std::vector<float> far_;             // node heights, row by row along x
};

/// Ground mesh on a grid of `layout.ground.cell` metres.
meshData buildGroundMesh(const trackLayout& layout, const groundField& field);

/// Recomputes `mesh.normals` as the area-weighted average of the faces at each vertex.
void smoothNormals(meshData& mesh);

}  // namespace content
