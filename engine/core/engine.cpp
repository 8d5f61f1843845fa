/*
 * Runs the one engine of the process: it owns the current scene and the persistent objects, loads
 * scenes from a build list, finds objects and drives each frame. runFrame goes through input,
 * fixed steps, update, routines, late update, drawing and interface, then destroys what was queued
 * and performs a pending load. Destruction and loadScene wait for that point so that pointers
 * copied into walk lists stay usable during the frame. dirty_ marks the main walk list stale, and
 * walkGeneration_ tells the per-callback lists and the routine list when to be rebuilt.
 */
#include "engine/core/engine.h"

#include <bit>
#include <stdexcept>

#include "engine/core/guard.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

// Parents come before children, and an inactive object hides its whole subtree, so callers need no
// hierarchy test per component.
template <typename F>
void forEachComponent(GameObject& g, F&& f) {
    if (!g.activeSelf()) return;
    for (auto& c : g.components()) f(*c);
    for (auto& ch : g.children()) forEachComponent(*ch, f);
}

template <typename F>
void forEachObject(GameObject& g, F&& f) {
    f(g);
    for (auto& ch : g.children()) forEachObject(*ch, f);
}
}  // namespace

Engine::Engine() {
    if (g_current) throw std::logic_error("only one engine may exist at a time");
    g_current = this;
}

Engine::~Engine() {
    // Objects die while the services and the log they may use still exist.
    scene_.reset();
    persistent_.clear();
    services_.clear();
    g_current = nullptr;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::exists() { return g_current != nullptr; }

void Engine::addScene(SceneDefinition def) { buildList_.push_back(std::move(def)); }

// Only records the request after checking the index: the running frame finishes in the old scene
// and runFrame loads at its end. A second call in the same frame replaces the first.
void Engine::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size()))
        throw std::out_of_range(fmt::format("Scene with build index {} is not in the build list", buildIndex));
    pendingLoad_ = buildIndex;
}

void Engine::loadScene(const std::string& name) {
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name) { loadScene(static_cast<int>(i)); return; }
    throw std::out_of_range("Scene '" + name + "' is not in the build list");
}

void Engine::loadSceneNow(int buildIndex) {
    // Used for its range check, which throws before the old scene is touched; the request it
    // records is dropped at once so runFrame does not load the scene again.
    loadScene(buildIndex);
    pendingLoad_ = -1;
    unloadScene();
    buildScene(buildIndex);
}

void Engine::unloadScene() {
    if (!scene_) return;
    // Callbacks run for the whole scene before scene_ is reset, so an onDestroy can still reach
    // other objects of it. Components that never woke get no onDestroy.
    for (auto& r : scene_->roots()) {
        forEachObject(*r, [](GameObject& g) {
            for (auto& c : g.components()) {
                if (c->enabledNotified) {
                    c->enabledNotified = false;
                    c->guard("onDisable", [&] { c->onDisable(); });
                }
                if (c->awoken) c->guard("onDestroy", [&] { c->onDestroy(); });
                c->stopAllRoutines();
            }
        });
    }
    scene_.reset();
    markDirty();
}

void Engine::buildScene(int buildIndex) {
    const SceneDefinition& def = buildList_.at(buildIndex);
    scene_ = std::make_unique<Scene>(def.name, buildIndex);
    scene_->building = true;
    logf("Loaded scene '{}' (build index {})", def.name, buildIndex);
    // A build that throws ends there, and the objects it made before failing are still woken
    // below.
    guarded("building scene " + def.name, [&] { def.build(*scene_); });
    scene_->building = false;
    markDirty();
    // Walk by index: an awake may add roots.
    for (std::size_t i = 0; i < scene_->roots().size(); ++i) scene_->roots()[i]->wakeTree();
}

GameObject* Engine::createObject(const std::string& name) {
    if (!scene_) throw std::logic_error("no scene is loaded");
    logf("Created object '{}'", name);
    return scene_->createRoot(name);
}

GameObject* Engine::instantiate(const Template& t, const Vector3& position, const Quaternion& rotation, GameObject* parent) {
    std::unique_ptr<GameObject> tree = t();
    if (!tree) throw std::runtime_error("template built no object");
    logf("Created object '{}'", tree->name);
    tree->transform().localPosition = position;
    tree->transform().localRotation = rotation;
    GameObject* raw = tree.get();
    if (parent) {
        parent->addChild(std::move(tree));
        // The arguments are a world pose: under a parent, the local pose set above would be read
        // relative to it, so the pose is written again in world space. A root needs no second
        // write, its local pose being its world pose.
        raw->transform().setPositionAndRotation(position, rotation);
    } else {
        if (!scene_) throw std::logic_error("no scene is loaded");
        scene_->addRoot(std::move(tree));
    }
    return raw;
}

