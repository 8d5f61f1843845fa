/*
 * Turns a map's track data into the world the car drives in: drawn and solid surfaces, trigger
 * boxes for segments, course lines, off-track zones and falls, boundary walls and scenery.
 * buildLocationWorld runs one builder after another, and those whose triggers report to the run
 * controller get a reference to it. The collision meshes of road and ground are made apart, by
 * makeSurfaceMeshes, so that one set can serve many builds. Courses and scenery pieces are
 * returned in the order they were built.
 */
#include "content/locations/location_world.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "content/locations/compound_trigger.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/road_marks.h"
#include "game/location/core_of_location.h"
#include "game/location/location_links.h"
#include "game/location/location_triggers.h"
#include "game/scene_flow/delay_loader_from_location.h"

namespace content {

namespace {

// Each call makes a new material, so the marking keyword that addSurface switches on affects that
// one surface only.
std::shared_ptr<engine::Material> material(const std::string& name, const engine::Color& c) {
    auto m = std::make_shared<engine::Material>(name, "Standard");
    m->setColor("_Color", c);
    return m;
}

std::shared_ptr<engine::Mesh> renderMesh(const meshData& data, const std::string& name) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    mesh->vertices = data.vertices;
    mesh->normals = data.normals;
    mesh->indices = data.indices;
    // The marking coordinates travel in the texture coordinate channel. addSurface tests the same
    // data before it enables the keyword, so the material draws marks only when the mesh carries
    // them.
    mesh->uvs = data.marks;
    return mesh;
}

void addRenderer(engine::GameObject& obj, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> mat) {
    obj.addComponent<engine::MeshFilter>()->mesh = std::move(mesh);
    obj.addComponent<engine::MeshRenderer>()->setSharedMaterial(std::move(mat));
}

std::shared_ptr<const engine::TriangleMesh> collisionMesh(const meshData& data) {
    auto tri = std::make_shared<engine::TriangleMesh>();
    tri->vertices = data.vertices;
    tri->indices = data.indices;
    return tri;
}

// A drivable static surface: renderer and mesh collider (none for a drawn-only one). A mesh with
// marking coordinates gets a material that draws them.
void addSurface(engine::Scene& scene, const std::string& name, const meshData& data,
                const std::shared_ptr<const engine::TriangleMesh>& collision, const engine::Color& c) {
    // A map without this surface gets no object at all, not an empty one.
    if (data.indices.empty()) return;
    engine::GameObject* obj = scene.createRoot(name);
    obj->isStatic = true;
    auto mat = material(name, c);
    if (!data.marks.empty()) mat->enableKeyword(engine::kRoadMarkingsKeyword);
    addRenderer(*obj, renderMesh(data, name), std::move(mat));
    if (collision) obj->addComponent<engine::MeshCollider>()->mesh = collision;
}

// A child object placed and turned like `box`, carrying one trigger box of its size.
engine::GameObject* addTriggerBox(engine::GameObject& parent, const std::string& name, const boxVolume& box) {
    engine::GameObject* obj = parent.addChild(name);
    obj->isStatic = true;  // track volumes stand where the builder put them
    // The box's centre is used as a local position, so it lands in its right place only while the
    // parent stays unmoved at the origin. The callers create their holders and never move them.
    obj->transform().localPosition = box.centre;
    obj->transform().localRotation = box.rotation;
    auto* collider = obj->addComponent<engine::BoxCollider>();
    collider->isTrigger = true;
    // The collider wants full lengths: half extents of {4, 1, 0.5} become a size of {8, 2, 1}.
    collider->size = box.halfExtents * 2.0f;
    return obj;
}

// Each segment is a parent with the counting compoundTrigger and the checker side by side, because
// the events are raised only on components of that same object. The boxes below it carry just the
// part that passes their events up, so the checker hears of a car once per visit and not once per
// box.
void buildSegments(engine::Scene& scene, const trackData& track, game::core_of_location& run) {
    engine::GameObject* holder = scene.createRoot("segments");
    for (const segmentTrigger& s : track.segments) {
        engine::GameObject* segment = holder->addChild(s.name);
        segment->addComponent<compoundTrigger>();
        segment->addComponent<game::trajectories_checker>()->coreOfLocation = &run;
        for (std::size_t i = 0; i < s.boxes.size(); ++i)
            addTriggerBox(*segment, "box_" + std::to_string(i), s.boxes[i])->addComponent<compoundTriggerPart>();
    }
}

// Start and finish are single boxes, so their components sit on the box objects themselves and
// need no compound trigger. The route data goes on the course object, which keeps path and
// distances together with the lines they belong to.
std::vector<engine::GameObject*> buildCourses(engine::Scene& scene, const trackData& track) {
    engine::GameObject* holder = scene.createRoot("configs_holder");
    std::vector<engine::GameObject*> out;
    for (const configCourse& c : track.courses) {
        engine::GameObject* course = holder->addChild(c.config);
        addTriggerBox(*course, "start_line", c.startLine)->addComponent<game::start_call>();
        addTriggerBox(*course, "finish_line", c.finishLine)->addComponent<game::finish_call>();
        auto* route = course->addComponent<configRoute>();
        route->path = c.path;
        route->startDistance = c.startDistance;
        route->finishDistance = c.finishDistance;
        course->setActive(false);  // the run controller shows the selected one
        out.push_back(course);
    }
    return out;
}

void buildOffTrackZones(engine::Scene& scene, const trackData& track, game::core_of_location& run) {
    if (track.offTrackZones.empty()) return;
    engine::GameObject* holder = scene.createRoot("out_trajectory_zones");
    // Every zone has a detector of its own and they are not joined, so a car in two overlapping
    // zones is reported by each.
    for (std::size_t i = 0; i < track.offTrackZones.size(); ++i)
        addTriggerBox(*holder, "out_trajectory_detector_" + std::to_string(i), track.offTrackZones[i])
            ->addComponent<game::out_trajectory_detector>()
            ->coreOfLocation = &run;
}

// Below the world: a car that falls off the map switches on the delayed return to the garage.
void buildKillVolume(engine::Scene& scene, const trackData& track, game::core_of_location& run) {
    engine::GameObject* holder = scene.createRoot("fall_catcher");
    // The returner is a sibling of the kill volume. It is set up completely and then switched off,
    // so the trigger has only to make it active.
    engine::GameObject* returner = holder->addChild("delayLoaderFromLocation");
    returner->addComponent<game::delayLoaderFromLocation>()->hideRunPanels = game::runPanelsHider(run);
    returner->setActive(false);
    addTriggerBox(*holder, "kill_volume", track.killVolume)->addComponent<game::on_off_single_object>()->object_on_off =
        returner;
}

// Simple shapes of the scenery, appended to a group's mesh.
void appendBox(engine::Mesh& m, const engine::Vector3& foot, float yawDeg, const engine::Vector3& size) {
    const engine::Quaternion q = engine::Quaternion::euler(0, yawDeg, 0);
    // Width and depth are halved because they spread both ways from the foot; height stays whole
    // because it only rises. A size of {4, 3, 2} gives {2, 3, 1}.
    const engine::Vector3 h{size.x * 0.5f, size.y, size.z * 0.5f};
    // Six faces, four corners each, with flat normals.
    const engine::Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const auto& n : normals) {
        // u must not be parallel to the normal or the cross product would be zero, so top and
        // bottom faces use x instead of y. Taking v from n and u gives all six faces the same
        // winding about their normals.
        engine::Vector3 u = std::abs(n.y) > 0.5f ? engine::Vector3{1, 0, 0} : engine::Vector3{0, 1, 0};
        engine::Vector3 v = engine::cross(n, u);
        // Indices count from the start of the whole mesh. The third face of the first box has base
        // 8, so its triangles are 8, 9, 10 and 8, 10, 11.
        auto base = static_cast<std::uint32_t>(m.vertices.size());
        const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
        for (int k = 0; k < 4; ++k) {
            // One of the three terms is 1 or -1 on each axis and the others are zero. In y the
            // added 1 and the half map that to 0 or 1, so the box starts at the foot. With h = {2,
            // 3, 1}, the face towards +x has its first corner at {2, 0, -1} and its third at {2,
            // 3, 1}.
            engine::Vector3 local{(n.x + u.x * su[k] + v.x * sv[k]) * h.x,
                                  (n.y + u.y * su[k] + v.y * sv[k] + 1) * 0.5f * h.y,
                                  (n.z + u.z * su[k] + v.z * sv[k]) * h.z};
            m.vertices.push_back(foot + q * local);
            m.normals.push_back(q * n);
        }
        for (std::uint32_t t : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + t);
    }
}

