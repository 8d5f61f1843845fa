#include "content/track/road_mesh.h"

#include "content/track/track_volumes.h"
#include "engine/render/road_marks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content {

using engine::Vector3;

namespace {

constexpr float kHashCell = 30.0f;  // metres per spatial-hash cell

long long cellKey(int ix, int iz) { return (static_cast<long long>(ix) << 32) ^ static_cast<unsigned>(iz); }
int cellOf(float v) { return static_cast<int>(std::floor(v / kHashCell)); }

Vector3 rightOf(const Vector3& tangent) {
    Vector3 r{tangent.z, 0, -tangent.x};
    return r.sqrLength() > 1e-12f ? r.normalized() : Vector3{1, 0, 0};
}

// Distance from a road's end at which it stops being drawn where it meets the side of another
// road: the nearer of its two edges then lies half a metre inside the other road's edge, so an
// oblique junction leaves no gap.
float trimAt(const trackLayout& layout, const roadLine& road, const roadJoin& j, bool atStart) {
    if (j.road < 0) return 0;
    const roadLine& other = layout.roads[static_cast<std::size_t>(j.road)];
    bool continuation = j.sample == 0 || j.sample + 1 == other.samples.size();
    if (continuation) return 0;
    const Vector3& a = (atStart ? road.samples.front() : road.samples.back()).tangent;
    const Vector3& b = other.samples[j.sample].tangent;
    float cross = std::abs(a.x * b.z - a.z * b.x), dot = std::abs(a.x * b.x + a.z * b.z);
    if (cross < 0.2f) return 0;
    float d = other.width / 2 / cross - road.width / 2 * dot / cross - 0.5f;
    return std::max(0.0f, d);
}

// Height of the road that `j` meets at the point of its centre line nearest to (x, z), searched
// near the meeting point: that road is level across, so this is its surface height there.
float joinedHeight(const trackLayout& layout, const roadJoin& j, float x, float z) {
    const roadLine& other = layout.roads[static_cast<std::size_t>(j.road)];
    std::size_t lo = j.sample > 20 ? j.sample - 20 : 0, hi = std::min(other.samples.size() - 1, j.sample + 20);
    float best = std::numeric_limits<float>::max(), y = other.samples[j.sample].position.y;
    for (std::size_t k = lo; k < hi; ++k) {
        const Vector3& a = other.samples[k].position;
        const Vector3& b = other.samples[k + 1].position;
        float ex = b.x - a.x, ez = b.z - a.z, len2 = ex * ex + ez * ez;
        float t = len2 > 1e-9f ? std::clamp(((x - a.x) * ex + (z - a.z) * ez) / len2, 0.0f, 1.0f) : 0.0f;
        float dx = a.x + ex * t - x, dz = a.z + ez * t - z, d = dx * dx + dz * dz;
        if (d < best) { best = d; y = a.y + (b.y - a.y) * t; }
    }
    return y;
}

// Horizontal distance from (x, z) to pad `p`, metres; 0 on it.
float outsidePad(const padArea& p, float x, float z) {
    Vector3 l = engine::Quaternion::angleAxis(-p.yawDeg, {0, 1, 0}) * Vector3{x - p.centre.x, 0, z - p.centre.z};
    float dx = std::max(std::abs(l.x) - p.halfWidth, 0.0f), dz = std::max(std::abs(l.z) - p.halfLength, 0.0f);
    return std::sqrt(dx * dx + dz * dz);
}

bool isSideJoin(const trackLayout& layout, const roadJoin& j) {
    if (j.road < 0) return false;
    const roadLine& other = layout.roads[static_cast<std::size_t>(j.road)];
    return j.sample != 0 && j.sample + 1 != other.samples.size();
}

// The slope from a surface edge down to the ground: where the skirt ends it lies `kSkirtDrop`
// below the edge, or a little below the ground if that is lower still (beside a hairpin's lower
// leg, say), so it meets the ground instead of ending in a step.
class skirtMaker {
public:
    // steepest fall of a skirt, across or along its edge: twice its own, enough to meet a verge
    // a little lower than usual; beside a much lower level the edge stays an embankment
    static constexpr float kSteepest = 2 * kSkirtDrop / kSkirtWidth;
    // narrowest skirt laid, metres
    static constexpr float kNarrowest = 1.0f;