GameObject* Engine::instantiate(const Template& t, GameObject* parent) {
    std::unique_ptr<GameObject> tree = t();
    if (!tree) throw std::runtime_error("template built no object");
    logf("Created object '{}'", tree->name);
    GameObject* raw = tree.get();
    if (parent) parent->addChild(std::move(tree));
    else scene_->addRoot(std::move(tree));
    return raw;
}

void Engine::destroy(GameObject* obj) {
    if (!obj || obj->isDestroyQueued()) return;
    // Every object of the tree is marked, which makes a later destroy of a descendant object do
    // nothing; only the top one is queued, since its removal takes the rest along.
    forEachObject(*obj, [](GameObject& g) { g.markDestroyQueued(); });
    ++structureVersion_;  // lookups skip what is marked: the walk lists wait for the frame's end
    destroyQueue_.push_back(Ref<Object>(obj));
}

void Engine::destroy(Component* c) {
    if (!c || c->isDestroyQueued()) return;
    c->markDestroyQueued();
    ++structureVersion_;
    destroyQueue_.push_back(Ref<Object>(c));
}

void Engine::processDestroyQueue() {
    // Destroying may queue more (an onDestroy that destroys another object): loop until empty.
    while (!destroyQueue_.empty()) {
        // Takes the batch out first, so callbacks that call destroy push to a fresh list instead
        // of the one being walked.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : queue) {
            Object* o = ref.get();
            if (!o) continue;  // already gone with its parent
            if (auto* c = dynamic_cast<Component*>(o)) {
                if (c->enabledNotified) {
                    c->enabledNotified = false;
                    c->guard("onDisable", [&] { c->onDisable(); });
                }
                if (c->awoken) c->guard("onDestroy", [&] { c->onDestroy(); });
                c->gameObject().eraseComponent(c);
                continue;
            }
            auto* g = dynamic_cast<GameObject*>(o);
            if (!g) continue;
            // Callbacks run while the tree is still attached, so onDisable and onDestroy can still
            // reach the parent.
            forEachObject(*g, [](GameObject& x) {
                for (auto& c : x.components()) {
                    if (c->enabledNotified) {
                        c->enabledNotified = false;
                        c->guard("onDisable", [&] { c->onDisable(); });
                    }
                    if (c->awoken) c->guard("onDestroy", [&] { c->onDestroy(); });
                    c->stopAllRoutines();
                }
            });
            // Ownership decides the removal: a child belongs to its parent, a root either to the
            // persistent list or to its scene.
            if (g->parent()) {
                g->parent()->detachChild(g);
            } else if (g->persistent) {
                std::erase_if(persistent_, [g](const std::unique_ptr<GameObject>& p) { return p.get() == g; });
            } else if (g->ownerScene) {
                g->ownerScene->detachRoot(g);
            }
            markDirty();
        }
    }
}

void Engine::dontDestroyOnLoad(GameObject* obj) {
    if (!obj || obj->persistent) return;
    if (obj->parent()) throw std::logic_error("only root objects can survive scene loads");
    if (!obj->ownerScene) return;
    // Ownership moves from the scene to persistent_, beyond the reach of unloadScene, which walks
    // scene roots alone.
    auto own = obj->ownerScene->detachRoot(obj);
    if (!own) return;
    own->persistent = true;
    persistent_.push_back(std::move(own));
    markDirty();
}

void Engine::forEachRoot(const std::function<void(GameObject&)>& f) const {
    // By index, so f may add roots without breaking the walk; roots added to the list being walked
    // are visited as well.
    if (scene_)
        for (std::size_t i = 0; i < scene_->roots().size(); ++i) f(*scene_->roots()[i]);
    for (std::size_t i = 0; i < persistent_.size(); ++i) f(*persistent_[i]);
}

GameObject* Engine::find(const std::string& name) const {
    GameObject* found = nullptr;
    bool isPath = name.find('/') != std::string::npos;
    forEachRoot([&](GameObject& r) {
        if (found) return;
        if (isPath) {
            // For "A/B/C" the root must be named A and its own find gets "B/C"; the hit counts
            // only if active in the hierarchy.
            auto slash = name.find('/');
            if (r.name == name.substr(0, slash) && r.activeSelf())
                if (GameObject* g = r.find(name.substr(slash + 1)); g && g->activeInHierarchy()) found = g;
            return;
        }
        std::function<void(GameObject&)> walk = [&](GameObject& g) {
            if (found || !g.activeSelf()) return;
            if (g.name == name) { found = &g; return; }
            for (auto& ch : g.children()) walk(*ch);
        };
        walk(r);
    });
    return found;
}