void appendPiece(engine::Mesh& m, const sceneryPiece& p) {
    if (p.kind == "tree") {
        // Trunk, then a crown that starts at a third of the height.
        appendBox(m, p.position, p.yawDeg, {p.size.x * 0.15f, p.size.y * 0.35f, p.size.z * 0.15f});
        appendBox(m, p.position + engine::Vector3{0, p.size.y * 0.3f, 0}, p.yawDeg,
                  {p.size.x, p.size.y * 0.7f, p.size.z});
    } else {
        appendBox(m, p.position, p.yawDeg, p.size);
    }
}

// The names must match the kinds in the track data; a kind not listed here comes out grey. The
// boundary walls borrow the rock colour.
engine::Color colourOf(const std::string& kind) {
    if (kind == "tree") return {0.16f, 0.38f, 0.17f, 1};
    if (kind == "rock") return {0.45f, 0.43f, 0.40f, 1};
    if (kind == "building") return {0.62f, 0.60f, 0.56f, 1};
    if (kind == "cone") return {0.95f, 0.45f, 0.08f, 1};
    return {0.5f, 0.5f, 0.5f, 1};
}

// One object drawing a set of pieces as one mesh.
engine::GameObject* addSceneryGroup(engine::GameObject& parent, const std::string& name, const std::vector<const sceneryPiece*>& pieces,
                                    const std::string& kind) {
    engine::GameObject* obj = parent.addChild(name);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    for (const sceneryPiece* p : pieces) appendPiece(*mesh, *p);
    // A group without pieces gets no renderer, but its object is still created and returned, so
    // the numbering of the pieces does not shift.
    if (!mesh->indices.empty()) addRenderer(*obj, mesh, material(kind, colourOf(kind)));
    // Solid pieces stop a car; trees are left passable (the crown is drawn, the trunk is thin).
    if (kind == "building" || kind == "rock")
        for (const sceneryPiece* p : pieces) {
            engine::GameObject* block = obj->addChild("collider");
            block->isStatic = true;  // scenery stands where it was built: the physics need not follow it
            // A piece's position is its foot, while a box collider is centred on its object, so it
            // is raised by half the height: 1.5 for a piece 3 high. That makes it cover the drawn
            // box.
            block->transform().localPosition = p->position + engine::Vector3{0, p->size.y * 0.5f, 0};
            block->transform().localRotation = engine::Quaternion::euler(0, p->yawDeg, 0);
            block->addComponent<engine::BoxCollider>()->size = p->size;
        }
    return obj;
}

