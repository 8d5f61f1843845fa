// The world on top of Bullet. A body's own frame (the pose the game sees) and Bullet's frame differ
// by a fixed offset: dynamic bodies sit in Bullet at their centre of mass.
// Triggers are ghost objects kept out of Bullet's world: nothing collides with them and no ray
// sees them, and a location has over a thousand of them, which Bullet would otherwise walk in
// every substep (activation, bounds, islands) and every ray's broadphase descent. Their overlaps
// are computed after each step against the moving bodies alone.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <stdexcept>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/bounds_grid.h"
#include "engine/physics/box_triangle_filter.h"
#include "engine/physics/mesh_normals.h"
#include "engine/physics/mesh_ray.h"
#include "engine/physics/trigger_tracker.h"

namespace engine {

namespace {

static_assert(sizeof(Vector3) == 3 * sizeof(float), "mesh vertices are handed to Bullet as packed floats");

constexpr int kGroupDynamic = btBroadphaseProxy::DefaultFilter;
constexpr int kGroupStatic = btBroadphaseProxy::StaticFilter;
constexpr int kGroupKinematic = btBroadphaseProxy::KinematicFilter;
constexpr int kRayMask = kGroupDynamic | kGroupStatic | kGroupKinematic;

// Bullet's vectors and quaternions are built from loose components here and read back below, so
// neither library's memory layout matters to these conversions.
btVector3 bt(const Vector3& v) { return {v.x, v.y, v.z}; }
btQuaternion bt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
btTransform bt(const Pose& p) { return btTransform(bt(p.rotation), bt(p.position)); }
Vector3 ours(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quaternion ours(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// Keeps a box sliding over a mesh from catching on the seams between its triangles.
bool adjustInternalEdges(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                         const btCollisionObjectWrapper* w1, int part1, int index1) {
    // While Bullet collides a mesh, the wrapper's own shape is a single triangle. The collision
    // object still carries the whole mesh shape, so the test asks the object.
    auto isMesh = [](const btCollisionObjectWrapper* w) {
        return w->getCollisionObject()->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
    };
    // Bullet's helper wants the mesh's wrapper first, together with the part and triangle index of
    // that same side, so the arguments swap when the mesh is the second object.
    if (isMesh(w0)) btAdjustInternalEdgeContacts(cp, w0, w1, part0, index0);
    else if (isMesh(w1)) btAdjustInternalEdgeContacts(cp, w1, w0, part1, index1);
    return true;
}

}  // namespace

// Bullet only reads a mesh shape while it collides and casts rays, so one prepared mesh can stand
// in any number of worlds at once.
struct PreparedMesh {
    // The vertex array below points into this copy's vertices, so the caller's mesh may go away
    // after preparation. The copy must not change or move while the shape lives.
    TriangleMesh mesh;
    std::vector<Vector3> normals;
    // The triangle indices again as int, the type the shape is told to read. Bullet keeps a
    // pointer to them, so this vector must not be resized after preparation.
    std::vector<int> indices;
    // Members are destroyed in reverse order: the edge info and the shape go first, then this
    // array they were built over, and the vectors it points into last.
    std::unique_ptr<btTriangleIndexVertexArray> data;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    std::unique_ptr<btTriangleInfoMap> edgeInfo;
};

struct PhysicsWorld::Impl {
    // One body of any type. Boxes have a compound and no mesh, a static mesh has a mesh and no
    // compound. The object is declared after the shapes, so it is destroyed before the shapes it
    // points to.
    struct Body {
        BodyId id;
        BodyType type = BodyType::Static;
        std::string tag;
        std::uint64_t user = 0;
        float mass = 0;
        Vector3 localCom;
        // A size of zero means none was given; inertia then measures the boxes instead.
        Vector3 inertiaBoxSize;
        bool autoSleep = true;
        // Identity except for dynamic bodies, where it is a pure shift to the centre of mass.
        // Bullet's transform is the own pose times this offset, and the own pose is Bullet's
        // transform times its inverse.
        btTransform offset = btTransform::getIdentity();  // own frame -> Bullet's frame
        std::unique_ptr<btCompoundShape> compound;
        std::vector<std::unique_ptr<btBoxShape>> boxes;
        std::vector<BoxShape> parts;  // the boxes as given, for part users and tags
        std::shared_ptr<const PreparedMesh> mesh;  // static meshes only; shared between worlds
        std::unique_ptr<btCollisionObject> object;
        btRigidBody* rigid = nullptr;  // same object, when it is a rigid body
        // Start of the swept trigger test. insert, step and setPose write it, so a body that a
        // listener adds in the middle of a step starts from where it was put.
        btTransform previous = btTransform::getIdentity();  // Bullet frame at the start of the step
        btVector3 boundsMin, boundsMax;  // a trigger's world bounds, worked out once per pose
        bool boundsValid = false;
    };

    btDefaultCollisionConfiguration config;
    // The world below keeps pointers to the configuration, dispatcher, broadphase and solver, so
    // they are declared before it and destroyed after it.
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // A removed body leaves an empty slot that is never filled again, so an old handle cannot come
    // to name a newer body.
    std::vector<std::unique_ptr<Body>> bodies;  // index = id - 1; null once removed
    // Appended in order of id, and erasing keeps that order. Trigger pairs are therefore gathered
    // in the same order on every run.
    std::vector<Body*> movers;                  // dynamic and kinematic bodies, by id
    std::vector<Body*> triggers;                // trigger bodies, by id
    // The world bounds of `triggers`, same order, side by side: the step's first test of a
    // trigger against the movers reads these alone, not the trigger's scattered body.
    struct TriggerBounds { btVector3 min, max; };
    std::vector<TriggerBounds> triggerBounds;
    BoundsGrid triggerGrid;                   // the same bounds, for finding those near the movers
    std::vector<std::uint32_t> nearTriggers;  // scratch: positions in `triggers` near a mover
    bool triggerBoundsStale = true;  // a trigger came, went, moved or changed shape since
    TriggerTracker tracker;
    MeshRayCache meshRays;  // rays against the static meshes (see mesh_ray.h)
    // Counted apart because the size of `bodies` includes the slots of removed ones.
    std::size_t live = 0;

    Impl() {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Bullet then refreshes bounds in a step for active objects alone. A static or sleeping
        // body moved by hand needs its own update, which setPose does.
        world.setForceUpdateAllAabbs(false);
        installBoxTriangleFilter(dispatcher);  // the car body's boxes against mesh triangles
        // This callback is one global for the whole program, not a setting of a world; each world
        // stores the same function in it. Bullet calls it only for objects flagged for it, which
        // addStaticMesh does.
        gContactAddedCallback = adjustInternalEdges;
    }
    ~Impl() {
        // The bodies are declared after the world and so are freed before it. Taking them out
        // first keeps the world from holding pointers to freed objects while it is destroyed.
        for (auto& b : bodies)
            if (b && inWorld(*b)) world.removeCollisionObject(b->object.get());
    }

    // Triggers never enter Bullet's world (see the file note).
    static bool inWorld(const Body& b) { return b.type != BodyType::Trigger; }

    // Turns a handle into its body. Handle 0, one beyond the last slot and one whose body was
    // removed all throw, so callers need no check of their own.
    Body& get(BodyId id) {
        if (id.value == 0 || id.value > bodies.size() || !bodies[id.value - 1])
            throw std::out_of_range("physics body not in this world");
        return *bodies[id.value - 1];
    }
    Body* find(const btCollisionObject* o) {
        // Ids start at 1, so 0 and Bullet's default of -1 both mean that the object belongs to no
        // body here.
        int i = o ? o->getUserIndex() : 0;
        return i > 0 && static_cast<std::size_t>(i) <= bodies.size() ? bodies[i - 1].get() : nullptr;
    }

    // The boxes as children of one compound in Bullet's frame of the body (see `offset`).
    void buildCompound(Body& b, const std::vector<BoxShape>& boxes) {
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(boxes.size()));
        b.boxes.clear();
        // The boxes come in the body's own frame and are moved into Bullet's, so the offset must
        // be set before this runs. With the centre of mass at (0, 0.5, 0), a box centred at (0, 1,
        // 0) becomes a child at (0, 0.5, 0).
        btTransform toOffset = b.offset.inverse();
        // Children are added in the order given, so a child's index in the compound is also its
        // index in `parts`. Ray hits and trigger events rely on that.
        b.parts = boxes;
        for (const BoxShape& box : boxes) {
            // No half extent goes below a millimetre, so a flat box given as (1, 0, 1) still has a
            // volume: its height becomes 0.002.
            Vector3 h{std::max(box.halfExtents.x, 1e-3f), std::max(box.halfExtents.y, 1e-3f),
                      std::max(box.halfExtents.z, 1e-3f)};
            auto shape = std::make_unique<btBoxShape>(bt(h));
            b.compound->addChildShape(toOffset * btTransform(bt(box.rotation.normalized()), bt(box.center)), shape.get());
            // The compound holds bare pointers to its children; this vector is what owns them and
            // must live as long as the compound.
            b.boxes.push_back(std::move(shape));
        }
    }

    // Inertia of a solid box of the given full size, or of the boxes' bounds in the body's frame.
    btVector3 inertia(const Body& b, const std::vector<BoxShape>& boxes) const {
        Vector3 size = b.inertiaBoxSize;
        // A size given in the description wins, so such a body keeps its inertia when setBoxes
        // changes its boxes. Without a size and without boxes the floor at the end of the function
        // applies.
        if (size.sqrLength() <= 0 && !boxes.empty()) {
            Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
            for (const BoxShape& box : boxes) {
                btBoxShape s(bt(box.halfExtents));
                btVector3 mn, mx;
                // Each box is rotated before it is measured, so a tilted box widens the bounds by
                // what it covers along the body's axes.
                s.getAabb(btTransform(bt(box.rotation.normalized()), bt(box.center)), mn, mx);
                lo = {std::min(lo.x, mn.x()), std::min(lo.y, mn.y()), std::min(lo.z, mn.z())};
                hi = {std::max(hi.x, mx.x()), std::max(hi.y, mx.y()), std::max(hi.z, mx.z())};
            }
            size = hi - lo;
        }
        float m = b.mass / 12.0f;
        // For 1200 kg and a size of (2, 1, 4), m is 100 and the squares are 4, 1 and 16, which
        // gives (1700, 2000, 500). The floor of 1e-4 keeps each component above zero, so Bullet
        // can invert it.
        float x2 = size.x * size.x, y2 = size.y * size.y, z2 = size.z * size.z;
        return btVector3(std::max(m * (y2 + z2), 1e-4f), std::max(m * (x2 + z2), 1e-4f),
                         std::max(m * (x2 + y2), 1e-4f));
    }

    void addToWorld(Body& b) {
        // The second number is the body's group, the third the groups it meets. Both sides must
        // agree, so static and kinematic bodies meet dynamic ones but never each other, and Bullet
        // makes no pairs for them.
        switch (b.type) {
            case BodyType::Dynamic: world.addRigidBody(b.rigid, kGroupDynamic, kGroupDynamic | kGroupStatic | kGroupKinematic); break;
            case BodyType::Kinematic: world.addRigidBody(b.rigid, kGroupKinematic, kGroupDynamic); break;
            case BodyType::Static: world.addRigidBody(b.rigid, kGroupStatic, kGroupDynamic); break;
            case BodyType::Trigger: break;  // outside the world (see the file note)
        }
    }

    BodyId insert(std::unique_ptr<Body> body) {
        Body& b = *body;
        b.id = BodyId{static_cast<std::uint32_t>(bodies.size() + 1)};
        // The id goes into the Bullet object so that find can get from a ray hit back to the body.
        b.object->setUserIndex(static_cast<int>(b.id.value));
        b.previous = b.object->getWorldTransform();
        addToWorld(b);
        bodies.push_back(std::move(body));
        // Only bodies built from boxes get here, since a mesh is always Static. findTriggerEvents
        // relies on it when it reads the compound of each mover.
        if (b.type == BodyType::Dynamic || b.type == BodyType::Kinematic) movers.push_back(&b);
        if (b.type == BodyType::Trigger) {
            triggers.push_back(&b);
            triggerBoundsStale = true;
        }
        ++live;
        return b.id;
    }

    // Expects the type, the mass, the offset and the shape's owner to be set already. The body is
    // not in the world until insert adds it.
    void makeRigid(Body& b, btCollisionShape* shape, const btVector3& inertiaLocal, const BodyDesc& d) {
        // A mass of zero is how Bullet knows a body that forces do not move, so static and
        // kinematic bodies get zero whatever the description says.
        float m = b.type == BodyType::Dynamic ? b.mass : 0.0f;
        btRigidBody::btRigidBodyConstructionInfo info(m, nullptr, shape, m > 0 ? inertiaLocal : btVector3(0, 0, 0));
        info.m_startWorldTransform = bt(d.pose) * b.offset;
        info.m_friction = d.friction;
        info.m_restitution = d.restitution;
        // Bullet's damping is the share of velocity lost per second, which only makes sense from 0
        // to 1.
        info.m_linearDamping = std::clamp(d.linearDamping, 0.0f, 1.0f);
        info.m_angularDamping = std::clamp(d.angularDamping, 0.0f, 1.0f);
        auto rigid = std::make_unique<btRigidBody>(info);
        b.rigid = rigid.get();
        if (b.type == BodyType::Kinematic) {
            rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // A kinematic body is moved by the game, not by forces. Bullet must not put it to
            // sleep for lack of motion, or it would stop taking part while it is still being
            // moved.
            rigid->setActivationState(DISABLE_DEACTIVATION);
        }
        // Ownership passes to `object`; `rigid` stays behind as a typed pointer to the same thing
        // and must not be deleted.
        b.object = std::move(rigid);
    }

    btVector3 center(const Body& b) const { return b.object->getWorldTransform().getOrigin(); }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::gravity() const { return ours(impl_->world.getGravity()); }
void PhysicsWorld::setGravity(const Vector3& g) {
    impl_->world.setGravity(bt(g));
    // Bullet's world passes a new gravity on to bodies that are awake only. This loop reaches the
    // sleeping ones too, so they do not wake later with the old value. It does not wake them.
    for (Impl::Body* b : impl_->movers)
        if (b->rigid && b->type == BodyType::Dynamic) b->rigid->setGravity(bt(g));
}
// The lower bound also keeps step from dividing by zero.
void PhysicsWorld::setSubsteps(int n) { substeps_ = std::clamp(n, 1, 16); }

BodyId PhysicsWorld::addBoxBody(const BodyDesc& d, const std::vector<BoxShape>& boxes) {
    auto b = std::make_unique<Impl::Body>();
    b->type = d.type;
    b->tag = d.tag;
    b->user = d.user;
    b->inertiaBoxSize = d.inertiaBoxSize;
    if (d.type == BodyType::Trigger) {
        // A trigger without boxes gets one default box, so its volume always has at least one
        // child to test against.
        impl_->buildCompound(*b, boxes.empty() ? std::vector<BoxShape>{BoxShape{}} : boxes);
        auto ghost = std::make_unique<btGhostObject>();
        ghost->setCollisionShape(b->compound.get());
        ghost->setCollisionFlags(ghost->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // No offset is applied: for a trigger it stays identity, and Bullet's frame is the body's
        // own.
        ghost->setWorldTransform(bt(d.pose));
        b->object = std::move(ghost);
    } else {
        if (d.type == BodyType::Dynamic) {
            // A dynamic body with a mass of zero would be static to Bullet, so the mass is held at
            // a gram or more.
            b->mass = std::max(d.mass, 1e-3f);
            b->localCom = d.centerOfMass;
            // Must come before buildCompound and makeRigid, since both place things through the
            // offset.
            b->offset = btTransform(btQuaternion::getIdentity(), bt(d.centerOfMass));
        }
        impl_->buildCompound(*b, boxes);
        impl_->makeRigid(*b, b->compound.get(), impl_->inertia(*b, boxes), d);
    }
    return impl_->insert(std::move(b));
}

std::shared_ptr<const PreparedMesh> PhysicsWorld::prepareMesh(const TriangleMesh& mesh) {
    auto p = std::make_shared<PreparedMesh>();
    p->mesh = mesh;
    std::size_t triangles = mesh.indices.size() / 3;
    // Leftover indices that do not fill a triangle are dropped: 8 indices make 2 triangles and
    // keep 6. The check below looks at the kept ones alone.
    p->mesh.indices.resize(triangles * 3);
    for (std::uint32_t i : p->mesh.indices)
        if (i >= mesh.vertices.size()) throw std::invalid_argument("mesh index out of range");
    if (triangles == 0) throw std::invalid_argument("mesh without triangles");
    // Normals and the search tree both read vertices through the indices, so the range check has
    // to come first.
    p->normals = smoothVertexNormals(p->mesh);
    p->indices.assign(p->mesh.indices.begin(), p->mesh.indices.end());
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(triangles);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(p->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(p->mesh.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(p->mesh.vertices.data());
    part.m_vertexStride = sizeof(Vector3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    p->data = std::make_unique<btTriangleIndexVertexArray>();
    p->data->addIndexedMesh(part, PHY_INTEGER);
    // The flag asks for quantized tree nodes, which take less memory. The tree is built right here
    // from the data, so the vertices and indices must be complete by now.
    p->shape = std::make_unique<btBvhTriangleMeshShape>(p->data.get(), true);
    p->edgeInfo = std::make_unique<btTriangleInfoMap>();
    // Finds the angles between neighbouring triangles and hangs the map on the shape.
    // adjustInternalEdges needs it, since Bullet's helper leaves contacts unchanged on a mesh
    // without one.
    btGenerateInternalEdgeInfo(p->shape.get(), p->edgeInfo.get());
    return p;
}

BodyId PhysicsWorld::addStaticMesh(const BodyDesc& d, const TriangleMesh& mesh) { return addStaticMesh(d, prepareMesh(mesh)); }

BodyId PhysicsWorld::addStaticMesh(const BodyDesc& d, std::shared_ptr<const PreparedMesh> mesh) {
    if (!mesh) throw std::invalid_argument("no prepared mesh");
    auto b = std::make_unique<Impl::Body>();
    b->type = BodyType::Static;
    b->tag = d.tag;
    b->user = d.user;
    b->mesh = std::move(mesh);
    impl_->makeRigid(*b, b->mesh->shape.get(), btVector3(0, 0, 0), d);
    // RayCallback takes any non-null user pointer for a PreparedMesh, so no other kind of body may
    // set one.
    b->object->setUserPointer(const_cast<PreparedMesh*>(b->mesh.get()));  // for the ray callback
    // Without this flag Bullet would not call the contact callback for the mesh, and boxes would
    // catch on its seams.
    b->object->setCollisionFlags(b->object->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    return impl_->insert(std::move(b));
}

void PhysicsWorld::setBoxes(BodyId id, const std::vector<BoxShape>& boxes) {
    Impl::Body& b = impl_->get(id);
    if (!b.compound) throw std::invalid_argument("not a box body");
    if (b.type == BodyType::Trigger) {
        // The old shapes stay alive until the object points at the new compound, then go at the
        // end of the scope.
        auto old = std::move(b.compound);
        auto oldBoxes = std::move(b.boxes);
        impl_->buildCompound(b, boxes.empty() ? std::vector<BoxShape>{BoxShape{}} : boxes);
        b.object->setCollisionShape(b.compound.get());
        b.boundsValid = false;  // the volume changed: its bounds are worked out anew
        impl_->triggerBoundsStale = true;
        return;
    }
    // Taken out before the shape changes and added again after, so that no contact or broadphase
    // entry made for the old shape survives.
    impl_->world.removeCollisionObject(b.object.get());
    {
        auto old = std::move(b.compound);
        auto oldBoxes = std::move(b.boxes);
        impl_->buildCompound(b, boxes);
        b.rigid->setCollisionShape(b.compound.get());
        // The mass stays, but inertia depends on the boxes' extent unless a size was given, so it
        // is worked out again. The world-space tensor below follows from it.
        if (b.type == BodyType::Dynamic) b.rigid->setMassProps(b.mass, impl_->inertia(b, boxes));
        b.rigid->updateInertiaTensor();
    }
    impl_->addToWorld(b);
}

void PhysicsWorld::removeBody(BodyId id) {
    if (!contains(id)) return;
    Impl::Body* b = impl_->bodies[id.value - 1].get();
    if (Impl::inWorld(*b)) impl_->world.removeCollisionObject(b->object.get());
    // For a static body or a trigger this finds nothing and changes nothing.
    std::erase(impl_->movers, b);
    // The ray callback hands this body's object and mesh to the cache, so the cache is emptied
    // before they can be freed.
    if (b->mesh) impl_->meshRays.clear();
    if (b->type == BodyType::Trigger) {
        std::erase(impl_->triggers, b);
        impl_->triggerBoundsStale = true;
    }
    // Needed before the slot empties: a pair left in the tracker would later come out as an exit,
    // and emit would look up a removed body, which throws.
    impl_->tracker.forget(id);
    impl_->bodies[id.value - 1].reset();
    --impl_->live;
}

bool PhysicsWorld::contains(BodyId id) const {
    return id.value != 0 && id.value <= impl_->bodies.size() && impl_->bodies[id.value - 1];
}
std::size_t PhysicsWorld::bodyCount() const { return impl_->live; }
BodyType PhysicsWorld::type(BodyId id) const { return impl_->get(id).type; }
const std::string& PhysicsWorld::tag(BodyId id) const { return impl_->get(id).tag; }
void PhysicsWorld::setTag(BodyId id, const std::string& tag) { impl_->get(id).tag = tag; }
std::uint64_t PhysicsWorld::user(BodyId id) const { return impl_->get(id).user; }

Pose PhysicsWorld::pose(BodyId id) const {
    const Impl::Body& b = impl_->get(id);
    // With the centre of mass at (0, 0.5, 0) and no rotation, a Bullet origin of (10, 2.5, 0)
    // gives a pose at (10, 2, 0).
    btTransform t = b.object->getWorldTransform() * b.offset.inverse();
    return {ours(t.getOrigin()), ours(t.getRotation())};
}

void PhysicsWorld::setPose(BodyId id, const Pose& p) {
    Impl::Body& b = impl_->get(id);
    btTransform t = bt(Pose{p.position, p.rotation.normalized()}) * b.offset;
    b.object->setWorldTransform(t);
    // Bullet works out a kinematic body's velocity from the gap between these two transforms.
    // Setting both makes the jump leave no velocity behind.
    b.object->setInterpolationWorldTransform(t);
    // A body that is awake has its idle timer restarted, so it does not doze off at the new place;
    // a sleeping one is moved but stays asleep.
    if (b.rigid && b.type == BodyType::Dynamic && !isSleeping(id)) b.rigid->activate(true);
    // Closes the path of the swept test, so triggers between the old place and the new one are not
    // crossed.
    b.previous = t;
    b.boundsValid = false;
    if (b.type == BodyType::Trigger) impl_->triggerBoundsStale = true;
    // Rays and pairs go by the broadphase bounds, which would stay at the old place for a static
    // or sleeping body.
    if (Impl::inWorld(b)) impl_->world.updateSingleAabb(b.object.get());
}

float PhysicsWorld::mass(BodyId id) const { return impl_->get(id).type == BodyType::Dynamic ? impl_->get(id).mass : 0.0f; }
Vector3 PhysicsWorld::localCenterOfMass(BodyId id) const { return impl_->get(id).localCom; }

RigidState PhysicsWorld::rigidState(BodyId id) const {
    const Impl::Body& b = impl_->get(id);
    RigidState s;
    const btTransform& t = b.object->getWorldTransform();
    s.centerOfMass = ours(t.getOrigin());
    // The offset has no rotation of its own, so this is the rotation that pose reports as well.
    s.rotation = ours((t * b.offset.inverse()).getRotation());
    if (b.rigid && b.type != BodyType::Static) {
        s.linearVelocity = ours(b.rigid->getLinearVelocity());
        s.angularVelocity = ours(b.rigid->getAngularVelocity());
    }
    if (b.rigid && b.type == BodyType::Dynamic) {
        s.inverseMass = b.rigid->getInvMass();
        s.inverseInertia = ours(b.rigid->getInvInertiaDiagLocal());
    }
    return s;
}

Vector3 PhysicsWorld::linearVelocity(BodyId id) const {
    const Impl::Body& b = impl_->get(id);
    return b.rigid ? ours(b.rigid->getLinearVelocity()) : Vector3{};
}
Vector3 PhysicsWorld::angularVelocity(BodyId id) const {
    const Impl::Body& b = impl_->get(id);
    return b.rigid ? ours(b.rigid->getAngularVelocity()) : Vector3{};
}

void PhysicsWorld::setVelocities(BodyId id, const Vector3& linear, const Vector3& angular) {
    Impl::Body& b = impl_->get(id);
    if (!b.rigid || b.type != BodyType::Dynamic) return;
    b.rigid->setLinearVelocity(bt(linear));
    b.rigid->setAngularVelocity(bt(angular));
    // Zero velocities leave a sleeper asleep. Waking after the velocities are set is fine, because
    // the waking branch of setSleeping does not touch them.
    if ((linear.sqrLength() > 0 || angular.sqrLength() > 0) && isSleeping(id)) setSleeping(id, false);
}

Vector3 PhysicsWorld::velocityAt(BodyId id, const Vector3& p) const {
    const Impl::Body& b = impl_->get(id);
    if (!b.rigid) return {};
    // Bullet wants the point relative to the centre of mass, in world axes. A body at the origin
    // turning at (0, 2, 0) with no linear velocity moves at (0, 0, -2) at the point (1, 0, 0).
    return ours(b.rigid->getVelocityInLocalPoint(bt(p) - impl_->center(b)));
}

void PhysicsWorld::applyImpulse(BodyId id, const Vector3& impulse, const Vector3& p) {
    Impl::Body& b = impl_->get(id);
    if (!b.rigid || b.type != BodyType::Dynamic) return;
    // Woken first, since the simulation would not carry a sleeping body along whatever its
    // velocity.
    if (isSleeping(id)) setSleeping(id, false);
    b.rigid->applyImpulse(bt(impulse), bt(p) - impl_->center(b));
}

bool PhysicsWorld::isSleeping(BodyId id) const {
    const Impl::Body& b = impl_->get(id);
    return b.type == BodyType::Dynamic && b.object->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::setSleeping(BodyId id, bool sleeping) {
    Impl::Body& b = impl_->get(id);
    if (!b.rigid || b.type != BodyType::Dynamic) return;
    if (sleeping) {
        b.rigid->setLinearVelocity(btVector3(0, 0, 0));
        b.rigid->setAngularVelocity(btVector3(0, 0, 0));
        // Forced because the plain setter refuses to leave DISABLE_DEACTIVATION, the state of a
        // body whose auto sleep is off.
        b.rigid->forceActivationState(ISLAND_SLEEPING);
    } else {
        // Waking restores the choice made through setAutoSleep, and the zeroed timer gives the
        // body a full idle period before it may sleep again.
        b.rigid->forceActivationState(b.autoSleep ? ACTIVE_TAG : DISABLE_DEACTIVATION);
        b.rigid->setDeactivationTime(0);
    }
}

void PhysicsWorld::setAutoSleep(BodyId id, bool allowed) {
    Impl::Body& b = impl_->get(id);
    b.autoSleep = allowed;
    // A sleeping body is not woken by the change; setSleeping reads the stored choice when it does
    // wake.
    if (b.rigid && b.type == BodyType::Dynamic && !isSleeping(id))
        b.rigid->forceActivationState(allowed ? ACTIVE_TAG : DISABLE_DEACTIVATION);
}

int PhysicsWorld::contactCount(BodyId id) const {
    const Impl::Body& b = impl_->get(id);
    int count = 0;
    auto& dispatcher = impl_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getBody0() != b.object.get() && m->getBody1() != b.object.get()) continue;
        // Bullet also keeps points where the surfaces are merely close. Only those less than a
        // millimetre apart, or overlapping, count as touching.
        for (int j = 0; j < m->getNumContacts(); ++j)
            if (m->getContactPoint(j).getDistance() < 1e-3f) ++count;
    }
    return count;
}

namespace {

// Closest hit, skipping one object, remembering the triangle so mesh normals can be smoothed.
// The broadphase asks about each object the ray's box meets, in its own order, just before that
// object's ray test: a static mesh is tested right there through the world's mesh ray cache, in
// place of Bullet's walk over its whole tree, which then skips it.
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, const btCollisionObject* skip,
                MeshRayCache* meshCache = nullptr)
        : ClosestRayResultCallback(from, to), ignore(skip), meshRays(meshCache) {
        // The ray passes itself off as a dynamic body, because static and kinematic bodies accept
        // that group alone.
        m_collisionFilterGroup = kGroupDynamic;
        m_collisionFilterMask = kRayMask;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (proxy->m_clientObject == ignore) return false;
        if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* mesh = static_cast<const PreparedMesh*>(object->getUserPointer());  // static meshes only
        // Boxes, meshes the cache cannot take, and rays cast without a cache all go on to Bullet's
        // own test.
        if (!meshRays || !mesh || !MeshRayCache::usable(*object, *mesh->shape)) return true;
        // Bullet hands this callback on as const; the hit it records is the point of the call.
        auto& self = const_cast<RayCallback&>(*this);
        meshRays->cast(*object, *mesh->shape, mesh->mesh, m_rayFromWorld, m_rayToWorld, self);
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // Overwritten with each nearer hit, so it stays that of the closest one. A hit without
        // shape info resets it to -1, and no triangle of a mesh farther away is left behind.
        triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
    const btCollisionObject* ignore;
    MeshRayCache* meshRays;  // casts the static meshes through this cache; null: Bullet alone
    int triangle = -1;
};

// The boxes of a body that touch or penetrate a trigger.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    explicit OverlapCallback(const btCollisionObject* body) : mover(body) {}
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // The pair test also reports points with a gap between the shapes. A distance of exactly
        // zero is a touch and counts.
        if (cp.getDistance() > 0) return 0;
        // The order of the two objects is Bullet's choice, so the mover's side is found by its
        // pointer. A negative index stands for a shape without children and becomes box 0.
        int part = w0->getCollisionObject() == mover ? index0 : index1;
        part = std::max(part, 0);
        if (std::find(parts.begin(), parts.end(), part) == parts.end()) parts.push_back(part);
        return 0;
    }
    const btCollisionObject* mover;
    std::vector<int> parts;
};

bool aabbOverlap(const btVector3& amin, const btVector3& amax, const btVector3& bmin, const btVector3& bmax) {
    return amin.x() <= bmax.x() && amax.x() >= bmin.x() && amin.y() <= bmax.y() && amax.y() >= bmin.y() &&
           amin.z() <= bmax.z() && amax.z() >= bmin.z();
}

// Does the segment a..b (in the box's frame) pass through the box of half extents h?
bool segmentHitsBox(const btVector3& a, const btVector3& b, const btVector3& h) {
    // The part of the segment still inside all slabs looked at so far, as fractions of its length.
    // From (-2, 0, 0) to (2, 0, 0) with half extents of 1, the x axis narrows it to 0.25..0.75.
    float t0 = 0, t1 = 1;
    for (int k = 0; k < 3; ++k) {
        float d = b[k] - a[k];
        // A segment parallel to this pair of faces would divide by almost zero. It is either
        // between them all along, and the axis sets no limit, or it misses the box.
        if (std::abs(d) < 1e-9f) {
            if (a[k] < -h[k] || a[k] > h[k]) return false;
            continue;
        }
        float u0 = (-h[k] - a[k]) / d, u1 = (h[k] - a[k]) / d;
        if (u0 > u1) std::swap(u0, u1);
        t0 = std::max(t0, u0);
        t1 = std::min(t1, u1);
        // The segment leaves one slab before it enters another, so it is never within all three at
        // once.
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(const Vector3& from, const Vector3& to, BodyId ignore) const {
    // The default handle names no body, so nothing is skipped; neither is anything for a handle
    // whose body has been removed.
    const btCollisionObject* skip = contains(ignore) ? impl_->get(ignore).object.get() : nullptr;
    btVector3 a = bt(from), b = bt(to);
    // The squared length is compared, so segments shorter than a micrometre give no hit rather
    // than a direction made of rounding errors.
    if ((b - a).length2() < 1e-12f) return std::nullopt;
    RayCallback cb(a, b, skip, &impl_->meshRays);
    impl_->world.rayTest(a, b, cb);
    if (!cb.hasHit()) return std::nullopt;
    Impl::Body* body = impl_->find(cb.m_collisionObject);
    if (!body) return std::nullopt;
    RaycastHit hit;
    hit.point = ours(cb.m_hitPointWorld);
    hit.distance = (cb.m_hitPointWorld - a).length();
    hit.body = body->id;
    hit.user = body->user;
    if (!body->mesh) {
        // On a compound of boxes Bullet reports the child's index in place of a triangle.
        hit.part = std::clamp(cb.triangle, 0, std::max(static_cast<int>(body->parts.size()) - 1, 0));
        if (hit.part < static_cast<int>(body->parts.size()) && body->parts[hit.part].user) hit.user = body->parts[hit.part].user;
    }
    hit.normal = ours(cb.m_hitNormalWorld.normalized());
    if (body->mesh && cb.triangle >= 0) {
        const btTransform& t = body->object->getWorldTransform();
        // Normals are stored in the mesh's frame. The hit goes into that frame, the three corner
        // normals are blended there, and only the rotation is applied on the way back, since a
        // direction has no position.
        Vector3 local = ours(t.invXform(cb.m_hitPointWorld));
        Vector3 n = interpolateNormal(body->mesh->mesh, body->mesh->normals, cb.triangle, local);
        hit.normal = ours(t.getBasis() * bt(n)).normalized();
    }
    return hit;
}

void PhysicsWorld::addStepListener(PhysicsStepListener* listener) {
    // A null or repeated listener is ignored, so none runs twice in a substep.
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}
void PhysicsWorld::removeStepListener(PhysicsStepListener* listener) { std::erase(listeners_, listener); }

void PhysicsWorld::step(float dt) {
    // Events last until the next call, even one that takes no step.
    events_.clear();
    // Written this way round so that a NaN is turned away along with zero and negative values. The
    // step is not counted then and no listener runs.
    if (!(dt > 0)) return;
    for (Impl::Body* b : impl_->movers) b->previous = b->object->getWorldTransform();
    // A listener may remove itself or another inside its work: walk a copy, skip the removed.
    std::vector<PhysicsStepListener*> walk = listeners_;
    // Looks for the pointer without following it, so a listener that was removed and deleted
    // during the walk is not touched. One added during the walk first runs in the next step.
    auto alive = [this](PhysicsStepListener* l) {
        return std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end();
    };
    for (PhysicsStepListener* l : walk)
        if (alive(l)) l->beforePhysicsStep(dt);
    float h = dt / static_cast<float>(substeps_);
    for (int i = 0; i < substeps_; ++i) {
        for (PhysicsStepListener* l : walk)
            if (alive(l)) l->physicsSubstep(h);
        // Zero as the substep limit makes Bullet advance by exactly h in one go, with no leftover
        // time carried to the next call. A step of 0.02 s with four substeps gives h = 0.005.
        impl_->world.stepSimulation(h, 0, h);
    }
    ++steps_;
    findTriggerEvents();
}

void PhysicsWorld::findTriggerEvents() {
    std::vector<OverlapPair> current;
    // Each mover's bounds now and over its whole path through the step; a trigger whose bounds
    // miss the path's bounds cannot have been touched and is skipped without any finer test.
    struct Sweep { btVector3 nowMin, nowMax, pathMin, pathMax; };
    std::vector<Sweep> sweeps;
    sweeps.reserve(impl_->movers.size());
    for (Impl::Body* m : impl_->movers) {
        Sweep sw;
        btVector3 pmin, pmax;
        // One sweep is stored per mover at the same index as in `movers`; the pair loop below
        // counts on that.
        m->object->getCollisionShape()->getAabb(m->object->getWorldTransform(), sw.nowMin, sw.nowMax);
        m->object->getCollisionShape()->getAabb(m->previous, pmin, pmax);
        sw.pathMin = sw.nowMin;
        sw.pathMax = sw.nowMax;
        // The union of start and end bounds. A body spanning -0.5..0.5 on x that moves by 1.67
        // ends at 1.17..2.17, and its path covers -0.5..2.17.
        sw.pathMin.setMin(pmin);
        sw.pathMax.setMax(pmax);
        sweeps.push_back(sw);
    }
    // Triggers move only through setPose, so most steps can reuse the list and the grid. Any
    // change to the trigger list shifts positions, and both are then rebuilt in full.
    if (impl_->triggerBoundsStale) {
        impl_->triggerBounds.resize(impl_->triggers.size());
        std::vector<Bounds> plain(impl_->triggers.size());
        for (std::size_t ti = 0; ti < impl_->triggers.size(); ++ti) {
            Impl::Body* t = impl_->triggers[ti];
            // Only a trigger that is new, moved or reshaped is measured again; the others keep
            // their bounds through a rebuild.
            if (!t->boundsValid) {
                t->object->getCollisionShape()->getAabb(t->object->getWorldTransform(), t->boundsMin, t->boundsMax);
                t->boundsValid = true;
            }
            impl_->triggerBounds[ti] = {t->boundsMin, t->boundsMax};
            plain[ti] = {ours(t->boundsMin), ours(t->boundsMax)};
        }
        impl_->triggerGrid.build(plain);
        impl_->triggerBoundsStale = false;
    }
    impl_->nearTriggers.clear();
    if (!sweeps.empty()) {
        // One box around the paths of all movers makes a single query do. When movers are far
        // apart it also returns triggers near none of them, which the test per pair then drops.
        btVector3 qmin = sweeps.front().pathMin, qmax = sweeps.front().pathMax;
        for (const Sweep& sw : sweeps) {
            qmin.setMin(sw.pathMin);
            qmax.setMax(sw.pathMax);
        }
        impl_->triggerGrid.query({ours(qmin), ours(qmax)}, impl_->nearTriggers);
    }
    // In ascending order, as a walk over every trigger would meet them.
    for (std::uint32_t ti : impl_->nearTriggers) {
        const btVector3& tmin = impl_->triggerBounds[ti].min;
        const btVector3& tmax = impl_->triggerBounds[ti].max;
        Impl::Body* t = impl_->triggers[ti];
        const btTransform& tt = t->object->getWorldTransform();
        const btCompoundShape& volume = *t->compound;
        for (std::size_t mi = 0; mi < impl_->movers.size(); ++mi) {
            Impl::Body* m = impl_->movers[mi];
            const Sweep& sw = sweeps[mi];
            if (!aabbOverlap(tmin, tmax, sw.pathMin, sw.pathMax)) continue;
            const btTransform& now = m->object->getWorldTransform();
            const btVector3& mmin = sw.nowMin;
            const btVector3& mmax = sw.nowMax;
            std::vector<int> inside;
            // The exact test is made at the end pose alone. Missing here does not end the matter,
            // as the path may still have crossed the trigger.
            if (aabbOverlap(tmin, tmax, mmin, mmax)) {
                OverlapCallback cb(m->object.get());
                impl_->world.contactPairTest(t->object.get(), m->object.get(), cb);
                inside = std::move(cb.parts);
            }
            // Boxes that passed right through within the step: the path of each box's centre.
            const btCompoundShape& body = *m->compound;
            for (int part = 0; part < body.getNumChildShapes(); ++part) {
                // A box found touching is already counted, and a second entry would report the
                // same pair twice.
                if (std::find(inside.begin(), inside.end(), part) != inside.end()) continue;
                // Taken from the child's place at both ends, so a box far from the centre of a
                // turning body gets its own path, drawn as a straight line.
                btVector3 a = (m->previous * body.getChildTransform(part)).getOrigin();
                btVector3 b = (now * body.getChildTransform(part)).getOrigin();
                if ((b - a).length2() < 1e-12f) continue;
                for (int k = 0; k < volume.getNumChildShapes(); ++k) {
                    btTransform box = tt * volume.getChildTransform(k);
                    // buildCompound puts nothing but boxes into a compound, which is what makes
                    // this cast valid.
                    btVector3 half = static_cast<const btBoxShape*>(volume.getChildShape(k))->getHalfExtentsWithMargin();
                    // Both ends go into the frame of the trigger's box, where its faces line up
                    // with the axes as segmentHitsBox expects.
                    if (segmentHitsBox(box.invXform(a), box.invXform(b), half)) {
                        inside.push_back(part);
                        // The boxes of a trigger form one volume, so one box crossed is enough.
                        break;
                    }
                }
            }
            for (int part : inside) current.push_back({t->id, m->id, part});
        }
    }
    std::vector<OverlapPair> exits, enters;
    // The tracker compares these pairs with those of the last step. It must run even when nothing
    // overlaps, or the last exits would never be reported.
    impl_->tracker.update(std::move(current), exits, enters);
    auto emit = [this](const OverlapPair& p, TriggerPhase phase) {
        const Impl::Body& t = impl_->get(p.trigger);
        const Impl::Body& o = impl_->get(p.other);
        // An exit may name a box that setBoxes has since taken away. The index is then out of
        // range, and the body's own user and tag are used instead.
        const BoxShape* part = p.part < static_cast<int>(o.parts.size()) ? &o.parts[p.part] : nullptr;
        // A box speaks for itself where it has a user or a tag of its own; zero or an empty tag
        // falls back to the body, each decided separately.
        std::uint64_t user = part && part->user ? part->user : o.user;
        const std::string& tag = part && !part->tag.empty() ? part->tag : o.tag;
        events_.push_back({phase, p.trigger, p.other, p.part, t.user, user, tag});
    };
    for (const OverlapPair& p : exits) emit(p, TriggerPhase::Exit);
    for (const OverlapPair& p : enters) emit(p, TriggerPhase::Enter);
}

}  // namespace engine