GameObject* Engine::findIncludingInactive(const std::string& name) const {
    GameObject* found = nullptr;
    forEachRoot([&](GameObject& r) {
        forEachObject(r, [&](GameObject& g) {
            if (!found && g.name == name) found = &g;
        });
    });
    return found;
}

GameObject* Engine::findWithTag(const std::string& tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// Queued objects stay in the tree, tagged and findable, until the frame ends; this passes over
// them where findWithTag may return one.
GameObject* Engine::findLiveWithTag(const std::string& tag) const {
    for (GameObject* g : findAllWithTag(tag))
        if (!g->isDestroyQueued()) return g;
    return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    forEachRoot([&](GameObject& r) {
        std::function<void(GameObject&)> walk = [&](GameObject& g) {
            if (!g.activeSelf()) return;
            if (g.tag == tag) out.push_back(&g);
            for (auto& ch : g.children()) walk(*ch);
        };
        walk(r);
    });
    return out;
}

void Engine::addFrameHook(FramePhase phase, std::function<void()> hook) { hooks_[phase].push_back(std::move(hook)); }

void Engine::runHooks(FramePhase phase, const char* what) {
    // By index and by copy: a hook may create a service that adds a hook of its own.
    auto& hooks = hooks_[phase];
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        std::function<void()> h = hooks[i];
        guarded(what, h);
    }
}

const std::vector<Component*>& Engine::walkList() {
    if (dirty_) {
        walk_.clear();
        unstarted_.clear();
        forEachRoot([&](GameObject& r) {
            forEachComponent(r, [&](Component& c) {
                if (!c.awoken || !c.enabled()) return;
                walk_.push_back(&c);
                if (!c.started) unstarted_.push_back(&c);
            });
        });
        ++walkGeneration_;
        dirty_ = false;
    }
    return walk_;
}

// A scene holds thousands of components (colliders, renderers, trigger parts) and few of them
// override a given per-frame callback; walking only those keeps the frame's cost with the work.
const std::vector<Component*>& Engine::phaseList(FrameCallback cb) {
    // Must come first: it may rebuild the walk and raise walkGeneration_, against which the phase
    // list is checked below.
    const std::vector<Component*>& all = walkList();
    // The callback's single bit gives the slot: LateUpdate is 4, so slot 2.
    int slot = std::countr_zero(static_cast<unsigned>(cb));
    PhaseWalk& p = phases_[slot];
    if (p.generation != walkGeneration_) {
        p.list.clear();
        for (Component* c : all)
            if (!c->leavesToBase(cb)) p.list.push_back(c);
        p.generation = walkGeneration_;
    }
    return p.list;
}

void Engine::runStarts() {
    // Only entries of the walk list that have not started; the same order as the whole list.
    std::vector<Component*> list = unstarted_;
    for (Component* c : list) {
        if (c->started || !c->isActiveAndEnabled()) continue;
        // Set before the call, so a start that throws is not run again.
        c->started = true;
        c->guard("start", [&] { c->start(); });
    }
    if (!dirty_) std::erase_if(unstarted_, [](const Component* c) { return c->started; });
}

void Engine::stepAllRoutines(float dt) {
    const std::vector<Component*>& all = walkList();
    // routineAt_ holds the positions of components that have had a routine. With owners at 1 and
    // 4, only those are visited; if 1 gives 2 its first routine, the fallback below tries 2, 3 and
    // 4. A new owner earlier in the walk waits for the next call, where the changed count forces a
    // rebuild.
    if (routineGeneration_ != walkGeneration_ || routineOwnersSeen_ != routineOwners_) {
        routineWalk_ = all;
        routineAt_.clear();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i]->hasHadRoutines()) routineAt_.push_back(i);
        routineGeneration_ = walkGeneration_;
        routineOwnersSeen_ = routineOwners_;
    }
    auto step = [&](Component* c) {
        if (c->runningRoutines() && (!dirty_ || c->gameObject().activeInHierarchy())) c->stepRoutines(dt);
    };
    const std::uint64_t owners = routineOwners_;
    for (std::size_t k = 0; k < routineAt_.size(); ++k) {
        const std::size_t at = routineAt_[k];
        step(routineWalk_[at]);
        if (routineOwners_ != owners) {
            // A routine gave some component its first routine; that one may come later in this
            // walk, so the rest of the walk is looked at whole.
            for (std::size_t i = at + 1; i < routineWalk_.size(); ++i) step(routineWalk_[i]);
            break;
        }
    }
}

