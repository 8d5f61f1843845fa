// The engine: one per run (and one per test case). It owns the build list, the loaded scene, the
// persistent objects, the resource store, the developer log and the per-engine services of other
// modules, and runs the frame:
//   input hooks and UI events -> fixed steps (fixedUpdate, scene extensions such as physics) ->
//   update -> routines -> lateUpdate -> draw hooks and onGui -> destroy queue -> pending scene load.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"

namespace engine {

/// A per-engine service of another module (UI event system, input, audio, quality settings...).
class Service {
public:
    virtual ~Service() = default;
};

/// Phases in which other modules hook into the frame.
enum class FramePhase {
    Input,  ///< start of frame: backend input, UI events
    Draw,   ///< after lateUpdate: drawing (onGui follows)
};

class Engine {
public:
    /// Creates the engine and makes it the running one.
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// The running engine; throws when none exists.
    static Engine& current();
    /// True while an engine exists.
    static bool exists();

    // Scenes ---------------------------------------------------------------------------
    /// Appends a scene to the build list; its index is its position.
    void addScene(SceneDefinition def);
    /// The build list.
    const std::vector<SceneDefinition>& buildList() const { return buildList_; }
    /// Requests the scene at `buildIndex`; it replaces the current scene at the end of the frame.
    void loadScene(int buildIndex);
    /// Requests the scene named `name` (throws when the build list has none of that name).
    void loadScene(const std::string& name);
    /// Loads the scene at `buildIndex` at once (start of the game, tests).
    void loadSceneNow(int buildIndex);
    /// The loaded scene, or null before the first load.
    Scene* activeScene() const { return scene_.get(); }
    /// Build index of the pending load, or -1.
    int pendingSceneLoad() const { return pendingLoad_; }

    // Objects --------------------------------------------------------------------------
    /// Creates an empty root object in the current scene (logged); it is live at once.
    GameObject* createObject(const std::string& name);
    /// Builds `t`, places it at the world pose and attaches it (to `parent` or the scene root);
    /// every component of its active objects has woken when this returns.
    GameObject* instantiate(const Template& t, const Vector3& position, const Quaternion& rotation, GameObject* parent = nullptr);
    /// Builds `t` under `parent` keeping the template's local pose.
    GameObject* instantiate(const Template& t, GameObject* parent);
    /// Queues an object (with its children) for destruction at the end of the frame.
    void destroy(GameObject* obj);
    /// Queues a component for destruction at the end of the frame.
    void destroy(Component* c);
    /// Moves a root object to the persistent list that scene loads leave alone.
    void dontDestroyOnLoad(GameObject* obj);
    /// Persistent root objects.
    const std::vector<std::unique_ptr<GameObject>>& persistentObjects() const { return persistent_; }
    /// First active object named `name` (or '/'-separated path) in the scene or persistent list.
    GameObject* find(const std::string& name) const;
    /// First active object with tag `tag`.
    GameObject* findWithTag(const std::string& tag) const;
    /// First active object with tag `tag` that is not queued for destruction: the one that will
    /// still be there next frame (a replaced car and its successor can share a frame).
    GameObject* findLiveWithTag(const std::string& tag) const;
    /// Every active object with tag `tag`.
    std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
    /// First object named `name`, active or not.
    GameObject* findIncludingInactive(const std::string& name) const;
    /// First component of type T on an active object of the scene or the persistent list.
    template <typename T>
    T* findObjectOfType() const {
        T* found = nullptr;
        forEachRoot([&](GameObject& r) {
            if (!found && r.activeSelf()) found = r.getComponentInChildren<T>(false);
        });
        return found;
    }
    /// Every component of type T on active objects.
    template <typename T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        forEachRoot([&](GameObject& r) {
            if (!r.activeSelf()) return;
            for (T* t : r.getComponentsInChildren<T>(false)) out.push_back(t);
        });
        return out;
    }
    /// Calls `f` for every root of the scene, then for every persistent root.
    void forEachRoot(const std::function<void(GameObject&)>& f) const;