    skirtMaker(meshData& m, const groundField& field, float cell) : m_(m), field_(field), cell_(cell) {}

    // The foot of the skirt out from edge point `e` along unit horizontal `out`, `width` metres out.
    Vector3 foot(const Vector3& e, const Vector3& out, float width = kSkirtWidth) const {
        Vector3 f = e + out * width;
        f.y = e.y - kSkirtDrop;
        // down to a little under lower ground, but no steeper than `kSteepest`
        float g;
        if (field_.gridHeightAt(f.x, f.z, cell_, g)) f.y = std::max(std::min(f.y, g - 0.05f), e.y - kSteepest * width);
        return f;
    }

    // A strip of skirt along the edge points `edge`, each sloping out along its `out` by its
    // `width` metres (the full width when none is given).
    void side(const std::vector<Vector3>& allEdge, const std::vector<Vector3>& allOut, const std::vector<float>& allWidth = {}) {
        // along a straight, even edge the skirt needs far fewer rows than the road: keep a point
        // only where the edge bends or its fall changes by more than a couple of centimetres, or
        // where the skirt starts or stops
        std::vector<Vector3> edge, out;
        std::vector<float> width;
        auto widthAt = [&](std::size_t i) { return allWidth.empty() ? kSkirtWidth : allWidth[i]; };
        for (std::size_t a = 0; a < allEdge.size();) {
            edge.push_back(allEdge[a]);
            out.push_back(allOut[a]);
            width.push_back(widthAt(a));
            std::size_t b = a + 1;
            while (b + 1 < allEdge.size() && b - a < 8 && widthAt(b + 1) == widthAt(a)) {
                bool straight = true;
                for (std::size_t k = a + 1; k <= b && straight; ++k) {
                    float t = static_cast<float>(k - a) / static_cast<float>(b + 1 - a);
                    straight = engine::distance(allEdge[k], engine::lerp(allEdge[a], allEdge[b + 1], t)) < 0.02f;
                }
                if (!straight) break;
                ++b;
            }
            a = b;
        }
        // inside a tight bend the feet crowd together and would fold over: narrow the skirt there
        // until its feet run on along the edge at a quarter of the edge's pace or more, each width
        // within a metre of its neighbours' so that the narrowing runs in smoothly
        std::vector<Vector3> feet(edge.size());
        for (int pass = 0; pass < 8; ++pass) {
            for (std::size_t i = 1; i < width.size(); ++i) width[i] = std::min(width[i], width[i - 1] + 1.0f);
            for (std::size_t i = width.size() - 1; i-- > 0;) width[i] = std::min(width[i], width[i + 1] + 1.0f);
            for (std::size_t i = 0; i < edge.size(); ++i) feet[i] = foot(edge[i], out[i], width[i]);
            bool folded = false;
            for (std::size_t i = 0; i + 1 < edge.size(); ++i) {
                Vector3 de = edge[i + 1] - edge[i], df = feet[i + 1] - feet[i];
                if (df.x * de.x + df.z * de.z >= 0.25f * (de.x * de.x + de.z * de.z)) continue;
                width[i] *= 0.5f;
                width[i + 1] *= 0.5f;
                folded = true;
            }
            if (!folded) break;
        }
        // where the ground under the feet jumps (between the levels beside a hairpin, say), the
        // feet rise so that the skirt falls no more steeply along the edge than across it
        auto limit = [&](std::size_t i, std::size_t from) {
            float d = std::hypot(feet[i].x - feet[from].x, feet[i].z - feet[from].z);
            float highest = edge[i].y - kSkirtDrop;
            feet[i].y = std::max(feet[i].y, std::min(feet[from].y - kSteepest * d, highest));
        };
        for (std::size_t i = 1; i < feet.size(); ++i) limit(i, i - 1);
        for (std::size_t i = feet.size() - 1; i-- > 0;) limit(i, i + 1);
        auto base = static_cast<std::uint32_t>(m_.vertices.size());
        for (std::size_t i = 0; i < edge.size(); ++i) {
            m_.vertices.push_back(edge[i]);
            m_.vertices.push_back(feet[i]);
        }
        for (std::uint32_t i = 0; i + 1 < edge.size(); ++i) {
            // none at the apex of a hairpin, where the inner edge itself turns back on itself or
            // is so short that the road's fall along it makes it steep
            Vector3 de = edge[i + 1] - edge[i];
            if (std::min(width[i], width[i + 1]) < kNarrowest || std::abs(de.y) > 0.25f * std::hypot(de.x, de.z)) continue;
            std::uint32_t e0 = base + 2 * i, f0 = e0 + 1, e1 = e0 + 2, f1 = e0 + 3;
            triangle(e0, e1, f0);
            triangle(f0, e1, f1);
        }
    }

