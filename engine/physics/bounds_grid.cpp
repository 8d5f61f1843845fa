#include "engine/physics/bounds_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A box spanning more cells than this along an axis sits in the list every query takes.
constexpr std::int64_t kMaxSpan = 16;
// Cell numbers stay well inside 32 bits; anything beyond is treated as unbounded.
constexpr float kLimit = 1e8f;

bool cellRange(float lo, float hi, std::int64_t& first, std::int64_t& last) {
    if (!(lo >= -kLimit && hi <= kLimit && lo <= hi)) return false;
    first = static_cast<std::int64_t>(std::floor(lo / BoundsGrid::kCell));
    last = static_cast<std::int64_t>(std::floor(hi / BoundsGrid::kCell));
    return true;
}

std::uint64_t key(std::int64_t x, std::int64_t z) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
}

}  // namespace

void BoundsGrid::build(const std::vector<Bounds>& boxes) {
    cells_.clear();
    large_.clear();
    count_ = static_cast<std::uint32_t>(boxes.size());
    for (std::uint32_t i = 0; i < count_; ++i) {
        const Bounds& b = boxes[i];
        std::int64_t x0, x1, z0, z1;
        if (!cellRange(b.min.x, b.max.x, x0, x1) || !cellRange(b.min.z, b.max.z, z0, z1) || x1 - x0 >= kMaxSpan ||
            z1 - z0 >= kMaxSpan) {
            large_.push_back(i);
            continue;
        }
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t z = z0; z <= z1; ++z) cells_[key(x, z)].push_back(i);
    }
}

void BoundsGrid::query(const Bounds& q, std::vector<std::uint32_t>& out) const {
    out.clear();
    std::int64_t x0, x1, z0, z1;
    if (!cellRange(q.min.x, q.max.x, x0, x1) || !cellRange(q.min.z, q.max.z, z0, z1) ||
        (x1 - x0 + 1) * (z1 - z0 + 1) > static_cast<std::int64_t>(cells_.size())) {
        // Unbounded or wider than the grid itself: every box is a candidate.
        out.resize(count_);
        for (std::uint32_t i = 0; i < count_; ++i) out[i] = i;
        return;
    }
    out = large_;
    for (std::int64_t x = x0; x <= x1; ++x)
        for (std::int64_t z = z0; z <= z1; ++z)
            if (auto it = cells_.find(key(x, z)); it != cells_.end()) out.insert(out.end(), it->second.begin(), it->second.end());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace engine
