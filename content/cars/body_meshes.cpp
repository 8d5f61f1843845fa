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
constexpr float kFlareRun = 0.22f;   // a flare blends into the waist over this length past its arch
constexpr float kBumperBand = 0.13f; // height of a bumper's dark lower band
constexpr float kBandDepth = 0.28f;  // how far the band wraps back along the sides from each end
constexpr float kProud = 0.006f;     // trim and lamps stand this far off the paint
constexpr float kEndTuck[2] = {0.12f, 0.2f};  // the sills' extra tuck at the nose and at the tail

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
        {b.tailZ(), b.deck - b.tailDrop - kEndRound},
        {b.tailZ() + kEndRound, b.deck - 0.5f * b.tailDrop},
        {c.rearWindow, b.deck},
        {c.windscreen, b.belt},
        {b.noseZ() - kEndRound, b.hood - 0.6f * b.noseDrop},
        {b.noseZ(), b.hood - b.noseDrop - kEndRound},
    };
    return groundY + interpolate(pts, z);
}

float halfWidthAt(const carBody& b, float z) {
    const float arch = b.wheelRadius + kArchGap;
    float flare = 0;
    for (float axle : {b.frontAxle, b.rearAxle()}) {
        const float past = std::abs(z - axle) - arch;
        const float t = std::clamp(1 - past / kFlareRun, 0.0f, 1.0f);
        flare = std::max(flare, t * t * (3 - 2 * t));
    }
    return 0.5f * b.width - b.waist * (1 - flare);
}

float sillHalfWidthAt(const carBody& b, float z) {
    const float arch = b.wheelRadius + kArchGap;
    const float frontEdge = b.frontAxle + arch, rearEdge = b.rearAxle() - arch;
    float extra = 0;
    if (z > frontEdge) extra = kEndTuck[0] * std::min((z - frontEdge) / std::max(b.noseZ() - frontEdge, 0.05f), 1.0f);
    if (z < rearEdge) extra = kEndTuck[1] * std::min((rearEdge - z) / std::max(rearEdge - b.tailZ(), 0.05f), 1.0f);
    return halfWidthAt(b, z) - b.tuck - extra;
}

float undersideAt(const carBody& b, float groundY, float z) {
    float y = groundY + b.groundClearance;
    const float fromEnd = std::min(z - b.tailZ(), b.noseZ() - z);
    if (fromEnd < kBumperRun) y += kBumperLift * (1 - fromEnd / kBumperRun);
    const float arch = b.wheelRadius + kArchGap;
    // Over the overhangs the underside runs at the bumper's lower edge, joining the arch's side.
    if (z > b.frontAxle) y = std::max(y, groundY + std::min(b.bumpers[0], b.wheelRadius + arch));
    if (z < b.rearAxle()) y = std::max(y, groundY + std::min(b.bumpers[1], b.wheelRadius + arch));
    for (float axle : {b.frontAxle, b.rearAxle()}) {
        const float dz = z - axle;
        if (std::abs(dz) < arch) y = std::max(y, groundY + b.wheelRadius + std::sqrt(arch * arch - dz * dz));
    }
    return std::min(y, topLineAt(b, groundY, z) - 0.05f);
}