    // The wedge at a corner `c` between the skirts sloping out along `outA` and `outB`.
    void corner(const Vector3& c, const Vector3& outA, const Vector3& outB) {
        auto base = static_cast<std::uint32_t>(m_.vertices.size());
        m_.vertices.push_back(c);
        m_.vertices.push_back(foot(c, outA));
        m_.vertices.push_back(foot(c, outB));
        triangle(base, base + 1, base + 2);
    }

private:
    // a triangle of existing vertices, wound so that its face points up
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        Vector3 n = engine::cross(m_.vertices[b] - m_.vertices[a], m_.vertices[c] - m_.vertices[a]);
        if (n.y < 0) std::swap(b, c);
        m_.indices.insert(m_.indices.end(), {a, b, c});
    }
    meshData& m_;
    const groundField& field_;
    float cell_;
};

void addStrip(meshData& m, skirtMaker& skirt, const groundField& field, const trackLayout& layout, const roadLine& road, float from,
              float to) {
    // near a junction with the side of another road the strip bends onto that road's surface, so
    // that its end, which lies on that road, meets it without a step (its own centre line may run
    // a few centimetres above or below there, enough to catch a lowered car's underside)
    constexpr float kWarp = 15.0f;
    float hw = road.width / 2;
    std::uint32_t base = static_cast<std::uint32_t>(m.vertices.size());
    std::uint32_t rows = 0;
    std::vector<Vector3> leftEdge, rightEdge, leftOut, rightOut;
    // rows at the samples, plus one exactly where a trimmed end stops
    std::vector<float> at{from};
    for (const auto& s : road.samples)
        if (s.distance > from + 0.05f && s.distance < to - 0.05f) at.push_back(s.distance);
    at.push_back(to);
    for (float d : at) {
        roadSample s;
        pointOnRoad(road, d, s.position, s.tangent);
        s.distance = d;
        Vector3 r = rightOf(s.tangent) * hw;
        Vector3 left = s.position - r, right = s.position + r;
        for (int end = 0; end < 2; ++end) {
            const roadJoin& j = end == 0 ? road.startJoin : road.endJoin;
            if (!isSideJoin(layout, j)) continue;
            float gap = end == 0 ? d - from : to - d;
            if (gap >= kWarp) continue;
            float w = 1.0f - std::max(gap, 0.0f) / kWarp;
            w = w * w * (3 - 2 * w);
            for (Vector3* v : {&left, &s.position, &right}) v->y += (joinedHeight(layout, j, v->x, v->z) - v->y) * w;
        }
        // a centre vertex as well, so that a warped row can bend with the road it meets
        m.marks.resize(m.vertices.size());  // the skirts' and pads' vertices carry no markings
        m.marks.insert(m.marks.end(), {engine::roadMark(-hw, hw, d), engine::roadMark(0, hw, d), engine::roadMark(hw, hw, d)});
        m.vertices.push_back(left);
        m.vertices.push_back(s.position);
        m.vertices.push_back(right);
        ++rows;
        Vector3 across = rightOf(s.tangent);
        leftEdge.push_back(left);
        rightEdge.push_back(right);
        leftOut.push_back(across * -1.0f);
        rightOut.push_back(across);
    }
    for (std::uint32_t i = 0; i + 1 < rows; ++i) {
        std::uint32_t l0 = base + 3 * i, c0 = l0 + 1, r0 = l0 + 2, l1 = l0 + 3, c1 = l0 + 4, r1 = l0 + 5;
        m.indices.insert(m.indices.end(), {l0, l1, c0, c0, l1, c1, c0, c1, r0, r0, c1, r1});
    }
    if (rows < 2) return;
    // none where the skirt would reach onto another road (one that meets this one, the other leg
    // of a hairpin): that road carries on from this edge, and a skirt would stand above it
    // wherever it falls away
    const int self = static_cast<int>(&road - layout.roads.data());
    std::vector<float> leftWidth(rows, kSkirtWidth), rightWidth(rows, kSkirtWidth);
    for (std::size_t i = 0; i < rows; ++i)
        for (int side = 0; side < 2; ++side) {
            const Vector3& e = side == 0 ? leftEdge[i] : rightEdge[i];
            Vector3 f = e + (side == 0 ? leftOut[i] : rightOut[i]) * kSkirtWidth;
            if (field.onOtherRoad(e.x, e.z, self, at[i], 0.5f) || field.onOtherRoad(f.x, f.z, self, at[i], 0.5f))
                (side == 0 ? leftWidth : rightWidth)[i] = 0;
        }
    skirt.side(leftEdge, leftOut, leftWidth);
    skirt.side(rightEdge, rightOut, rightWidth);
    // a free end (a dead end) slopes down to the ground as well; an end on another road, or one
    // that runs on into the next road, has no edge there
    for (int end = 0; end < 2; ++end) {
        const roadJoin& j = end == 0 ? road.startJoin : road.endJoin;
        if (j.road >= 0) continue;
        std::size_t i = end == 0 ? 0 : leftEdge.size() - 1;
        Vector3 t = end == 0 ? road.samples.front().tangent : road.samples.back().tangent;
        Vector3 out = Vector3{t.x, 0, t.z}.normalized() * (end == 0 ? -1.0f : 1.0f);
        Vector3 mid = (leftEdge[i] + rightEdge[i]) * 0.5f;
        skirt.side({leftEdge[i], mid, rightEdge[i]}, {out, out, out});
        skirt.corner(leftEdge[i], leftOut[i], out);
        skirt.corner(rightEdge[i], rightOut[i], out);
    }
}

