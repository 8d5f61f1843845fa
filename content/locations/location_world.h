// The world of a location made from its track data: road and ground with colliders and
// renderers, the numbered segment triggers, one course object per timed config with its start
// and finish lines and centre line, the off-track zones, the walls of rock round the world, the
// kill volume below it for whatever still gets through, and the scenery, grouped into the
// environment pieces whose activity follows the detail levels.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/track/track_data.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_types.h"

namespace game {
class core_of_location;
}

namespace content {

/// The centre line of a timed config, kept on its course object for the test autopilot.
class configRoute : public engine::Component {
public:
    std::vector<engine::Vector3> path;  ///< centre line from the spawn through the finish, metres
    float startDistance = 0;            ///< distance along the path to the start line, metres
    float finishDistance = 0;           ///< distance along the path to the finish line, metres
};

/// What the world hands back to the scene assembly.
struct locationWorld {
    std::vector<engine::GameObject*> courses;       ///< course objects in table order, inactive
    std::vector<engine::GameObject*> environment;   ///< environment pieces in index order
};

/// Number of environment pieces of a map: 31 on FUJI MOUNT, 33 on RAVIK CITY, 4 on TRAINING BASE
/// (two of trees, two of detail); 0 where no detail table applies.
std::size_t environmentPieceCount(const std::string& map);

/// The collision meshes of a track's road and ground. Scenes built from the same track data share
/// one pair, and with it the physics' collision data of the terrain, which is costly to build.
struct surfaceMeshes {
    std::shared_ptr<const engine::TriangleMesh> road;    ///< triangles of `trackData::road`
    std::shared_ptr<const engine::TriangleMesh> ground;  ///< triangles of `trackData::ground`
};

/// Makes the collision meshes of `track`'s road and ground.
surfaceMeshes makeSurfaceMeshes(const trackData& track);

/// Builds the world of `track` into `scene`, on the surfaces' collision meshes made before by
/// makeSurfaceMeshes(track); the triggers report to `run`.
locationWorld buildLocationWorld(engine::Scene& scene, const trackData& track, const surfaceMeshes& surfaces,
                                 game::core_of_location& run);

}  // namespace content
