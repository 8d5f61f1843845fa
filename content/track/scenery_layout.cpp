#include "content/track/scenery_layout.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

// Where a kind may stand, measured from the nearest road edge, and how big it is.
struct kindRule {
    float nearest, farthest;   // metres from the road edge (negative: on a pad)
    float spacing;             // metres to the next piece
    engine::Vector3 small, large;
};

kindRule ruleOf(const std::string& kind) {
    if (kind == "building") return {20, 45, 30, {14, 10, 14}, {24, 40, 24}};
    if (kind == "rock") return {14, 50, 8, {2, 1, 2}, {4, 2.5f, 4}};
    if (kind == "cone") return {-1e9f, -4, 6, {0.4f, 0.7f, 0.4f}, {0.4f, 0.7f, 0.4f}};
    return {18, 70, 6, {3, 8, 3}, {4, 14, 4}};  // tree
}

// A small linear congruential sequence: the same pieces on every platform.
class sequence {
public:
    explicit sequence(unsigned seed) : state_(seed * 2654435761u + 1) {}
    float next() {  // in [0, 1)
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }
private:
    unsigned state_;
};

}  // namespace

std::vector<sceneryPiece> placeScenery(const trackLayout& layout, const groundField& field) {
    std::vector<sceneryPiece> out;
    const float* e = field.extent();
    for (const auto& rule : layout.scenery) {
        kindRule k = ruleOf(rule.kind);
        sequence rnd(rule.seed);
        int placed = 0;
        for (int attempt = 0; attempt < rule.count * 40 && placed < rule.count; ++attempt) {
            float x = e[0] + (e[2] - e[0]) * rnd.next(), z = e[1] + (e[3] - e[1]) * rnd.next();
            float s = rnd.next(), yaw = 360.0f * rnd.next();
            float d = field.distanceToSurface(x, z), y;
            if (d < k.nearest || d > k.farthest) continue;
            if (k.nearest < 0) {  // on a pad: stand on the paving, which lies above the verge
                if (!field.heightAt(x, z, y)) continue;
                y += groundField::kVergeDrop;
            } else if (!field.gridHeightAt(x, z, std::max(1.0f, layout.ground.cell), y)) {
                continue;
            } else if (rule.kind != "tree") {
                // a solid block stands on the lowest ground under its corners, sunk into a slope
                // rather than overhanging it with a gap a car could drive into; a slope that would
                // bury half of it is no place for it
                engine::Vector3 size = engine::lerp(k.small, k.large, s);
                engine::Quaternion q = engine::Quaternion::euler(0, yaw, 0);
                const float centre = y;
                for (float cx : {-0.5f, 0.5f})
                    for (float cz : {-0.5f, 0.5f}) {
                        engine::Vector3 c = q * engine::Vector3{size.x * cx, 0, size.z * cz};
                        float g;
                        if (field.gridHeightAt(x + c.x, z + c.z, std::max(1.0f, layout.ground.cell), g)) y = std::min(y, g);
                    }
                if (centre - y > size.y / 2) continue;
            }
            bool crowded = std::any_of(out.begin(), out.end(), [&](const sceneryPiece& p) {
                return horizontalDistance(p.position, {x, y, z}) < k.spacing;
            });
            if (crowded) continue;
            out.push_back({rule.kind, {x, y, z}, yaw, engine::lerp(k.small, k.large, s)});
            ++placed;
        }
    }
    return out;
}

}  // namespace content