template <typename F>
void Engine::forEachLive(const char* what, F&& f, StartRule rule, std::vector<Component*> list) {
    // `list` is a copy: callbacks may add or destroy objects; pointers stay valid until the frame
    // ends. Start runs before a component's first fixed step or update; later phases of the frame
    // skip components that have not started yet.
    if (rule == StartRule::RunStarts) runStarts();
    for (Component* c : list) {
        // While nothing changed since the list was built, every entry is still active and enabled:
        // the parent walk is needed only after a change.
        if (dirty_ && !c->isActiveAndEnabled()) continue;
        // Any is used for pause and quit, which also reach components that have not started.
        if (rule != StartRule::Any && !c->started) continue;
        c->guard(what, [&] { f(*c); });
    }
}

template <typename F>
void Engine::forEachLive(const char* what, F&& f, StartRule rule, FrameCallback cb) {
    std::vector<Component*> list = phaseList(cb);
    bool foundInherited = false;
    forEachLive(what, [&](Component& c) {
        f(c);
        // The base bodies set this bit when they run, so a class that lacks the callback is called
        // once and then dropped. An override must not call the base body, or its component would
        // be dropped as well.
        foundInherited = foundInherited || c.leavesToBase(cb);
    }, rule, std::move(list));
    // Components just found to leave `cb` to the base drop out of its list from the next walk.
    if (foundInherited) phases_[std::countr_zero(static_cast<unsigned>(cb))].generation = 0;
}

void Engine::runFrame(float dt) {
    ++frameCount;
    unscaledDeltaTime = dt;
    unscaledTime += dt;
    // The cap limits game time after a long stall; unscaledTime above still takes the full dt.
    float capped = std::min(dt, maxFrameTime);
    float scaled = capped * timeScale;

    runHooks(FramePhase::Input, "input");

    accumulator_ += scaled;
    int steps = 0;
    // With a step of 0.02 s and 0.05 s accumulated, two steps run and 0.01 s carries over to the
    // next frame. The tolerance lets a remainder just short of a step through despite float
    // rounding, and timeScale is read every pass because a fixedUpdate may set it to zero.
    while (accumulator_ >= fixedDeltaTime - 1e-6f && timeScale > 0) {
        // At the step limit the backlog is thrown away, so a slow frame does not burden the next
        // one with more steps.
        if (steps == maxFixedSteps) { accumulator_ = 0; break; }
        deltaTime = fixedDeltaTime;
        forEachLive("fixedUpdate", [](Component& c) { c.fixedUpdate(); }, StartRule::RunStarts, FrameCallback::FixedUpdate);
        if (scene_)
            for (SceneExtension* x : std::vector<SceneExtension*>(scene_->extensions()))
                guarded("physics step", [&] { x->fixedStep(fixedDeltaTime); });
        accumulator_ -= fixedDeltaTime;
        ++steps;
    }
    // The tolerance above can leave a tiny negative remainder.
    if (accumulator_ < 0) accumulator_ = 0;

    deltaTime = scaled;
    time += scaled;
    forEachLive("update", [](Component& c) { c.update(); }, StartRule::RunStarts, FrameCallback::Update);
    stepAllRoutines(scaled);
    forEachLive("lateUpdate", [](Component& c) { c.lateUpdate(); }, StartRule::SkipUnstarted, FrameCallback::LateUpdate);
    runHooks(FramePhase::Draw, "draw");
    forEachLive("onGui", [](Component& c) { c.onGui(); }, StartRule::SkipUnstarted, FrameCallback::OnGui);

    processDestroyQueue();
    if (pendingLoad_ >= 0) {
        int idx = pendingLoad_;
        // Cleared before building, so a loadScene called from an awake of the new scene stands and
        // is carried out next frame.
        pendingLoad_ = -1;
        unloadScene();
        buildScene(idx);
    }
}

// Takes the whole walk list rather than a phase list, as leavesToBase tracks per-frame callbacks
// only.
void Engine::applicationPause(bool paused) {
    forEachLive("onApplicationPause", [paused](Component& c) { c.onApplicationPause(paused); }, StartRule::Any, walkList());
}

void Engine::applicationQuit() {
    forEachLive("onApplicationQuit", [](Component& c) { c.onApplicationQuit(); }, StartRule::Any, walkList());
}

}  // namespace engine