void addPad(meshData& m, skirtMaker& skirt, const padArea& pad) {
    int nx = std::max(1, static_cast<int>(std::ceil(2 * pad.halfWidth / 10))), nz = std::max(1, static_cast<int>(std::ceil(2 * pad.halfLength / 10)));
    engine::Quaternion q = engine::Quaternion::angleAxis(pad.yawDeg, {0, 1, 0});
    std::uint32_t base = static_cast<std::uint32_t>(m.vertices.size());
    for (int iz = 0; iz <= nz; ++iz)
        for (int ix = 0; ix <= nx; ++ix) {
            Vector3 local{-pad.halfWidth + 2 * pad.halfWidth * static_cast<float>(ix) / static_cast<float>(nx), 0,
                          -pad.halfLength + 2 * pad.halfLength * static_cast<float>(iz) / static_cast<float>(nz)};
            m.vertices.push_back(pad.centre + q * local);
        }
    auto at = [&](int ix, int iz) { return base + static_cast<std::uint32_t>(iz * (nx + 1) + ix); };
    for (int iz = 0; iz < nz; ++iz)
        for (int ix = 0; ix < nx; ++ix)
            m.indices.insert(m.indices.end(), {at(ix, iz), at(ix, iz + 1), at(ix + 1, iz),
                                               at(ix + 1, iz), at(ix, iz + 1), at(ix + 1, iz + 1)});
    // the four sides' skirts, from the border vertices outward, and the corners between them
    auto vertex = [&](int ix, int iz) { return m.vertices[at(ix, iz)]; };
    const Vector3 east = q * Vector3{1, 0, 0}, north = q * Vector3{0, 0, 1};
    struct sideOf { int x0, z0, dx, dz, count; Vector3 out; };
    const sideOf sides[4] = {{0, 0, 0, 1, nz, east * -1.0f}, {nx, 0, 0, 1, nz, east}, {0, 0, 1, 0, nx, north * -1.0f}, {0, nz, 1, 0, nx, north}};
    for (const sideOf& side : sides) {
        std::vector<Vector3> edge, out;
        for (int k = 0; k <= side.count; ++k) {
            edge.push_back(vertex(side.x0 + side.dx * k, side.z0 + side.dz * k));
            out.push_back(side.out);
        }
        skirt.side(edge, out);
    }
    skirt.corner(vertex(0, 0), east * -1.0f, north * -1.0f);
    skirt.corner(vertex(nx, 0), east, north * -1.0f);
    skirt.corner(vertex(0, nz), east * -1.0f, north);
    skirt.corner(vertex(nx, nz), east, north);
}

}  // namespace