bodyMeshes buildBodyMeshes(const carBody& b, float groundY) {
    const float hw = 0.5f * b.width;
    meshBuilder shell(b.base + " body");

    // Cross-section at z, round from the bottom left: sill, widest line, shoulder, chamfered
    // roof edge, and mirrored down the right.
    constexpr std::size_t kRing = 8;
    auto ring = [&](float z) {
        const float bottom = undersideAt(b, groundY, z), top = topLineAt(b, groundY, z), w = halfWidthAt(b, z);
        const float ch = std::min(0.07f, 0.3f * (top - bottom));
        const float waistY = bottom + std::min(0.4f * (top - bottom), 0.3f);
        const float sill = sillHalfWidthAt(b, z), shoulder = w - std::min(0.04f, 0.5f * b.tuck + 0.01f);
        return std::array<Vector3, kRing>{Vector3{-sill, bottom, z},          Vector3{-w, waistY, z},
                                          Vector3{-shoulder, top - ch, z},    Vector3{-shoulder + ch, top, z},
                                          Vector3{shoulder - ch, top, z},     Vector3{shoulder, top - ch, z},
                                          Vector3{w, waistY, z},              Vector3{sill, bottom, z}};
    };
    const std::vector<float> stations = stationsOf(b);
    for (std::size_t s = 1; s < stations.size(); ++s) {
        const auto a = ring(stations[s - 1]), c = ring(stations[s]);
        const float axisY = 0.25f * (a[0].y + a[3].y + c[0].y + c[3].y);
        for (std::size_t k = 0; k < kRing; ++k) {
            const std::size_t n = (k + 1) % kRing;
            const Vector3 mid = (a[k] + a[n] + c[k] + c[n]) * 0.25f;
            shell.quad(a[k], a[n], c[n], c[k], Vector3{mid.x, mid.y - axisY, 0});
        }
    }
    for (const auto& [z, facing] : {std::pair{b.tailZ(), -1.0f}, std::pair{b.noseZ(), 1.0f}}) {
        const auto r = ring(z);
        for (std::size_t k = 1; k + 1 < kRing; ++k) shell.triangle(r[0], r[k], r[k + 1], Vector3{0, 0, facing});
    }

    // Cabin: the roof panel is paint, the rest glass.
    const cabinLine c = cabinOf(b);
    // The cabin stands on the shoulder between the flares and leans in toward the roof.
    const float baseW = hw - b.waist - std::min(0.04f, 0.5f * b.tuck + 0.01f) - kCabinBaseInset;
    const float roof = groundY + b.height, roofW = std::min(hw - b.roofInset, baseW - 0.08f);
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

    // Bumpers: a dark band round the lower edge of each end, wrapping back along the sides.
    meshBuilder trim(b.base + " trim");
    auto band = [&](float end, float facing, float bottomY) {
        const float inner = end - facing * kBandDepth, y0 = bottomY, y1 = bottomY + kBumperBand;
        const float w = sillHalfWidthAt(b, end) + 0.03f + kProud;
        const float e = end + facing * kProud;
        trim.quad({-w, y0, e}, {w, y0, e}, {w, y1, e}, {-w, y1, e}, Vector3{0, 0, facing});
        for (float side : {-1.0f, 1.0f})
            trim.quad({side * w, y0, e}, {side * w, y0, inner}, {side * w, y1, inner}, {side * w, y1, e}, Vector3{side, 0, 0});
    };
    band(b.noseZ(), 1, groundY + b.bumpers[0]);
    band(b.tailZ(), -1, groundY + b.bumpers[1]);

    // The nose: two headlights near the top of its face, the grille between them.
    meshBuilder head(b.base + " headlights");
    const float nz = b.noseZ() + kProud, noseTop = topLineAt(b, groundY, b.noseZ());
    const float hw2 = 0.5f * b.lamps[0], hh = 0.5f * b.lamps[1];
    const float hy = std::max(noseTop - hh - 0.03f, groundY + b.bumpers[0] + kBumperBand + hh + 0.01f);
    const float hx = halfWidthAt(b, b.noseZ()) - b.tuck - hw2 - 0.02f;
    for (float side : {-1.0f, 1.0f})
        head.quad({side * hx - hw2, hy - hh, nz}, {side * hx + hw2, hy - hh, nz}, {side * hx + hw2, hy + hh, nz},
                  {side * hx - hw2, hy + hh, nz}, Vector3{0, 0, 1});
    const float gw = std::max(hx - hw2 - 0.03f, 0.1f);
    trim.quad({-gw, hy - hh, nz}, {gw, hy - hh, nz}, {gw, hy + 0.6f * hh, nz}, {-gw, hy + 0.6f * hh, nz}, Vector3{0, 0, 1});

    // Brake lights: two panels standing just proud of the tail, near the top of its face.
    meshBuilder lights(b.base + " brake lights");
    const float lz = b.tailZ() - kProud, tailTop = topLineAt(b, groundY, b.tailZ());
    const float tw = 0.5f * b.lamps[2], th = 0.5f * b.lamps[3];
    const float ly = std::max(tailTop - th - 0.03f, groundY + b.bumpers[1] + kBumperBand + th + 0.01f);
    const float lx = halfWidthAt(b, b.tailZ()) - b.tuck - tw - 0.02f;
    for (float side : {-1.0f, 1.0f}) {
        const float cx = side * lx;
        lights.quad({cx - tw, ly - th, lz}, {cx + tw, ly - th, lz}, {cx + tw, ly + th, lz}, {cx - tw, ly + th, lz}, Vector3{0, 0, -1});
    }
    return {shell.finish(), glass.finish(), lights.finish(), trim.finish(), head.finish()};
}

}  // namespace content
