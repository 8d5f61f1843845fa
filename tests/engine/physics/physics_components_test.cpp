// Colliders, rigid bodies and trigger volumes as components of a running engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <new>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

// Writes down every trigger callback it gets, with the other collider's object and tag.
class TriggerLog : public Component {
public:
    std::vector<std::string> lines;
    void onTriggerEnter(Collider& other) override { lines.push_back("enter " + other.gameObject().name + " " + other.gameObject().tag); }
    void onTriggerExit(Collider& other) override { lines.push_back("exit " + other.gameObject().name + " " + other.gameObject().tag); }
};

std::shared_ptr<TriangleMesh> plane(float half) {
    auto m = std::make_shared<TriangleMesh>();
    m->vertices = {{-half, 0, -half}, {half, 0, -half}, {-half, 0, half}, {half, 0, half}};
    m->indices = {0, 2, 1, 1, 2, 3};
    return m;
}

class PhysicsComponents : public testing_support::EngineTest {
protected:
    Scene* scene = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        scene = &loadEmptyScene();
    }
    GameObject* ground() {
        GameObject* g = scene->createRoot("ground");
        g->addComponent<MeshCollider>()->mesh = plane(100);
        return g;
    }
    // A 1 m crate with its collider on a child, as car templates put theirs.
    template <typename Body = Rigidbody>
    GameObject* crate(const Vector3& at, float mass = 10) {
        auto root = std::make_unique<GameObject>("crate");
        root->transform().localPosition = at;
        root->addComponent<Body>()->mass = mass;
        GameObject* shell = root->addChild("shell");
        shell->tag = "car_collider";
        shell->addComponent<BoxCollider>();
        return scene->addRoot(std::move(root));
    }
    GameObject* gate(const Vector3& at) {
        GameObject* g = scene->createRoot("gate");
        g->transform().localPosition = at;
        for (float z : {-1.0f, 1.0f}) {
            auto* box = g->addComponent<BoxCollider>();
            box->isTrigger = true;
            box->center = {0, 0, z};
            box->size = {10, 10, 2.5f};
        }
        return g;
    }
    PhysicsWorld& world() { return PhysicsScene::of(*scene->roots().front())->world(); }
};

