// The meshes of one car body, built from its numbers: the painted shell, the glass of the cabin
// and the two brake lights.
//
// The shell is lofted along the car: at stations from tail to nose its cross-section is a box with
// chamfered top edges, from an underside line to a top line. The top line runs from the tail over
// the deck and the shoulder to the nose; the underside sits at the ground clearance and climbs
// over each wheel in a round arch a little larger than the tyre, so the wheels show through the
// sides. The cabin is a frustum from the shoulder to the roof; its roof panel belongs to the shell.
#pragma once
#include <memory>

#include "content/cars/car_bodies.h"
#include "engine/render/mesh.h"

namespace content {

/// Gap between a tyre and its arch, metres.
inline constexpr float kArchGap = 0.05f;

/// The three meshes of one body.
struct bodyMeshes {
    std::shared_ptr<engine::Mesh> shell;   ///< painted body with the roof
    std::shared_ptr<engine::Mesh> glass;   ///< windscreen, side windows and rear window
    std::shared_ptr<engine::Mesh> lights;  ///< the two brake lights on the tail, facing back
};

/// Builds the meshes of `body` in the chassis frame, where the ground under the stock car at rest
/// lies at height `groundY`.
bodyMeshes buildBodyMeshes(const carBody& body, float groundY);

/// Height of the shell's underside at `z` (chassis frame): the clearance, raised toward the
/// bumpers and over the wheel arches.
float undersideAt(const carBody& body, float groundY, float z);

/// Height of the shell's top line at `z` (chassis frame), before the cabin.
float topLineAt(const carBody& body, float groundY, float z);

}  // namespace content
