// The meshes of one car body, built from its numbers: the painted shell, the glass of the cabin,
// the dark trim (bumpers and grille), the headlights and the two brake lights.
//
// The shell is lofted along the car: at stations from tail to nose its cross-section is an
// octagon from an underside line to a top line: sills tucked in under the widest line, sides that
// lean in toward the chamfered shoulder. The sides stand full width over the wheels and a waist's
// depth inside between and beyond them, so the arches read as flares. The top line runs from the
// tail over the deck and the shoulder to the nose, each end dropping by its own amount (a wedge
// nose, a fastback tail); the underside sits at the ground clearance between the wheels, climbs
// over each wheel in a round arch a little larger than the tyre, so the wheels show through the
// sides, and runs at the bumpers' height over the overhangs, so they show from behind and in
// front too. The cabin is a frustum from the shoulder to the roof; its roof panel belongs to the
// shell.
#pragma once
#include <memory>

#include "content/cars/car_bodies.h"
#include "engine/render/mesh.h"

namespace content {

/// Gap between a tyre and its arch, metres.
inline constexpr float kArchGap = 0.05f;

/// The meshes of one body.
struct bodyMeshes {
    std::shared_ptr<engine::Mesh> shell;       ///< painted body with the roof
    std::shared_ptr<engine::Mesh> glass;       ///< windscreen, side windows and rear window
    std::shared_ptr<engine::Mesh> lights;      ///< the two brake lights on the tail, facing back
    std::shared_ptr<engine::Mesh> trim;        ///< the bumpers' dark lower bands and the grille
    std::shared_ptr<engine::Mesh> headlights;  ///< the two headlights on the nose, facing forward
};

/// Builds the meshes of `body` in the chassis frame, where the ground under the stock car at rest
/// lies at height `groundY`.
bodyMeshes buildBodyMeshes(const carBody& body, float groundY);

/// Height of the shell's underside at `z` (chassis frame): the clearance, raised toward the
/// bumpers and over the wheel arches.
float undersideAt(const carBody& body, float groundY, float z);

/// Height of the shell's top line at `z` (chassis frame), before the cabin.
float topLineAt(const carBody& body, float groundY, float z);

/// Half the width of the shell's sills at `z`: the widest line less the tuck, and over the
/// overhangs less again toward each end, so the lower bumpers leave the tyres' outer parts in view
/// from behind and in front, metres.
float sillHalfWidthAt(const carBody& body, float z);

/// Half the width of the shell's widest line at `z`: the full half width over the wheels, a waist
/// less between and beyond them, metres.
float halfWidthAt(const carBody& body, float z);

}  // namespace content