TEST_F(PhysicsComponents, RigidBodyFallsOntoAStaticMeshAndItsObjectFollows) {
    ground();
    GameObject* box = crate({0, 3, 0});
    runFor(2.0f);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
    EXPECT_LT(box->getComponent<Rigidbody>()->velocity().length(), 0.05f);
    // The child collider rides along with the body.
    EXPECT_NEAR(box->find("shell")->transform().position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsComponents, SettingTheTransformTeleportsTheBody) {
    ground();
    GameObject* box = crate({0, 0.5f, 0});
    runFor(0.5f);
    box->transform().setPosition({20, 0.5f, 5});
    runFor(0.1f);
    EXPECT_NEAR(box->transform().position().x, 20.0f, 0.01f);
    EXPECT_NEAR(box->transform().position().z, 5.0f, 0.01f);
    auto hit = PhysicsScene::of(*box)->raycast({20, 5, 5}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, box->find("shell")->getComponent<BoxCollider>());
}

TEST_F(PhysicsComponents, TriggerEventsReachTheTriggerTheColliderAndItsRigidBody) {
    GameObject* g = gate({0, 0, 10});
    auto* atGate = g->addComponent<TriggerLog>();
    GameObject* box = crate({0, 0, 0}, 1000);
    auto* atShell = box->find("shell")->addComponent<TriggerLog>();
    auto* atBody = box->addComponent<TriggerLog>();
    world().setGravity({0, 0, 0});
    box->getComponent<Rigidbody>()->setVelocity({0, 0, 300.0f / 3.6f});
    runFor(0.5f);
    // Two boxes, one volume: one enter and one exit, though the crate moves 1.67 m a step.
    EXPECT_EQ(atGate->lines, (std::vector<std::string>{"enter shell car_collider", "exit shell car_collider"}));
    EXPECT_EQ(atShell->lines, (std::vector<std::string>{"enter gate Untagged", "exit gate Untagged"}));
    EXPECT_EQ(atBody->lines, atShell->lines);
}

TEST_F(PhysicsComponents, DisabledCollidersLeaveAndMovedStaticObjectsAreFollowed) {
    GameObject* wall = scene->createRoot("wall");
    auto* box = wall->addComponent<BoxCollider>();
    box->size = {2, 2, 2};
    PhysicsScene& ps = *PhysicsScene::of(*wall);
    EXPECT_TRUE(ps.raycast({0, 5, 0}, {0, -1, 0}, 10));
    wall->transform().setPosition({10, 0, 0});
    frames(2);
    EXPECT_FALSE(ps.raycast({0, 5, 0}, {0, -1, 0}, 10));
    EXPECT_TRUE(ps.raycast({10, 5, 0}, {0, -1, 0}, 10));
    box->setEnabled(false);
    EXPECT_FALSE(ps.raycast({10, 5, 0}, {0, -1, 0}, 10));
    box->setEnabled(true);
    box->size = {2, 8, 2};
    box->refresh();
    auto hit = ps.raycast({10, 5, 0}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->hit.point.y, 4.0f, 1e-4f);
    wall->setActive(false);
    EXPECT_FALSE(ps.raycast({10, 5, 0}, {0, -1, 0}, 10));
}

// Destroys the object that came in: the kind of thing a finish line might do.
class Destroyer : public Component {
public:
    void onTriggerEnter(Collider& other) override {
        Rigidbody* rb = other.attachedRigidbody();
        Engine::current().destroy(rb ? &rb->gameObject() : &other.gameObject());
    }
};

TEST_F(PhysicsComponents, DestroyingFromATriggerCallbackAndLeavingTheSceneAreSafe) {
    gate({0, 0, 0})->addComponent<Destroyer>();
    GameObject* box = crate({0, 0, 0});
    Ref<GameObject> ref(box);
    runFor(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(world().bodyCount(), 1u) << "only the gate is left";
    // A crate kept across scene loads leaves the physics with its scene, and joins the next
    // scene's when it is switched on again.
    GameObject* kept = crate({0, 5, 0});
    eng().dontDestroyOnLoad(kept);
    loadEmptyScene("Next");
    scene = eng().activeScene();
    ground();
    runFor(0.5f);
    EXPECT_EQ(kept->transform().position().y, 5.0f);
    kept->setActive(false);
    kept->setActive(true);
    runFor(1.5f);
    EXPECT_NEAR(kept->transform().position().y, 0.5f, 0.05f);
    EXPECT_FALSE(eng().log().contains("Exception"));
}

// A rigid body that is always built in the same storage: the next one takes the address the last
// one freed, as the heap tends to do for a car destroyed and another spawned straight after.
class RecycledRigidbody : public Rigidbody {
public:
    static void* operator new(std::size_t size) {
        if (size > sizeof(storage)) throw std::bad_alloc();
        return storage;
    }
    static void operator delete(void*) {}

private:
    alignas(std::max_align_t) static inline unsigned char storage[2 * sizeof(Rigidbody)];
};

TEST_F(PhysicsComponents, ARigidBodyAtADestroyedOnesAddressGetsABodyOfItsOwn) {
    ground();
    GameObject* first = crate<RecycledRigidbody>({0, 5, 0});
    const Rigidbody* firstBody = first->getComponent<Rigidbody>();
    runFor(0.5f);
    ASSERT_LT(first->getComponent<Rigidbody>()->velocity().y, -4.0f) << "the first crate is falling";
    // Gone at the end of the frame, and the next one comes before any physics step.
    eng().destroy(first);
    frames(1);
    GameObject* second = crate<RecycledRigidbody>({8, 3, 0}, 20);
    auto* rb = second->getComponent<Rigidbody>();
    ASSERT_EQ(rb, firstBody);
    EXPECT_EQ(rb->velocity(), Vector3{}) << "nothing of the first crate's motion";
    EXPECT_EQ(world().bodyCount(), 2u) << "the ground and the new crate";
    runFor(1.5f);
    EXPECT_NEAR(second->transform().position().x, 8.0f, 0.5f);
    EXPECT_NEAR(second->transform().position().y, 0.5f, 0.03f) << "its own body falls and moves it";
}

TEST_F(PhysicsComponents, ABodyQueuedForDestroyLeavesBeforeTheStepsOfItsFrame) {
    ground();
    GameObject* first = crate({0, 0.5f, 0});
    runFor(0.5f);
    // Replaced between frames, as a frame's interface events replace a previewed car: the old one
    // stays in the scene until the frame's end, after the frame's physics steps.
    eng().destroy(first);
    GameObject* second = crate({0, 0.52f, 0});
    float highest = 0, tilt = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1, 0.05f);  // two steps a frame, the first with the old crate still queued
        highest = std::max(highest, second->transform().position().y);
        tilt = std::max(tilt, 1 - second->transform().up().y);
    }
    EXPECT_LT(highest, 0.53f) << "the crate in its predecessor's place is not thrown out of it";
    EXPECT_LT(tilt, 1e-3f);
    EXPECT_EQ(world().bodyCount(), 2u) << "the ground and the new crate";
}

// A level square of ground at height y, always built in the same storage: a mesh that replaces
// it then stands at the address of the one it replaced.
std::shared_ptr<const TriangleMesh> recycledPlane(float y) {
    alignas(TriangleMesh) static unsigned char storage[sizeof(TriangleMesh)];
    auto* m = new (storage) TriangleMesh;
    m->vertices = {{-10, y, -10}, {10, y, -10}, {-10, y, 10}, {10, y, 10}};
    m->indices = {0, 2, 1, 1, 2, 3};
    return std::shared_ptr<const TriangleMesh>(m, [](const TriangleMesh* p) { p->~TriangleMesh(); });
}

TEST_F(PhysicsComponents, AMeshAtTheAddressOfTheOneItReplacedIsBuiltAfresh) {
    GameObject* g = scene->createRoot("ground");
    auto* collider = g->addComponent<MeshCollider>();
    collider->mesh = recycledPlane(0);
    const TriangleMesh* first = collider->mesh.get();
    PhysicsScene& ps = *PhysicsScene::of(*g);
    ASSERT_TRUE(ps.raycast({0, 5, 0}, {0, -1, 0}, 10));
    collider->mesh.reset();
    collider->mesh = recycledPlane(2);
    ASSERT_EQ(collider->mesh.get(), first);
    collider->refresh();
    auto hit = ps.raycast({0, 5, 0}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->hit.point.y, 2.0f, 1e-4f) << "the new mesh, not the old one's body";
}

TEST_F(PhysicsComponents, ScaledObjectsScaleTheirShapes) {
    GameObject* g = scene->createRoot("big");
    g->transform().localScale = {2, 3, 2};
    g->addComponent<BoxCollider>();
    auto hit = PhysicsScene::of(*g)->raycast({0, 10, 0}, {0, -1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->hit.point.y, 1.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
