#pragma once
/// Scenes: sets of root objects, loaded singly or additively by name.
///
/// - A single load replaces every loaded scene at the end of the step; objects kept with
///   `DontDestroyOnLoad` stay. The call returns at once and the caller goes on.
/// - An asynchronous load finishes in a later step; its operation reports progress and done.
/// - On load: every new object wakes and enables, then `sceneLoaded` is raised (also for the
///   first scene and for additive loads), then the objects start in the next start phase.
/// - Unloading destroys the scene's objects, running their destroy callbacks.
/// - Objects created with no parent join the active scene.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene final : public Tracked {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& Name() const { return name_; }
    /// Position in the build list; -1 for a scene made at run time.
    int BuildIndex() const { return buildIndex_; }
    bool IsLoaded() const { return loaded_; }
    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots_; }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class SceneRunner;
    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

/// Something in progress across steps (a scene load, a resource load, a request).
class AsyncOperation : public Tracked {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    /// Raised once, in the step the operation finishes.
    Event<AsyncOperation&> completed{"AsyncOperation.completed"};

    void SetProgress(float progress) { progress_ = progress; }
    void Finish();

private:
    float progress_ = 0;
    bool done_ = false;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// Fills a new scene with its objects. Returns false (having logged why) when it cannot.
    using Builder = std::function<bool(Scene& scene)>;

    /// The scene names in build order: the first is index 0.
    void SetBuildList(std::vector<std::string> names);
    /// How a scene of this name is filled: from code, or (set by the assets layer) from a file.
    void SetBuilder(Builder builder);

    /// Deferred to the end of the step.
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    Ref<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    Ref<AsyncOperation> UnloadSceneAsync(std::string_view name);

    Scene* ActiveScene() const;
    bool SetActiveScene(Scene& scene);
    Scene* SceneByName(std::string_view name) const;
    int SceneCount() const;
    Scene& SceneAt(int index) const;
    /// The scene of objects kept across loads.
    Scene& KeptScene() const;

    Event<Scene&, LoadSceneMode> sceneLoaded{"sceneLoaded"};
    Event<Scene&> sceneUnloaded{"sceneUnloaded"};

private:
    friend class World;
    friend class SceneRunner;
    struct Pending;
    std::vector<std::string> buildList_;
    Builder builder_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> kept_;
    Scene* active_ = nullptr;
    // The scene a load is filling; new parentless objects join it.
    Scene* building_ = nullptr;
    std::vector<std::shared_ptr<Pending>> pending_;
    // Finished operations stay readable for whoever still polls them.
    std::vector<std::unique_ptr<AsyncOperation>> finished_;
};

}  // namespace engine
