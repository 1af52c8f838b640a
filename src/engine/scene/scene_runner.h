#pragma once
/// The object runtime of a world: the update lists, activation and wake-up, deferred
/// destruction, routines, scene loads and posted messages. Used by the scene library itself;
/// other code goes through `GameObject`, `Component`, `SceneManager` and `World`.
///
/// Lists walked during a step never grow or shrink during it: components enabled in a step
/// wait in `pending_` and join the update list at the start of the next one, and removals
/// leave a null that is compacted away at the end of the step. So a step in which nothing is
/// created or destroyed allocates nothing.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

class SceneRunner {
public:
    explicit SceneRunner(World& world);
    ~SceneRunner();
    SceneRunner(const SceneRunner&) = delete;
    SceneRunner& operator=(const SceneRunner&) = delete;

    /// The runner of `World::Current()`.
    static SceneRunner& Current();

    // --- the object tree
    std::shared_ptr<GameObject> NewObject(std::string name);
    /// Where a new object without a parent goes: the scene being loaded, else the active one
    /// (made on first use when no scene has been loaded).
    Scene& TargetScene();
    void AddRoot(Scene& scene, std::shared_ptr<GameObject> object);
    void AddChild(Transform& parent, std::shared_ptr<GameObject> object);
    void SetParent(Transform& child, Transform* parent, bool keepWorldPose);
    void SetSiblingIndex(Transform& child, int index);
    void MoveToScene(GameObject& root, Scene& scene);
    /// Brings the object's (and its subtree's) active-in-hierarchy flag up to date, running
    /// awake, enable and disable callbacks for what changed.
    void Refresh(GameObject& object);
    void Attach(GameObject& object, std::shared_ptr<Component> component);
    void SetEnabled(Component& component, bool enabled);

    // --- cloning
    Ref<GameObject> Instantiate(const GameObject& original, Transform* parent, const Vec3* position,
                                const Quat* rotation);

    // --- destruction
    void Destroy(Object& object, float delaySeconds);
    void DestroyImmediate(Object& object);

    // --- routines
    Ref<RoutineState> StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineState& routine);
    void StopAllRoutines(Component& owner);
    /// Records what a suspending routine waits for. False when it need not wait.
    bool Suspend(RoutineState& routine, detail::WaitRequest request);
    static void ReportRoutineFailure(RoutineState& routine);
    /// Routines held by the runner, those that have ended and wait to be freed included.
    int RoutineCount() const { return static_cast<int>(routines_.size()); }
    /// Destroys that wait for their delay.
    int DelayedCount() const { return static_cast<int>(delayed_.size()); }

    // --- the step
    void Step();
    void PostMessage(std::string objectName, std::string text);
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    /// Ends everything: destroy callbacks of every object, then frees them.
    void Teardown();

    /// Runs f, catching and logging (with the component's path) any exception.
    template <class F>
    static void Guarded(Component& component, std::string_view what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ReportFailure(component, what, e.what());
        } catch (...) {
            ReportFailure(component, what, "an unknown exception");
        }
    }
    static void ReportFailure(Component& component, std::string_view what, std::string_view message);

private:
    struct Delayed {
        Ref<Object> object;
        double due;
    };
    struct Message {
        std::string objectName;
        std::string text;
    };

    struct CloneState;
    std::shared_ptr<GameObject> CopyTree(const GameObject& original, CloneState& state);

    // Lifecycle of single components.
    void Wake(Component& component);
    void Sleep(Component& component);
    void Register(Component& component);
    void Unregister(Component& component);
    // Destruction in its three parts: marking, callbacks, release.
    void MarkDestroyed(GameObject& object);
    void MarkDestroyed(Component& component);
    void DisableTree(GameObject& object);
    void DestroyCallbacks(GameObject& object);
    void ReleaseObject(GameObject& object);
    void ReleaseComponent(Component& component);
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    std::shared_ptr<GameObject> Detach(GameObject& object);
    void SetSceneOfTree(GameObject& object, Scene* scene);

    // Phases.
    void BeginStep();
    void RunPhaseHooks(StepPhase phase);
    void RunFixedSteps();
    void RunStarts();
    void RunUpdates(void (Component::*callback)(), std::string_view what);
    void ResumeRoutines(detail::WaitKind phase);
    bool Due(RoutineState& routine, detail::WaitKind phase);
    void Resume(RoutineState& routine);
    void EndRoutine(RoutineState& routine);
    void DeliverMessages();
    void RunDestruction();
    void ProcessDestroyQueue();
    void ProcessSceneOperations();
    bool LoadNow(const std::string& name, LoadSceneMode mode);
    void UnloadNow(Scene& scene);
    void Compact();
    template <class F>
    void ForEachAwakeComponent(F&& f);

    World& world_;
    SceneManager& scenes_;

    std::vector<Component*> updaters_;
    std::vector<Component*> pending_;
    std::vector<Component*> starters_;
    bool updatersDirty_ = false;

    std::vector<std::unique_ptr<RoutineState>> routines_;
    bool routinesDirty_ = false;
    int64_t fixedStepCount_ = 0;

    std::vector<Object*> destroyQueue_;
    std::vector<Delayed> delayed_;
    // Memory of what was destroyed this step, freed at its end.
    std::vector<std::shared_ptr<GameObject>> deadObjects_;
    std::vector<std::shared_ptr<Component>> deadComponents_;
    std::vector<std::unique_ptr<Scene>> deadScenes_;

    std::mutex inboxMutex_;
    std::vector<Message> inbox_;
    std::vector<Message> delivering_;

    bool inStep_ = false;
};

}  // namespace engine