// The world's edge: walls of rock, drawn as one mesh, each a solid box.
void buildBoundary(engine::Scene& scene, const trackData& track) {
    if (track.boundary.empty()) return;
    engine::GameObject* holder = scene.createRoot("boundary");
    holder->isStatic = true;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "boundary";
    for (std::size_t i = 0; i < track.boundary.size(); ++i) {
        const boxVolume& wall = track.boundary[i];
        // appendBox wants the foot, so the half height is taken off the centre: a centre at 5 with
        // a half height of 5 is drawn from 0 to 10. Walls are aligned with the axes, with a yaw of
        // 0 here and no rotation on the block.
        appendBox(*mesh, wall.centre - engine::Vector3{0, wall.halfExtents.y, 0}, 0, wall.halfExtents * 2.0f);
        engine::GameObject* block = holder->addChild("wall_" + std::to_string(i));
        block->isStatic = true;  // the walls stand where they were built
        block->transform().localPosition = wall.centre;
        block->addComponent<engine::BoxCollider>()->size = wall.halfExtents * 2.0f;
    }
    addRenderer(*holder, mesh, material("boundary", colourOf("rock")));
}

// Which pieces follow the detail levels: trees (and on the practice ground its cones); the rest
// of the scenery always stands.
std::vector<engine::GameObject*> buildScenery(engine::Scene& scene, const trackData& track) {
    engine::GameObject* holder = scene.createRoot("environment");
    std::vector<const sceneryPiece*> trees, cones, fixed;
    // The lists hold pointers into track.scenery, so that vector must not change while they are in
    // use; nothing keeps them after this function.
    for (const auto& p : track.scenery) (p.kind == "tree" ? trees : p.kind == "cone" ? cones : fixed).push_back(&p);
    std::vector<engine::GameObject*> pieces;
    const std::size_t count = environmentPieceCount(track.map);
    // Maps without pieces return an empty list here, so their trees are not tied to any detail
    // level.
    if (count == 0) {
        trees.insert(trees.end(), cones.begin(), cones.end());
        addSceneryGroup(*holder, "trees", trees, "tree");
    } else if (track.map == "TRAINING BASE") {
        // Pieces 0 and 1 follow the tree density, 2 and 3 (the cones) the graphics level.
        for (int g = 0; g < 2; ++g) {
            std::vector<const sceneryPiece*> part;
            for (std::size_t i = g; i < trees.size(); i += 2) part.push_back(trees[i]);
            pieces.push_back(addSceneryGroup(*holder, "envObj_" + std::to_string(g), part, "tree"));
        }
        for (int g = 0; g < 2; ++g) {
            std::vector<const sceneryPiece*> part;
            for (std::size_t i = g; i < cones.size(); i += 2) part.push_back(cones[i]);
            pieces.push_back(addSceneryGroup(*holder, "envObj_" + std::to_string(g + 2), part, "cone"));
        }
    } else {
        // Every piece a thin share of the trees spread over the whole map, so each detail level
        // thins the forest evenly.
        for (std::size_t g = 0; g < count; ++g) {
            std::vector<const sceneryPiece*> part;
            // Steps through the trees by the number of pieces. With 31 pieces and 100 trees, piece
            // 0 takes trees 0, 31, 62 and 93, and piece 7 takes 7, 38 and 69, so no tree is drawn
            // twice or left out.
            for (std::size_t i = g; i < trees.size(); i += count) part.push_back(trees[i]);
            pieces.push_back(addSceneryGroup(*holder, "envObj_" + std::to_string(g), part, "tree"));
        }
    }
    // One mesh and one material for each remaining kind. The map is sorted by name, so the groups
    // are created in the same order at every build.
    std::map<std::string, std::vector<const sceneryPiece*>> byKind;
    for (const sceneryPiece* p : fixed) byKind[p->kind].push_back(p);
    for (auto& [kind, list] : byKind) addSceneryGroup(*holder, kind + "s", list, kind);
    return pieces;
}

}  // namespace

