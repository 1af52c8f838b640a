/*
 * Queues scene loads and unloads by name and carries them out at the end of a step. The
 * `SceneManager` calls check the request and add a `Pending` entry; `ProcessSceneOperations` works
 * through the entries in order and calls `LoadNow` or `UnloadNow`. A load builds its scene while
 * that is marked not loaded, unloads the old ones for a single load, and then wakes the new
 * objects. Unloaded scenes and their roots move to the runner's dead lists, so references to them
 * hold until `Compact` frees the memory.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_runner.h"

namespace engine {

struct SceneManager::Pending {
    enum class Kind { Load, Unload };
    Kind kind = Kind::Load;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    Ref<Scene> scene;
    // Null for a blocking load.
    std::unique_ptr<AsyncOperation> operation;
    // End-of-step passes left before the operation runs.
    int stepsToWait = 0;
};

// The flags are set before `completed` is raised, so a handler sees the operation done, and a
// second call returns without raising it again.
void AsyncOperation::Finish() {
    if (done_) return;
    done_ = true;
    progress_ = 1.0f;
    completed.Invoke(*this);
}

namespace {

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace

// The kept scene stays outside `scenes_`, so it is not counted, not found by name and not unloaded
// by a single load. It is loaded from the start, so active objects moved into it stay awake.
SceneManager::SceneManager() : kept_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    kept_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::SetBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }

void SceneManager::SetBuilder(Builder builder) { builder_ = std::move(builder); }

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (IndexOf(buildList_, name) < 0) {
        log::Error("scene \"{}\" cannot be loaded: it is not in the build list", name);
        return;
    }
    auto pending = std::make_shared<Pending>();
    pending->name = std::string(name);
    pending->mode = mode;
    pending_.push_back(std::move(pending));
}

Ref<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (IndexOf(buildList_, name) < 0) {
        log::Error("scene \"{}\" cannot be loaded: it is not in the build list", name);
        return {};
    }
    auto pending = std::make_shared<Pending>();
    pending->name = std::string(name);
    pending->mode = mode;
    pending->operation = std::make_unique<AsyncOperation>();
    // The first pass lowers this to 0 and reports 0.9, and the next pass loads. With nothing
    // queued ahead, a request made in the updates of step 5 loads at the end of step 6.
    pending->stepsToWait = 1;
    Ref<AsyncOperation> operation(pending->operation.get());
    pending_.push_back(std::move(pending));
    return operation;
}

Ref<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* scene = SceneByName(name);
    if (!scene) {
        log::Error("scene \"{}\" cannot be unloaded: it is not loaded", name);
        return {};
    }
    if (SceneCount() <= 1) {
        log::Error("scene \"{}\" cannot be unloaded: it is the only loaded scene", name);
        return {};
    }
    auto pending = std::make_shared<Pending>();
    pending->kind = Pending::Kind::Unload;
    pending->name = std::string(name);
    // Weak, so a scene that an earlier entry has unloaded by then is skipped, and the operation
    // still finishes.
    pending->scene = Ref<Scene>(scene);
    pending->operation = std::make_unique<AsyncOperation>();
    Ref<AsyncOperation> operation(pending->operation.get());
    pending_.push_back(std::move(pending));
    return operation;
}

Scene* SceneManager::ActiveScene() const { return active_; }

// Accepts a scene that is in the list and loaded: the kept scene and one still being filled are
// refused.
bool SceneManager::SetActiveScene(Scene& scene) {
    for (const auto& loaded : scenes_) {
        if (loaded.get() == &scene && scene.loaded_) {
            active_ = &scene;
            return true;
        }
    }
    return false;
}

Scene* SceneManager::SceneByName(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->name_ == name) return scene.get();
    }
    return nullptr;
}

int SceneManager::SceneCount() const { return static_cast<int>(scenes_.size()); }

// `at` throws `std::out_of_range` for a bad index; a negative one becomes a huge `size_t` and
// throws as well.
Scene& SceneManager::SceneAt(int index) const { return *scenes_.at(static_cast<size_t>(index)); }

Scene& SceneManager::KeptScene() const { return *kept_; }

// ---------------------------------------------------------------------------------------
// Loading and unloading, run by the world at the end of a step

void SceneRunner::ProcessSceneOperations() {
    auto& pending = scenes_.pending_;
    // Loads queued by the callbacks of these wait for the next step.
    const size_t count = pending.size();
    size_t done = 0;
    for (; done < count; ++done) {
        // A copy: callbacks may queue more and move the list.
        std::shared_ptr<SceneManager::Pending> operation = pending[done];
        if (operation->stepsToWait > 0) {
            --operation->stepsToWait;
            if (operation->operation) operation->operation->SetProgress(0.9f);
            // Entries behind a waiting one wait too, which keeps requests in order. If the second
            // of three waits, `done` is 1 and two entries stay.
            break;
        }
        if (operation->kind == SceneManager::Pending::Kind::Load) {
            LoadNow(operation->name, operation->mode);
        } else if (Scene* scene = operation->scene.TryGet()) {
            if (scenes_.SceneCount() > 1) {
                UnloadNow(*scene);
            } else {
                log::Error("scene \"{}\" was not unloaded: it is the only loaded scene", scene->Name());
            }
        }
        ProcessDestroyQueue();
        if (operation->operation) {
            AsyncOperation& finished = *operation->operation;
            // Kept before the handlers run; the move leaves the operation at its address, so
            // `finished` still refers to it.
            scenes_.finished_.push_back(std::move(operation->operation));
            finished.Finish();
        }
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(done));
}

bool SceneRunner::LoadNow(const std::string& name, LoadSceneMode mode) {
    if (!scenes_.builder_) {
        log::Error("scene \"{}\" cannot be loaded: no scene builder is set", name);
        return false;
    }
    auto owned = std::make_unique<Scene>(name, IndexOf(scenes_.buildList_, name));
    Scene& scene = *owned;

    // While it is being filled the scene is not loaded, so nothing in it wakes yet: awake runs
    // after the builder has set every field.
    Scene* outer = scenes_.building_;
    scenes_.building_ = &scene;
    bool built = false;
    try {
        built = scenes_.builder_(scene);
    } catch (const std::exception& e) {
        log::Error("scene \"{}\": building it threw: {}", name, e.what());
    } catch (...) {
        log::Error("scene \"{}\": building it threw an unknown exception", name);
    }
    scenes_.building_ = outer;

    if (!built) {
        // Nothing in it woke, so it goes without callbacks.
        for (auto& root : scene.roots_) {
            MarkDestroyed(*root);
            // Marked released so that a later `DestroyObjectNow` from the destroy queue returns at
            // once.
            ReleaseObject(*root);
            deadObjects_.push_back(std::move(root));
        }
        scene.roots_.clear();
        deadScenes_.push_back(std::move(owned));
        log::Error("scene \"{}\" was not loaded", name);
        return false;
    }

    scenes_.scenes_.push_back(std::move(owned));
    if (mode == LoadSceneMode::Single) {
        // Set before the unloads: objects that destroy callbacks create then join the new scene
        // and wake with it.
        scenes_.active_ = &scene;
        std::vector<Scene*> previous;
        for (const auto& loaded : scenes_.scenes_) {
            if (loaded.get() != &scene) previous.push_back(loaded.get());
        }
        for (Scene* old : previous) UnloadNow(*old);
    } else if (!scenes_.active_) {
        scenes_.active_ = &scene;
    }

    // `Refresh` treats roots of an unloaded scene as inactive, so this must come before the loop.
    scene.loaded_ = true;
    // A copy: awake may move roots out (to the kept scene) or add new ones (already awake).
    const std::vector<std::shared_ptr<GameObject>> roots = scene.roots_;
    for (const auto& root : roots) Refresh(*root);
    scenes_.sceneLoaded.Invoke(scene, mode);
    return true;
}

void SceneRunner::UnloadNow(Scene& scene) {
    // The first other scene takes over; with none left, `TargetScene` makes a new one when an
    // object next needs it.
    if (scenes_.active_ == &scene) {
        scenes_.active_ = nullptr;
        for (const auto& loaded : scenes_.scenes_) {
            if (loaded.get() != &scene) {
                scenes_.active_ = loaded.get();
                break;
            }
        }
    }
    while (!scene.roots_.empty()) {
        GameObject& root = *scene.roots_.front();
        DestroyObjectNow(root);
        // `DestroyObjectNow` returns early for a root already released, leaving it in the list;
        // without this removal the loop would not end.
        if (!scene.roots_.empty() && scene.roots_.front().get() == &root) {
            deadObjects_.push_back(std::move(scene.roots_.front()));
            scene.roots_.erase(scene.roots_.begin());
        }
    }
    scene.loaded_ = false;
    auto& list = scenes_.scenes_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &scene) {
            deadScenes_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
    // The scene is out of the list but still in memory, and it is marked dead only after the
    // listeners have run.
    scenes_.sceneUnloaded.Invoke(scene);
    scene.MarkDead();
}

}  // namespace engine
