/*
 * Turns registered colliders and rigid bodies into bodies of a PhysicsWorld and keeps the two
 * sides in step. Registration changes only set a dirty flag; the next call that needs the world
 * runs rebuild, which marks the entries of built_ that are still wanted, adds new ones and sweeps
 * out the rest. Entries are found by identity key through position_, while followed_ and rigid_
 * hold positions in built_, so a change to built_ makes these indexes stale until they are remade.
 * In a fixed step, object poses flow into the world before it steps and dynamic poses flow back
 * afterwards, before trigger handlers run.
 */
#include "engine/physics/physics_scene.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/guard.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh_cache.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

Pose worldPose(const GameObject& g) { return {g.transform().position(), g.transform().rotation()}; }

// Who a body belongs to. A destroyed component's address comes back for the next one (a car
// destroyed and another spawned before the next step), and a body found by address would then
// carry the old car's state and point at its freed object; slot and generation never repeat.
std::uint64_t identityOf(const Object& o) { return (std::uint64_t{o.generation()} << 32) | o.slot(); }

// A body whose component or object waits in the destroy queue is gone for physics at once, not at
// the frame's end: a car replaced during the frame's interface events would otherwise share the
// frame's steps with its successor at the same pose, and the two would throw each other apart.

bool samePose(const Pose& a, const Pose& b) {
    // The tolerance is relative above 1 and absolute below it: at x = 2000 a difference up to
    // 0.002 counts as the same pose, at x = 0.5 only up to 0.000001. Float spacing grows with the
    // coordinate, so a fixed tolerance would take rounding far from the origin for movement.
    constexpr float kEps = 1e-6f;
    auto close = [](float x, float y) { return std::abs(x - y) <= kEps * std::max(1.0f, std::abs(x)); };
    return close(a.position.x, b.position.x) && close(a.position.y, b.position.y) && close(a.position.z, b.position.z) &&
           close(a.rotation.x, b.rotation.x) && close(a.rotation.y, b.rotation.y) && close(a.rotation.z, b.rotation.z) &&
           close(a.rotation.w, b.rotation.w);
}

// Compares in order, so the same boxes in another order count as a change; a hit reports its box
// by number, and that number follows this order.
bool sameBoxes(const std::vector<BoxShape>& a, const std::vector<BoxShape>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!(a[i].center == b[i].center) || !(a[i].rotation == b[i].rotation) || !(a[i].halfExtents == b[i].halfExtents) ||
            a[i].user != b[i].user || a[i].tag != b[i].tag)
            return false;
    }
    return true;
}

// A box collider as a box of the body whose own frame is `frame`.
BoxShape boxIn(const BoxCollider& c, const Pose& frame) {
    const Transform& t = c.gameObject().transform();
    Vector3 s = t.lossyScale();
    // The centre is scaled before it is rotated, as the scale acts along the object's own axes.
    // With scale (2, 1, 1), centre (1, 0, 0), size (1, 1, 1), no rotation and object and frame
    // both at (10, 0, 0), the world centre is (12, 0, 0), the centre in the frame (2, 0, 0) and
    // the half extents (1, 0.5, 0.5).
    Vector3 worldCenter = t.position() + t.rotation() * Vector3{c.center.x * s.x, c.center.y * s.y, c.center.z * s.z};
    Quaternion inverse = frame.rotation.inverse();
    BoxShape b;
    b.center = inverse * (worldCenter - frame.position);
    b.rotation = (inverse * t.rotation()).normalized();
    // A mirrored object has a negative scale; the absolute value keeps the half extents from
    // turning negative.
    b.halfExtents = {std::abs(c.size.x * s.x) * 0.5f, std::abs(c.size.y * s.y) * 0.5f, std::abs(c.size.z * s.z) * 0.5f};
    b.user = c.physicsId;
    b.tag = c.gameObject().tag;
    return b;
}

}  // namespace

PhysicsScene::PhysicsScene() = default;