// Zero is also the answer for a name not listed, and buildScenery then makes no separate pieces.
// The names are compared exactly.
std::size_t environmentPieceCount(const std::string& map) {
    if (map == "FUJI MOUNT") return 31;
    if (map == "RAVIK CITY") return 33;
    if (map == "TRAINING BASE") return 4;
    return 0;
}

// Only road and ground get collision meshes; the kerbs are drawn and have none.
surfaceMeshes makeSurfaceMeshes(const trackData& track) { return {collisionMesh(track.road), collisionMesh(track.ground)}; }

// The surfaces must come from makeSurfaceMeshes on this same track, or the car would drive on a
// shape other than the one drawn.
locationWorld buildLocationWorld(engine::Scene& scene, const trackData& track, const surfaceMeshes& surfaces,
                                 game::core_of_location& run) {
    locationWorld out;
    addSurface(scene, "road", track.road, surfaces.road, {0.22f, 0.22f, 0.24f, 1});
    addSurface(scene, "ground", track.ground, surfaces.ground, {0.33f, 0.42f, 0.26f, 1});
    addSurface(scene, "kerbs", track.kerbs, nullptr, {0.6f, 0.1f, 0.08f, 1});
    buildSegments(scene, track, run);
    out.courses = buildCourses(scene, track);
    buildOffTrackZones(scene, track, run);
    buildBoundary(scene, track);
    buildKillVolume(scene, track, run);
    out.environment = buildScenery(scene, track);
    return out;
}

}  // namespace content