void smoothNormals(meshData& mesh) {
    mesh.normals.assign(mesh.vertices.size(), Vector3{});
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        Vector3 n = engine::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        mesh.normals[a] += n;
        mesh.normals[b] += n;
        mesh.normals[c] += n;
    }
    for (auto& n : mesh.normals) n = n.sqrLength() > 1e-12f ? n.normalized() : Vector3{0, 1, 0};
}

meshData buildRoadMesh(const trackLayout& layout, const groundField& field) {
    meshData m;
    skirtMaker skirt(m, field, std::max(1.0f, layout.ground.cell));
    for (const auto& road : layout.roads)
        addStrip(m, skirt, field, layout, road, trimAt(layout, road, road.startJoin, true),
                 road.length() - trimAt(layout, road, road.endJoin, false));
    for (const auto& pad : layout.pads) addPad(m, skirt, pad);
    m.marks.resize(m.vertices.size());
    smoothNormals(m);
    return m;
}

groundField::groundField(const trackLayout& layout) : pads_(layout.pads), settings_(layout.ground) {
    float big = std::numeric_limits<float>::max();
    float lo[2] = {big, big}, hi[2] = {-big, -big};
    auto grow = [&](float x, float z, float r) {
        lo[0] = std::min(lo[0], x - r); lo[1] = std::min(lo[1], z - r);
        hi[0] = std::max(hi[0], x + r); hi[1] = std::max(hi[1], z + r);
    };
    for (std::size_t r = 0; r < layout.roads.size(); ++r) {
        const roadLine& road = layout.roads[r];
        for (std::size_t i = 0; i + 1 < road.samples.size(); i += 2) {
            std::size_t j = std::min(i + 2, road.samples.size() - 1);
            source s{road.samples[i].position, road.samples[j].position, road.width / 2, static_cast<int>(r), road.samples[i].distance};
            int id = static_cast<int>(sources_.size());
            sources_.push_back(s);
            for (int ix = cellOf(std::min(s.a.x, s.b.x)); ix <= cellOf(std::max(s.a.x, s.b.x)); ++ix)
                for (int iz = cellOf(std::min(s.a.z, s.b.z)); iz <= cellOf(std::max(s.a.z, s.b.z)); ++iz)
                    cells_[cellKey(ix, iz)].push_back(id);
            grow(s.a.x, s.a.z, settings_.reach);
        }
    }
    for (const auto& p : pads_) grow(p.centre.x, p.centre.z, std::max(p.halfWidth, p.halfLength) * 1.5f + settings_.reach);
    if (lo[0] > hi[0]) return;  // nothing to lay ground around
    extent_[0] = lo[0]; extent_[1] = lo[1]; extent_[2] = hi[0]; extent_[3] = hi[1];
    // the ground's lattice starts a whole number of ground cells before the world, so its fine
    // vertices stand where the ground cells of the world stand
    lattice_ = static_cast<float>(kLatticeCells) * std::max(1.0f, settings_.cell);
    latticeX_ = static_cast<int>(std::ceil((hi[0] - lo[0]) / lattice_)) + 2 * kMarginCells;
    latticeZ_ = static_cast<int>(std::ceil((hi[1] - lo[1]) / lattice_)) + 2 * kMarginCells;
    groundExtent_[0] = lo[0] - kMarginCells * lattice_;
    groundExtent_[1] = lo[1] - kMarginCells * lattice_;
    groundExtent_[2] = groundExtent_[0] + static_cast<float>(latticeX_) * lattice_;
    groundExtent_[3] = groundExtent_[1] + static_cast<float>(latticeZ_) * lattice_;
    buildFarField();
}