PhysicsScene::~PhysicsScene() {
    // Iterates over a copy, because a user may call removeUser from physicsSceneGone and so change
    // users_ during the loop.
    std::vector<PhysicsSceneUser*> users = users_;
    for (PhysicsSceneUser* u : users) u->physicsSceneGone();
    // Components can outlive the scene's physics, so their back pointers are cleared here and do
    // not dangle.
    for (Collider* c : colliders_) {
        c->physicsScene = nullptr;
        c->physicsId = 0;
    }
    for (Rigidbody* rb : rigidbodies_) rb->physicsScene = nullptr;
}

PhysicsScene* PhysicsScene::of(const GameObject& obj) {
    Scene* s = obj.scene();
    if (!s && Engine::exists()) s = Engine::current().activeScene();
    return s ? &s->extension<PhysicsScene>() : nullptr;
}

PhysicsWorld& PhysicsScene::world() {
    rebuild();
    return world_;
}

void PhysicsScene::add(Collider& c) {
    if (c.physicsScene == this) return;
    c.physicsScene = this;
    // Ids start at 1 and are not handed out twice, so 0 stays free to mean no collider, and a
    // collider that leaves and joins again gets a new id.
    c.physicsId = nextId_++;
    colliders_.push_back(&c);
    byId_[c.physicsId] = &c;
    dirty_ = true;
    // A mesh's collision data is built now, while the scene loads, rather than inside the first
    // physics step; a fault is left for that step to report, as before.
    if (auto* mc = dynamic_cast<MeshCollider*>(&c); mc && mc->mesh) {
        try {
            preparedMeshFor(mc->mesh, mc->gameObject().transform().lossyScale());
        } catch (const std::exception&) {
        }
    }
}

// The body itself stays in the world until the next rebuild. Until then its old id finds nothing
// in byId_, so colliderOf returns null for it.
void PhysicsScene::remove(Collider& c) {
    if (c.physicsScene != this) return;
    std::erase(colliders_, &c);
    byId_.erase(c.physicsId);
    c.physicsScene = nullptr;
    c.physicsId = 0;
    dirty_ = true;
}

void PhysicsScene::add(Rigidbody& rb) {
    if (rb.physicsScene == this) return;
    rb.physicsScene = this;
    rigidbodies_.push_back(&rb);
    dirty_ = true;
}

void PhysicsScene::remove(Rigidbody& rb) {
    if (rb.physicsScene != this) return;
    std::erase(rigidbodies_, &rb);
    rb.physicsScene = nullptr;
    dirty_ = true;
}

void PhysicsScene::remake(Rigidbody& rb) {
    // Pending changes are applied first, so that the lookup below sees current entries.
    rebuild();
    Built* b = find(rb);
    if (!b) return;
    // The velocities must be read before removeBody, since the new body is made from a description
    // that carries none.
    Vector3 v = world_.linearVelocity(b->id), w = world_.angularVelocity(b->id);
    world_.removeBody(b->id);
    const std::uint64_t key = identityOf(rb);
    // From here on b no longer points at this body's entry, and the positions of later entries
    // have shifted, hence the cleared index flag. Setting dirty_ is what keeps the second rebuild
    // from returning early.
    std::erase_if(built_, [&](const Built& x) { return x.key == key; });
    indexed_ = false;
    dirty_ = true;
    rebuild();
    if (Built* again = find(rb)) world_.setVelocities(again->id, v, w);
}

void PhysicsScene::addUser(PhysicsSceneUser* user) {
    // Null and repeated registrations are ignored, so a single removeUser is enough however often
    // a user was added.
    if (user && std::find(users_.begin(), users_.end(), user) == users_.end()) users_.push_back(user);
}

void PhysicsScene::removeUser(PhysicsSceneUser* user) { std::erase(users_, user); }

Collider* PhysicsScene::colliderOf(std::uint64_t user) const {
    auto it = byId_.find(user);
    return it == byId_.end() ? nullptr : it->second;
}

BodyId PhysicsScene::bodyOf(Rigidbody& rb) {
    rebuild();
    Built* b = find(rb);
    return b ? b->id : BodyId{};
}

// The returned pointer goes into the vector built_ and holds only until entries are next added or
// erased.
PhysicsScene::Built* PhysicsScene::find(const Object& owner) {
    if (!indexed_) indexBodies();
    return atKey(identityOf(owner));
}