    // Frame ----------------------------------------------------------------------------
    /// Runs one frame of `dt` unscaled seconds.
    void runFrame(float dt);
    /// Adds a hook called at `phase` of every frame.
    void addFrameHook(FramePhase phase, std::function<void()> hook);
    /// Tells every component the application was paused (true) or resumed (false).
    void applicationPause(bool paused);
    /// Tells every component the application quits.
    void applicationQuit();
    /// Engine use: the structure changed (objects, components, activity); rebuild walk lists.
    void markDirty() {
        dirty_ = true;
        ++structureVersion_;
    }
    /// Count of changes to the object tree in this process (objects, parents, components,
    /// activity, destroy marks): anything worked out from the tree's shape is current while this
    /// stays the same.
    static std::uint64_t structureVersion() { return structureVersion_; }
    /// Engine use: a component got its first routine; the routine walk looks at it from now on.
    void noteRoutineOwner() { ++routineOwners_; }

    // Time -----------------------------------------------------------------------------
    float deltaTime = 0;            ///< scaled seconds of the frame (fixed step inside fixedUpdate)
    float unscaledDeltaTime = 0;    ///< unscaled seconds of the frame
    // The clocks are sums of a frame time per frame: in single precision they would run ahead or
    // behind by seconds within an hour (a 32-bit float near 1800 has steps of 0.000122 s).
    double time = 0;                ///< scaled seconds since start
    double unscaledTime = 0;        ///< unscaled seconds since start
    float timeScale = 1;            ///< global time scale
    float fixedDeltaTime = 0.02f;   ///< physics step, seconds
    float maxFrameTime = 1.0f / 3;  ///< frame time cap, seconds
    int maxFixedSteps = 8;          ///< most physics steps in one frame
    long frameCount = 0;            ///< frames run

    // Stores ---------------------------------------------------------------------------
    /// Resources stored with the application.
    Resources& resources() { return resources_; }
    /// The developer log.
    Log& log() { return log_; }
    /// The per-engine service of type T, created on first use.
    template <typename T>
    T& service() {
        auto& slot = services_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<T>();
        return static_cast<T&>(*slot);
    }

private:
    void runHooks(FramePhase phase, const char* what);
    void processDestroyQueue();
    void unloadScene();
    void buildScene(int buildIndex);
    const std::vector<Component*>& walkList();
    const std::vector<Component*>& phaseList(FrameCallback cb);
    void runStarts();
    void stepAllRoutines(float dt);
    enum class StartRule { RunStarts, SkipUnstarted, Any };
    template <typename F>
    void forEachLive(const char* what, F&& f, StartRule rule, std::vector<Component*> list);
    template <typename F>
    void forEachLive(const char* what, F&& f, StartRule rule, FrameCallback cb);

    std::vector<SceneDefinition> buildList_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<GameObject>> persistent_;
    int pendingLoad_ = -1;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Component*> walk_;
    // The walk list without the components that leave a callback to the base (one per
    // FrameCallback bit), rebuilt with the walk list or when a walk finds another such component.
    struct PhaseWalk {
        std::vector<Component*> list;
        std::uint64_t generation = 0;  // walk list generation it was built from; 0: never
    };
    PhaseWalk phases_[4];
    std::vector<Component*> unstarted_;  // entries of the walk list whose start has not run
    std::uint64_t walkGeneration_ = 0;
    // The walk list as the routine walk last took it, and the positions in it of the components
    // that ever had a routine (the others have none to step).
    std::vector<Component*> routineWalk_;
    std::vector<std::size_t> routineAt_;
    std::uint64_t routineGeneration_ = 0;
    std::uint64_t routineOwners_ = 0;
    std::uint64_t routineOwnersSeen_ = ~std::uint64_t{0};
    bool dirty_ = true;
    inline static std::uint64_t structureVersion_ = 1;
    float accumulator_ = 0;
    std::map<FramePhase, std::vector<std::function<void()>>> hooks_;
    Resources resources_;
    Log log_;
    std::map<std::type_index, std::unique_ptr<Service>> services_;
};

/// The running engine (shorthand).
inline Engine& engineInstance() { return Engine::current(); }

}  // namespace engine