void groundField::buildFarField() {
    // Each node averages the heights of every road piece and pad, weighted by the fourth power of
    // the inverse distance: the nearest road dominates over all the roads beyond it, and the
    // field is smooth between the nodes.
    far_.assign(static_cast<std::size_t>((latticeX_ + 1) * (latticeZ_ + 1)), 0.0f);
    for (int iz = 0; iz <= latticeZ_; ++iz)
        for (int ix = 0; ix <= latticeX_; ++ix) {
            float x = groundExtent_[0] + static_cast<float>(ix) * lattice_, z = groundExtent_[1] + static_cast<float>(iz) * lattice_;
            double sumW = 0, sumWY = 0;
            auto take = [&](float beyond, float h) {
                double w = 1.0 / std::pow(std::max(beyond, 0.0f) + 5.0, 4.0);
                sumW += w;
                sumWY += w * h;
            };
            for (const auto& s : sources_) {
                float beyond, h;
                measure(s, x, z, beyond, h);
                take(beyond, h);
            }
            for (const auto& p : pads_) {
                take(outsidePad(p, x, z), p.centre.y);
            }
            far_[static_cast<std::size_t>(iz * (latticeX_ + 1) + ix)] = sumW > 0 ? static_cast<float>(sumWY / sumW) : 0.0f;
        }
}

float groundField::farHeight(float x, float z) const {
    if (far_.empty()) return 0;
    float fx = std::clamp((x - groundExtent_[0]) / lattice_, 0.0f, static_cast<float>(latticeX_));
    float fz = std::clamp((z - groundExtent_[1]) / lattice_, 0.0f, static_cast<float>(latticeZ_));
    int ix = std::min(static_cast<int>(fx), latticeX_ - 1), iz = std::min(static_cast<int>(fz), latticeZ_ - 1);
    float u = fx - static_cast<float>(ix), v = fz - static_cast<float>(iz);
    auto at = [&](int i, int j) { return far_[static_cast<std::size_t>(j * (latticeX_ + 1) + i)]; };
    return (at(ix, iz) * (1 - u) + at(ix + 1, iz) * u) * (1 - v) + (at(ix, iz + 1) * (1 - u) + at(ix + 1, iz + 1) * u) * v;
}

bool groundField::onOtherRoad(float x, float z, int road, float along, float margin) const {
    bool on = false;
    forNear(x, z, 30.0f, [&](const source& s) {
        if (on || (s.road == road && std::abs(s.along - along) < 30.0f)) return;
        float beyond, h;
        measure(s, x, z, beyond, h);
        if (beyond < margin) on = true;
    });
    return on;
}