// Relies on position_ matching built_: find refreshes it when needed, and rebuild calls indexKeys
// before its build steps.
PhysicsScene::Built* PhysicsScene::atKey(std::uint64_t key) {
    auto it = position_.find(key);
    return it == position_.end() ? nullptr : &built_[it->second];
}

bool PhysicsScene::rigidOwnerQueued() {
    // Only while nothing is dirty: then every built owner is alive (a destroyed one has left).
    if (!indexed_) indexBodies();
    for (std::size_t i : rigid_)
        if (built_[i].rigidbody->isBeingDestroyed()) return true;
    return false;
}

void PhysicsScene::rebuild() {
    // A rigid body can be queued for destruction while dirty_ is still false, hence the second
    // question. The order of the two matters: rigidOwnerQueued follows stored component pointers,
    // which is valid only when nothing is dirty.
    if (!dirty_ && !rigidOwnerQueued()) return;
    dirty_ = false;
    indexed_ = false;
    for (Built& built : built_) built.seen = false;
    // The build steps look up existing bodies by key, so the keys must be indexed before them; the
    // full index follows in removeUnseen, once built_ has its final contents.
    indexKeys();
    buildRigidBodies();
    buildStaticBodies();
    buildTriggers();
    removeUnseen();
}

void PhysicsScene::append(Built&& built) {
    // The size before the push is the position the new entry will get, and the key is read before
    // the entry is moved from.
    position_.emplace(built.key, built_.size());
    built_.push_back(std::move(built));
}

// For a body that already exists, desc is not applied: changed mass or damping reaches the world
// through remake, and a changed pose through syncPoses.
void PhysicsScene::keepOrAddBoxBody(Kind kind, std::uint64_t key, GameObject* object, Rigidbody* rb, std::uint64_t first,
                                    const std::vector<BoxShape>& boxes, const BodyDesc& desc) {
    if (Built* existing = atKey(key)) {
        if (!sameBoxes(existing->boxes, boxes)) {
            world_.setBoxes(existing->id, boxes);
            existing->boxes = boxes;
        }
        existing->firstCollider = first;
        existing->seen = true;
        return;
    }
    Built built;
    built.kind = kind;
    built.key = key;
    built.object = object;
    built.rigidbody = rb;
    built.firstCollider = first;
    built.boxes = boxes;
    built.pose = desc.pose;
    built.seen = true;
    built.id = world_.addBoxBody(desc, boxes);
    append(std::move(built));
}

// Rigid bodies with the solid boxes that belong to them.
void PhysicsScene::buildRigidBodies() {
    for (Rigidbody* rb : rigidbodies_) {
        if (!rb->isActiveAndEnabled() || rb->isBeingDestroyed()) continue;
        GameObject& object = rb->gameObject();
        Pose frame = worldPose(object);
        std::vector<BoxShape> boxes;
        std::uint64_t first = 0;
        for (Collider* collider : colliders_) {
            auto* box = dynamic_cast<BoxCollider*>(collider);
            // A mesh collider attached to a rigid body fails the cast here and is passed over in
            // buildStaticBodies too, so it gets no body.
            if (!box || collider->isTrigger || !collider->isActiveAndEnabled() || collider->isBeingDestroyed() ||
                collider->attachedRigidbody() != rb)
                continue;
            boxes.push_back(boxIn(*box, frame));
            if (!first) first = collider->physicsId;
        }
        // A rigid body without a collider still needs a shape: a small box at its centre of mass.
        if (boxes.empty()) boxes.push_back(BoxShape{rb->centerOfMass, {}, {0.05f, 0.05f, 0.05f}, 0, ""});
        BodyDesc desc;
        desc.type = rb->isKinematic ? BodyType::Kinematic : BodyType::Dynamic;
        desc.pose = frame;
        desc.tag = object.tag;
        desc.mass = rb->mass;
        desc.centerOfMass = rb->centerOfMass;
        desc.inertiaBoxSize = rb->inertiaBoxSize;
        desc.linearDamping = rb->drag;
        desc.angularDamping = rb->angularDrag;
        keepOrAddBoxBody(Kind::Rigid, identityOf(*rb), &object, rb, first, boxes, desc);
    }
}

