/*
 * Generates rim and tyre meshes from a few numbers per model. The wheel is built in unit size,
 * with the axle along x, a tyre radius of 1 and a width of 1, so it can be scaled to a real tyre.
 * Shapes are read and range-checked first, and the builders rely on those ranges to keep the parts
 * from crossing. Each rim is stored under its mesh name, while the one tyre mesh is returned to
 * the caller.
 */
#include "content/cars/wheel_models.h"

#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "content/cars/mesh_builder.h"
#include "content/cars/setup_assets.h"

namespace content {

namespace {

using engine::Vector3;

constexpr int kRound = 24;         // segments around a wheel
constexpr float kLipX = 0.48f;     // the rim's lip stands just inside the tyre's faces
constexpr float kLipInner = 0.9f;  // the lip's inner edge, as a share of the rim radius

// Angle 0 points straight up (+y) and a quarter turn points to +z.
Vector3 onCircle(float x, float radius, float angle) { return {x, radius * std::cos(angle), radius * std::sin(angle)}; }

// i may equal n, which closes the circle at a full turn.
float angleOf(int i, int n) { return 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n); }

// A band of revolution from (x0, r0) to (x1, r1); `inward` faces it toward the axle.
void band(meshBuilder& m, float x0, float r0, float x1, float r1, bool inward) {
    for (int i = 0; i < kRound; ++i) {
        const float a0 = angleOf(i, kRound), a1 = angleOf(i + 1, kRound);
        const Vector3 p = onCircle(x0, r0, a0), q = onCircle(x0, r0, a1), r = onCircle(x1, r1, a1), s = onCircle(x1, r1, a0);
        // Away from the wheel's centre for the outer surfaces; toward the axle for the barrel.
        const Vector3 mid = (p + q + r + s) * 0.25f;
        // The direction only has to lie on the right side of the face, as the builder uses its
        // sign alone. The midpoint keeps its x part, so a sidewall at x = -0.485 faces left as
        // well as outward.
        m.quad(p, q, r, s, inward ? Vector3{0, -mid.y, -mid.z} : mid);
    }
}

// A flat ring (or disc, inner radius 0) at x facing `side` along x.
void annulus(meshBuilder& m, float x, float inner, float outer, float side, int segments = kRound) {
    for (int i = 0; i < segments; ++i) {
        const float a0 = angleOf(i, segments), a1 = angleOf(i + 1, segments);
        const Vector3 facing{side, 0, 0};
        // With no inner radius, two corners of each quad would coincide at the axle, so the disc
        // is made as a fan of triangles.
        if (inner <= 0) {
            m.triangle({x, 0, 0}, onCircle(x, outer, a0), onCircle(x, outer, a1), facing);
        } else {
            m.quad(onCircle(x, inner, a0), onCircle(x, outer, a0), onCircle(x, outer, a1), onCircle(x, inner, a1), facing);
        }
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> buildRimMesh(const rimShape& s) {
    meshBuilder m(s.mesh);
    const float lip = kLipInner * s.rim;
    // One barrel spans the full width and serves both sides, so it stays outside the loop.
    band(m, -kLipX, lip, kLipX, lip, true);  // the barrel seen between the spokes
    for (float side : {-1.0f, 1.0f}) {
        annulus(m, side * kLipX, lip, s.rim, side);
        // Dish sinks the face inward from the lip: a dish of 0.1 puts it at x = 0.38 on the right
        // and -0.38 on the left.
        const float face = side * (kLipX - s.dish);
        if (s.spokes == 0) {
            // A count of 0 spokes means a solid disc out to the lip.
            annulus(m, face, 0, lip, side);
            // Raised by 0.01 so that it does not lie in the same plane as the disc and flicker.
            annulus(m, face + side * 0.01f, 0, 0.25f * s.rim, side, 12);  // hub cap
            continue;
        }
        annulus(m, face + side * 0.01f, 0, 0.24f * s.rim, side, 12);  // hub
        for (int k = 0; k < s.spokes; ++k) {
            const float a = angleOf(k, s.spokes);
            const float cy = std::cos(a), cz = std::sin(a), half = 0.5f * s.spokeWidth;
            // Maps a distance along the spoke and one across it to the wheel's plane. The across
            // direction is the spoke's turned by 90 degrees: for k = 0 the spoke runs along y and
            // its width along z.
            auto at = [&](float radius, float across) {
                return Vector3{face + side * 0.005f, radius * cy - across * cz, radius * cz + across * cy};
            };
            // The spoke starts at 0.18 of the rim radius, inside the hub's 0.24, and lies 0.005
            // behind the hub, so the hub covers its square root. The outer end meets the lip.
            m.quad(at(0.18f * s.rim, -half), at(lip, -half), at(lip, half), at(0.18f * s.rim, half), Vector3{side, 0, 0});
        }
    }
    return m.finish();
}

std::shared_ptr<engine::Mesh> buildTyreMesh(float innerRadius) {
    meshBuilder m("tyre");
    // Profile from the left face over the tread to the right face, (x, radius).
    const float profile[][2] = {{-0.47f, innerRadius}, {-0.5f, 0.8f},  {-0.47f, 0.96f}, {-0.4f, 1.0f},
                                {0.4f, 1.0f},          {0.47f, 0.96f}, {0.5f, 0.8f},    {0.47f, innerRadius}};
    // Eight profile points give seven bands. The side toward the axle stays open, where the rim
    // sits.
    for (std::size_t i = 1; i < std::size(profile); ++i)
        band(m, profile[i - 1][0], profile[i - 1][1], profile[i][0], profile[i][1], false);
    return m.finish();
}

std::vector<rimShape> rimShapesFromJson(const nlohmann::json& j, float& tyreInnerRadius) {
    std::vector<rimShape> out;
    std::set<std::string> seen;
    try {
        tyreInnerRadius = j.at("tyreInnerRadius").get<float>();
        // Below 0.8, the sidewall's widest point, so the profile's radius keeps growing from the
        // bore to the tread.
        if (!(tyreInnerRadius > 0 && tyreInnerRadius < 0.8f)) throw std::runtime_error("tyreInnerRadius must lie in 0..0.8");
        for (const nlohmann::json& e : j.at("models")) {
            rimShape s;
            s.mesh = e.at("mesh").get<std::string>();
            s.spokes = e.at("spokes").get<int>();
            s.spokeWidth = e.at("spokeWidth").get<float>();
            s.rim = e.at("rim").get<float>();
            s.dish = e.at("dish").get<float>();
            // A model with 0 spokes must still have a spokeWidth field, though its value is then
            // unused.
            if (s.spokes < 0 || (s.spokes > 0 && !(s.spokeWidth > 0)))
                throw std::runtime_error(s.mesh + ": spokes need a count of 0 or more and a width");
            // A rim smaller than the tyre's bore would leave a gap between them, and one of 0.96
            // or more would reach the tread's shoulder.
            if (!(s.rim >= tyreInnerRadius && s.rim < 0.96f)) throw std::runtime_error(s.mesh + ": the rim must end on the tyre's sidewall");
            // Keeps each face on its own side of the wheel's centre; a dish of 0.48 would bring
            // both to x = 0.
            if (!(s.dish >= 0 && s.dish < kLipX)) throw std::runtime_error(s.mesh + ": the dish must stay inside the wheel");
            if (!seen.insert(s.mesh).second) throw std::runtime_error(s.mesh + " is given twice");
            out.push_back(s);
        }
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("wheel models: ") + e.what());
    }
    return out;
}

std::shared_ptr<engine::Mesh> registerWheelModels(engine::Resources& store, const std::filesystem::path& assetsRoot) {
    // Set through the reference parameter while the loop's range is evaluated, so it is ready for
    // the tyre below even if there are no models.
    float inner = 0;
    for (const rimShape& s : rimShapesFromJson(content::readJsonFile(assetsRoot / kWheelModelsFile), inner))
        store.addAsset(s.mesh, buildRimMesh(s));
    return buildTyreMesh(inner);
}

}  // namespace content