bool groundField::farFromRoads(float x, float z, float size) const {
    // a circle round the square: conservative, so a square next to the reach counts as near
    const float half = size * 0.7072f, reach = settings_.reach;
    bool far = true;
    forNear(x, z, reach + half, [&](const source& s) {
        float beyond, h;
        measure(s, x, z, beyond, h);
        if (beyond + s.halfWidth - half < reach) far = false;
    });
    for (const auto& p : pads_) {
        if (outsidePad(p, x, z) - half < reach) far = false;
    }
    return far;
}

void groundField::measure(const source& s, float x, float z, float& beyond, float& y) const {
    float ex = s.b.x - s.a.x, ez = s.b.z - s.a.z, len2 = ex * ex + ez * ez;
    float t = len2 > 1e-9f ? std::clamp(((x - s.a.x) * ex + (z - s.a.z) * ez) / len2, 0.0f, 1.0f) : 0.0f;
    float px = s.a.x + ex * t, pz = s.a.z + ez * t;
    beyond = std::sqrt((x - px) * (x - px) + (z - pz) * (z - pz)) - s.halfWidth;
    y = s.a.y + (s.b.y - s.a.y) * t;
}

template <typename F>
void groundField::forNear(float x, float z, float radius, F&& f) const {
    for (int ix = cellOf(x - radius); ix <= cellOf(x + radius); ++ix)
        for (int iz = cellOf(z - radius); iz <= cellOf(z + radius); ++iz) {
            auto it = cells_.find(cellKey(ix, iz));
            if (it == cells_.end()) continue;
            for (int id : it->second) f(sources_[static_cast<std::size_t>(id)]);
        }
}

float groundField::distanceToSurface(float x, float z) const {
    float best = std::numeric_limits<float>::max();
    forNear(x, z, settings_.reach, [&](const source& s) {
        float beyond, y;
        measure(s, x, z, beyond, y);
        best = std::min(best, beyond);
    });
    for (const auto& p : pads_) {
        Vector3 l = engine::Quaternion::angleAxis(-p.yawDeg, {0, 1, 0}) * Vector3{x - p.centre.x, 0, z - p.centre.z};
        float dx = std::abs(l.x) - p.halfWidth, dz = std::abs(l.z) - p.halfLength;
        float out = std::sqrt(std::max(dx, 0.0f) * std::max(dx, 0.0f) + std::max(dz, 0.0f) * std::max(dz, 0.0f));
        best = std::min(best, out > 0 ? out : std::max(dx, dz));
    }
    return best;
}

bool groundField::heightAt(float x, float z, float& y) const {
    const float slack = 1e-3f * lattice_;
    if (far_.empty() || x < groundExtent_[0] - slack || x > groundExtent_[2] + slack || z < groundExtent_[1] - slack ||
        z > groundExtent_[3] + slack)
        return false;
    // the far field's share of the blend: small beside a road, whole beyond its reach
    constexpr float kFarWeight = 1e-3f;
    const float flat = settings_.shoulder, reach = settings_.reach, far = farHeight(x, z);
    float nearBeyond = std::numeric_limits<float>::max(), sumW = 0, sumWY = 0;
    // the pieces within the verge: where another stretch of road (the other leg of a hairpin, a
    // road at a junction) is about as near as the nearest one, the ground must stay under both
    struct near { float beyond, h; int road; float along; };
    std::vector<near> close;
    auto take = [&](float beyond, float h, float dist, int road, float along) {
        nearBeyond = std::min(nearBeyond, beyond);
        if (beyond <= flat) close.push_back({beyond, h, road, along});
        if (dist >= reach) return;
        float w = 1.0f / (std::max(beyond - flat, 0.0f) + 1.0f);
        float fall = 1.0f - dist / reach;
        w = w * w * fall * fall;
        sumW += w;
        sumWY += w * h;
    };
    forNear(x, z, reach, [&](const source& s) {
        float beyond, h;
        measure(s, x, z, beyond, h);
        take(beyond, h, beyond + s.halfWidth, s.road, s.along);
    });
    for (const auto& p : pads_) {
        float out = outsidePad(p, x, z);
        take(out, p.centre.y, out, -1, 0);
    }
    if (nearBeyond <= flat && !close.empty()) {
        const near* nearest = &close.front();
        for (const auto& c : close)
            if (c.beyond < nearest->beyond) nearest = &c;
        float lowest = nearest->h;
        for (const auto& c : close) {
            // inside a tight bend many pieces of one stretch are about as near: stay under all of them
            bool sameStretch = c.road == nearest->road && std::abs(c.along - nearest->along) < 30.0f;
            if (c.beyond <= nearBeyond + (sameStretch ? 1.0f : 3.0f)) lowest = std::min(lowest, c.h);
        }
        y = lowest - kVergeDrop;
    } else {
        y = (sumWY + kFarWeight * far) / (sumW + kFarWeight) - kVergeDrop;
    }
    return true;
}

