// A coarse grid over the ground plane (x, z) that narrows a box query over many boxes that stand
// still, such as the thousand-odd trigger volumes of a location, down to the few near the query.
// It only ever passes boxes over that cannot overlap the query, so the caller still tests each
// candidate exactly and gets the same answer as testing all of them.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Axis-aligned bounds in world space, metres.
struct Bounds {
    Vector3 min;  ///< lowest corner
    Vector3 max;  ///< highest corner
};

/// Candidate lookup for a fixed set of boxes.
class BoundsGrid {
public:
    /// Side of a grid cell, metres.
    static constexpr float kCell = 32.0f;

    /// Indexes `boxes`; queries answer with positions in this vector.
    void build(const std::vector<Bounds>& boxes);
    /// Fills `out` with the positions, ascending and each once, of every indexed box that may
    /// overlap `query` (every box whose overlap cannot be ruled out, e.g. a query that is not finite).
    void query(const Bounds& query, std::vector<std::uint32_t>& out) const;

private:
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
    std::vector<std::uint32_t> large_;  // boxes covering too many cells, always candidates
    std::uint32_t count_ = 0;
};

}  // namespace engine
