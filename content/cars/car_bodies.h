// The car bodies of assets/cars/bodies.json: one per base car, shared by its seven variants. A body
// gives the shape the meshes are built from, where its wheel arches sit (which must agree with the
// wheel positions of the factory records), the tyre size and the centre of mass. What differs
// between variants (mass, engine, driven wheels) comes from the catalogue.
#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"

namespace content {

/// File holding the bodies, relative to the assets folder.
inline constexpr const char* kCarBodiesFile = "cars/bodies.json";

/// One car body. Lengths in metres in the chassis frame (x right, y up, z forward); heights are
/// above the ground with the stock car at rest.
struct carBody {
    std::string base;              ///< base key ("hachiroku")
    float length = 0;              ///< nose to tail
    float width = 0;               ///< side to side
    float height = 0;              ///< roof above the ground
    float wheelbase = 0;           ///< front axle to rear axle
    float frontAxle = 0;           ///< z of the front axle
    float frontTrack = 0;          ///< front wheel centre to wheel centre
    float rearTrack = 0;           ///< rear wheel centre to wheel centre
    float wheelRadius = 0;         ///< tyre radius
    float tyreWidth = 0;           ///< tyre width
    float groundClearance = 0;     ///< underside above the ground
    engine::Vector3 centerOfMass;  ///< x and z in the chassis frame, y above the ground
    float hood = 0;                ///< top of the nose above the ground
    float belt = 0;                ///< shoulder line at the windscreen above the ground
    float deck = 0;                ///< top of the tail above the ground
    std::array<float, 4> cabin{};  ///< windscreen start, roof start, roof end, rear window end: fractions of the length from the nose
    float roofInset = 0;           ///< the roof is this much narrower on each side
    float noseDrop = 0;            ///< the nose's top falls this far below the hood line at the front (a wedge), metres
    float tailDrop = 0;            ///< the tail's top falls this far below the deck at the back (a fastback), metres
    std::array<float, 2> bumpers{};  ///< lower edge of the front and the rear bumper above the ground, metres
    float waist = 0;               ///< the doors stand this much inside the wheel arches' flares on each side, metres
    float tuck = 0;                ///< the sills tuck in this much under the widest line on each side, metres
    std::array<float, 4> lamps{};  ///< headlight width and height, tail light width and height, metres

    /// z of the rear axle.
    float rearAxle() const { return frontAxle - wheelbase; }
    /// z of the nose: the body overhangs both axles by the same length.
    float noseZ() const { return frontAxle + frontOverhang(); }
    /// z of the tail.
    float tailZ() const { return noseZ() - length; }
    /// Length in front of the front axle: what the wheelbase leaves, split evenly.
    float frontOverhang() const { return 0.5f * (length - wheelbase); }
};

/// Parses the bodies file's contents. Throws std::runtime_error on a missing field, a size that is
/// not positive, cabin fractions that do not rise within 0..1, a shoulder above the roof, or a
/// base named twice.
std::vector<carBody> carBodiesFromJson(const nlohmann::json& j);

/// Reads and parses `assetsRoot`/cars/bodies.json.
std::vector<carBody> loadCarBodies(const std::filesystem::path& assetsRoot);

/// The body of `base` in `bodies`; throws std::runtime_error when there is none.
const carBody& bodyOf(const std::vector<carBody>& bodies, std::string_view base);

}  // namespace content