bool groundField::gridHeightAt(float x, float z, float cell, float& y) const {
    float fx = (x - groundExtent_[0]) / cell, fz = (z - groundExtent_[1]) / cell;
    float ix = std::floor(fx), iz = std::floor(fz), u = fx - ix, v = fz - iz;
    float x0 = groundExtent_[0] + ix * cell, z0 = groundExtent_[1] + iz * cell, a, b, c, d;
    if (!heightAt(x0, z0, a) || !heightAt(x0 + cell, z0, b) || !heightAt(x0, z0 + cell, c) || !heightAt(x0 + cell, z0 + cell, d))
        return false;
    // the same split as the mesh: triangles (a, c, b) and (b, c, d)
    y = u + v <= 1 ? a + (b - a) * u + (c - a) * v : d + (c - d) * (1 - u) + (b - d) * (1 - v);
    return true;
}

meshData buildGroundMesh(const trackLayout& layout, const groundField& field) {
    meshData m;
    const float cell = std::max(1.0f, layout.ground.cell), big = field.latticeSpacing();
    const int k = groundField::kLatticeCells;
    const float* e = field.groundExtent();
    int cx = static_cast<int>(std::lround((e[2] - e[0]) / big)), cz = static_cast<int>(std::lround((e[3] - e[1]) / big));
    if (cx <= 0 || cz <= 0) return m;
    const int nx = cx * k, nz = cz * k;
    std::vector<std::int64_t> index(static_cast<std::size_t>((nx + 1) * (nz + 1)), -1);
    // vertices of the fine grid, made when a triangle first needs them
    auto at = [&](int ix, int iz) {
        std::int64_t& slot = index[static_cast<std::size_t>(iz * (nx + 1) + ix)];
        if (slot < 0) {
            float x = e[0] + cell * static_cast<float>(ix), z = e[1] + cell * static_cast<float>(iz), y = 0;
            field.heightAt(x, z, y);
            slot = static_cast<std::int64_t>(m.vertices.size());
            m.vertices.push_back({x, y, z});
        }
        return static_cast<std::uint32_t>(slot);
    };
    // (a, c, b) and (b, c, d): with x east and z north, (c - a) x (b - a) points up
    auto quad = [&](int x0, int z0, int step) {
        std::uint32_t a = at(x0, z0), b = at(x0 + step, z0), c = at(x0, z0 + step), d = at(x0 + step, z0 + step);
        m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
    };
    for (int jz = 0; jz < cz; ++jz)
        for (int jx = 0; jx < cx; ++jx) {
            float mx = e[0] + big * (static_cast<float>(jx) + 0.5f), mz = e[1] + big * (static_cast<float>(jz) + 0.5f);
            if (field.farFromRoads(mx, mz, big)) {
                quad(jx * k, jz * k, k);
                continue;
            }
            for (int iz = jz * k; iz < (jz + 1) * k; ++iz)
                for (int ix = jx * k; ix < (jx + 1) * k; ++ix) quad(ix, iz, 1);
        }
    smoothNormals(m);
    return m;
}

}  // namespace content