// Solid colliders outside every rigid body: static bodies of their own.
void PhysicsScene::buildStaticBodies() {
    for (Collider* collider : colliders_) {
        if (collider->isTrigger || !collider->isActiveAndEnabled() || collider->attachedRigidbody()) continue;
        GameObject& object = collider->gameObject();
        Pose pose = worldPose(object);
        BodyDesc desc;
        desc.pose = pose;
        desc.tag = object.tag;
        desc.user = collider->physicsId;
        if (auto* box = dynamic_cast<BoxCollider*>(collider)) {
            // The body's frame is the object's own pose, so the box ends up unrotated in it, with
            // its scaled local centre as offset.
            keepOrAddBoxBody(Kind::Static, identityOf(*collider), &object, nullptr, collider->physicsId, {boxIn(*box, pose)}, desc);
            continue;
        }
        auto* meshCollider = dynamic_cast<MeshCollider*>(collider);
        if (!meshCollider || !meshCollider->mesh) continue;
        keepOrAddMeshBody(*meshCollider, pose, desc);
    }
}

void PhysicsScene::keepOrAddMeshBody(MeshCollider& collider, const Pose& pose, const BodyDesc& desc) {
    GameObject& object = collider.gameObject();
    const std::uint64_t key = identityOf(collider);
    Built* existing = atKey(key);
    // A mesh that has gone counts as changed, even when its successor took its address.
    if (existing && existing->mesh.lock() != collider.mesh) {
        world_.removeBody(existing->id);
        std::erase_if(built_, [&](const Built& x) { return x.key == key; });
        indexKeys();  // the bodies after it moved up
        existing = nullptr;
    }
    if (existing) {
        existing->seen = true;
        return;
    }
    bool ok = guarded("MeshCollider on " + object.path(), [&] {
        Built built;
        built.kind = Kind::Static;
        built.key = key;
        built.object = &object;
        built.firstCollider = collider.physicsId;
        built.mesh = collider.mesh;
        built.pose = pose;
        built.seen = true;
        // The entry is appended only after the world has accepted the mesh, so an exception here
        // leaves no entry without a body in built_.
        built.id = world_.addStaticMesh(desc, preparedMeshFor(collider.mesh, object.transform().lossyScale()));
        append(std::move(built));
    });
    (void)ok;
}

// Trigger boxes, one volume per object, in the order the objects' first boxes joined.
void PhysicsScene::buildTriggers() {
    // The maps sort by address, which can differ between runs; this list keeps the joining order,
    // so bodies are created in a repeatable order.
    std::vector<GameObject*> order;
    std::map<GameObject*, std::vector<BoxShape>> boxesOf;
    std::map<GameObject*, std::uint64_t> firstOf;
    for (Collider* collider : colliders_) {
        auto* box = dynamic_cast<BoxCollider*>(collider);
        if (!box || !collider->isTrigger || !collider->isActiveAndEnabled()) continue;
        GameObject* object = &collider->gameObject();
        if (!boxesOf.count(object)) {
            order.push_back(object);
            firstOf[object] = collider->physicsId;
        }
        boxesOf[object].push_back(boxIn(*box, worldPose(*object)));
    }
    for (GameObject* object : order) {
        BodyDesc desc;
        desc.type = BodyType::Trigger;
        desc.pose = worldPose(*object);
        desc.tag = object->tag;
        desc.user = firstOf[object];
        keepOrAddBoxBody(Kind::Trigger, identityOf(*object), object, nullptr, firstOf[object], boxesOf[object], desc);
    }
}

// Bodies whose owner no longer asked for one leave the world.
void PhysicsScene::removeUnseen() {
    // The world lets go first, because the ids it needs are lost once the entries are erased.
    for (const Built& built : built_)
        if (!built.seen) world_.removeBody(built.id);
    std::erase_if(built_, [](const Built& built) { return !built.seen; });
    indexBodies();
}

void PhysicsScene::indexKeys() {
    position_.clear();
    position_.reserve(built_.size());
    for (std::size_t i = 0; i < built_.size(); ++i) position_.emplace(built_[i].key, i);
}

