#include "content/cars/body_meshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/cars/mesh_builder.h"

namespace content {

namespace {

using engine::Vector3;

constexpr float kEndRound = 0.12f;   // the nose and tail round off over this length and drop
constexpr float kBumperLift = 0.06f; // the underside rises this much toward each end
constexpr float kBumperRun = 0.3f;   // over this length
constexpr float kCabinBaseInset = 0.04f;

// The z of the four cabin points, kept clear of the rounded ends.
struct cabinLine {
    float windscreen, roofFront, roofRear, rearWindow;
};

cabinLine cabinOf(const carBody& b) {
    auto at = [&](float f) { return b.noseZ() - f * b.length; };
    cabinLine c{at(b.cabin[0]), at(b.cabin[1]), at(b.cabin[2]), at(b.cabin[3])};
    c.windscreen = std::min(c.windscreen, b.noseZ() - kEndRound - 0.01f);
    c.rearWindow = std::max(c.rearWindow, b.tailZ() + kEndRound + 0.01f);
    c.roofFront = std::min(c.roofFront, c.windscreen);
    c.roofRear = std::max(c.roofRear, c.rearWindow);
    return c;
}

float interpolate(const std::vector<std::array<float, 2>>& pts, float z) {
    if (z <= pts.front()[0]) return pts.front()[1];
    for (std::size_t i = 1; i < pts.size(); ++i)
        if (z <= pts[i][0]) {
            const float t = (z - pts[i - 1][0]) / (pts[i][0] - pts[i - 1][0]);
            return pts[i - 1][1] + t * (pts[i][1] - pts[i - 1][1]);
        }
    return pts.back()[1];
}

// Stations of the loft: an even spacing, the key points of the top line and dense samples over
// each arch, so the arch reads round.
std::vector<float> stationsOf(const carBody& b) {
    std::vector<float> z;
    const int even = static_cast<int>(std::ceil(b.length / 0.25f));
    for (int i = 0; i <= even; ++i) z.push_back(b.tailZ() + b.length * static_cast<float>(i) / static_cast<float>(even));
    const cabinLine c = cabinOf(b);
    for (float k : {b.tailZ() + kEndRound, c.rearWindow, c.windscreen, b.noseZ() - kEndRound,
                    b.tailZ() + kBumperRun, b.noseZ() - kBumperRun})
        z.push_back(k);
    const float arch = b.wheelRadius + kArchGap;
    for (float axle : {b.frontAxle, b.rearAxle()})
        for (int i = 0; i <= 16; ++i) z.push_back(axle - arch + 2 * arch * static_cast<float>(i) / 16.0f);
    std::sort(z.begin(), z.end());
    std::vector<float> out;
    for (float v : z)
        if (v >= b.tailZ() - 1e-5f && v <= b.noseZ() + 1e-5f && (out.empty() || v - out.back() > 1e-3f))
            out.push_back(std::clamp(v, b.tailZ(), b.noseZ()));
    return out;
}

}  // namespace

float topLineAt(const carBody& b, float groundY, float z) {
    const cabinLine c = cabinOf(b);
    const std::vector<std::array<float, 2>> pts = {
        {b.tailZ(), b.deck - kEndRound},
        {b.tailZ() + kEndRound, b.deck},
        {c.rearWindow, b.deck},
        {c.windscreen, b.belt},
        {b.noseZ() - kEndRound, b.hood},
        {b.noseZ(), b.hood - kEndRound},
    };
    return groundY + interpolate(pts, z);
}

float undersideAt(const carBody& b, float groundY, float z) {
    float y = groundY + b.groundClearance;
    const float fromEnd = std::min(z - b.tailZ(), b.noseZ() - z);
    if (fromEnd < kBumperRun) y += kBumperLift * (1 - fromEnd / kBumperRun);
    const float arch = b.wheelRadius + kArchGap;
    for (float axle : {b.frontAxle, b.rearAxle()}) {
        const float dz = z - axle;
        if (std::abs(dz) < arch) y = std::max(y, groundY + b.wheelRadius + std::sqrt(arch * arch - dz * dz));
    }
    return std::min(y, topLineAt(b, groundY, z) - 0.05f);
}

bodyMeshes buildBodyMeshes(const carBody& b, float groundY) {
    const float hw = 0.5f * b.width;
    meshBuilder shell(b.base + " body");

    // Cross-section at z: bottom left, up the left side, across the chamfered top, down the right.
    auto ring = [&](float z) {
        const float bottom = undersideAt(b, groundY, z), top = topLineAt(b, groundY, z);
        const float ch = std::min(0.07f, 0.3f * (top - bottom));
        return std::array<Vector3, 6>{Vector3{-hw, bottom, z}, Vector3{-hw, top - ch, z}, Vector3{-hw + ch, top, z},
                                      Vector3{hw - ch, top, z},  Vector3{hw, top - ch, z}, Vector3{hw, bottom, z}};
    };
    const std::vector<float> stations = stationsOf(b);
    for (std::size_t s = 1; s < stations.size(); ++s) {
        const auto a = ring(stations[s - 1]), c = ring(stations[s]);
        for (std::size_t k = 0; k < 6; ++k) {
            const std::size_t n = (k + 1) % 6;
            const Vector3 mid = (a[k] + a[n] + c[k] + c[n]) * 0.25f;
            const float axisY = 0.25f * (a[0].y + a[2].y + c[0].y + c[2].y);
            shell.quad(a[k], a[n], c[n], c[k], Vector3{mid.x, mid.y - axisY, 0});
        }
    }
    for (const auto& [z, facing] : {std::pair{b.tailZ(), -1.0f}, std::pair{b.noseZ(), 1.0f}}) {
        const auto r = ring(z);
        for (std::size_t k = 1; k + 1 < 6; ++k) shell.triangle(r[0], r[k], r[k + 1], Vector3{0, 0, facing});
    }

    // Cabin: the roof panel is paint, the rest glass.
    const cabinLine c = cabinOf(b);
    const float roof = groundY + b.height, baseW = hw - kCabinBaseInset, roofW = hw - b.roofInset;
    const Vector3 wsL{-baseW, topLineAt(b, groundY, c.windscreen), c.windscreen}, wsR{baseW, wsL.y, c.windscreen};
    const Vector3 rwL{-baseW, topLineAt(b, groundY, c.rearWindow), c.rearWindow}, rwR{baseW, rwL.y, c.rearWindow};
    const Vector3 rfL{-roofW, roof, c.roofFront}, rfR{roofW, roof, c.roofFront};
    const Vector3 rrL{-roofW, roof, c.roofRear}, rrR{roofW, roof, c.roofRear};
    shell.quad(rfL, rfR, rrR, rrL, Vector3{0, 1, 0});

    meshBuilder glass(b.base + " glass");
    const Vector3 centre{0, 0.5f * (wsL.y + roof), 0.5f * (c.windscreen + c.rearWindow)};
    auto face = [&](const Vector3& p, const Vector3& q, const Vector3& r, const Vector3& t) {
        glass.quad(p, q, r, t, (p + q + r + t) * 0.25f - centre);
    };
    face(wsL, wsR, rfR, rfL);
    face(rrL, rrR, rwR, rwL);
    face(wsL, rfL, rrL, rwL);
    face(wsR, rfR, rrR, rwR);

    // Brake lights: two panels standing just proud of the tail.
    meshBuilder lights(b.base + " brake lights");
    const float lz = b.tailZ() - 0.004f, ly = groundY + b.deck - 0.2f;
    for (float side : {-1.0f, 1.0f}) {
        const float cx = side * (hw - 0.22f);
        lights.quad({cx - 0.14f, ly - 0.045f, lz}, {cx + 0.14f, ly - 0.045f, lz}, {cx + 0.14f, ly + 0.045f, lz},
                    {cx - 0.14f, ly + 0.045f, lz}, Vector3{0, 0, -1});
    }
    return {shell.finish(), glass.finish(), lights.finish()};
}

}  // namespace content