void PhysicsScene::indexBodies() {
    indexKeys();
    followed_.clear();
    rigid_.clear();
    for (std::size_t i = 0; i < built_.size(); ++i) {
        // A static object's pose was taken when its body was built.
        if (!built_[i].object->isStatic) followed_.push_back(i);
        if (built_[i].kind == Kind::Rigid) rigid_.push_back(i);
    }
    indexed_ = true;
}

void PhysicsScene::syncPoses() {
    if (!indexed_) indexBodies();
    for (std::size_t i : followed_) {
        Built& b = built_[i];
        Pose now = worldPose(*b.object);
        // The stored pose is the one last exchanged with the world, so a difference means that
        // something else moved the object since.
        if (samePose(now, b.pose)) continue;
        world_.setPose(b.id, now);
        b.pose = now;
    }
}

void PhysicsScene::writeBack() {
    if (!indexed_) indexBodies();
    for (std::size_t i : rigid_) {
        Built& b = built_[i];
        // Kinematic bodies are in rigid_ too, but they take their pose from the object, not the
        // other way round.
        if (world_.type(b.id) != BodyType::Dynamic) continue;
        Pose p = world_.pose(b.id);
        Transform& t = b.object->transform();
        t.setPositionAndRotation(p.position, p.rotation);
        // Read back from the transform instead of copied from p, so that rounding in the transform
        // does not look like a teleport to syncPoses in the next step.
        b.pose = worldPose(*b.object);
    }
}

void PhysicsScene::deliverTriggers() {
    struct Delivery {
        bool enter;
        Ref<Collider> trigger;
        Ref<Collider> other;
    };
    // Both colliders are resolved to references before the first handler runs, as a handler may
    // destroy objects that later deliveries name.
    std::vector<Delivery> list;
    for (const TriggerEvent& e : world_.triggerEvents()) {
        Collider* t = colliderOf(e.triggerUser);
        Collider* o = colliderOf(e.otherUser);
        if (t && o) list.push_back({e.phase == TriggerPhase::Enter, t, o});
    }
    auto send = [](GameObject& g, const Ref<Collider>& arg, bool enter) {
        // A handler may add or remove components, so the loop runs over its own list of references
        // and checks each one, and the argument, again right before the call.
        std::vector<Ref<Component>> components;
        for (const auto& c : g.components()) components.emplace_back(c.get());
        for (const Ref<Component>& r : components) {
            Component* c = r.get();
            Collider* a = arg.get();
            if (!c || !a || !c->isActiveAndEnabled()) continue;
            c->guard(enter ? "onTriggerEnter" : "onTriggerExit", [&] {
                if (enter) c->onTriggerEnter(*a);
                else c->onTriggerExit(*a);
            });
        }
    };
    for (const Delivery& d : list) {
        if (Collider* t = d.trigger.get()) send(t->gameObject(), d.other, d.enter);
        Collider* o = d.other.get();
        if (!o) continue;
        send(o->gameObject(), d.trigger, d.enter);
        // Fetched again because the handlers just called may have destroyed the collider.
        o = d.other.get();
        Rigidbody* rb = o ? o->attachedRigidbody() : nullptr;
        // When the rigid body sits on the collider's own object, that object has already been
        // told; without this test its handlers would run twice for one event.
        if (rb && &rb->gameObject() != &o->gameObject()) send(rb->gameObject(), d.trigger, d.enter);
    }
}

void PhysicsScene::fixedStep(float dt) {
    // Bodies must exist before poses are pushed to them, and the write-back comes before the
    // triggers so that handlers see the poses after the step.
    rebuild();
    syncPoses();
    world_.step(dt);
    writeBack();
    deliverTriggers();
}

std::optional<ColliderHit> PhysicsScene::raycast(const Vector3& origin, const Vector3& direction, float maxDistance) {
    rebuild();
    Vector3 d = direction.normalized();
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (d.sqrLength() <= 0 || !(maxDistance > 0)) return std::nullopt;
    // With the direction normalized, maxDistance is in metres whatever length the caller passed:
    // from y = 5 along (0, -3, 0) with distance 2, the ray ends at y = 3.
    auto h = world_.raycast(origin, origin + d * maxDistance);
    if (!h) return std::nullopt;
    return ColliderHit{*h, colliderOf(h->user)};
}

}  // namespace engine
