/*
 * Builds an engine world around one scene or one layout and finds objects in it by name. Start
 * keeps the environment it is given, and both it and Restart end in Build, so a restart plays the
 * same content again with the same clock, seed and store. Build hooks up the store's commit and
 * the interface services before it loads content, then steps the world once so that the content is
 * in place when it returns. Clicks in a layout reach the binder, which counts them in the
 * preference store.
 */
#include "engine_play_host.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/store/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_file.h"
#include "lab_world.h"
#include "screen_layout.h"

namespace lab {
namespace {

constexpr std::string_view kScenesFolder = "Scenes/";

// Searches depth first and leaves out `under` itself: a child's whole subtree is searched before
// its next sibling, so with duplicate names the first in that order wins.
engine::GameObject* FindIn(engine::Transform& under, std::string_view name) {
    for (engine::Transform* child : under.Children()) {
        if (child->GameObject().Name() == name) return &child->GameObject();
        if (engine::GameObject* found = FindIn(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

class EnginePlayHost::Binder final : public engine::LayoutBinder {
public:
    explicit Binder(EnginePlayHost& host) : host_(host) {}
    // The key is made when the layout binds, but the store is looked up at each click; without a
    // store the click does nothing. The delegate keeps `this`, so the binder must outlive the
    // built layout: the host declares `binder_` before `world_`, and the world is therefore
    // destroyed first.
    engine::Delegate<void()> ClickMethod(std::string_view method) override {
        return engine::Delegate<void()>::From([this, key = ClickKey(method)] {
            engine::PreferenceStore* store = host_.environment_.store;
            if (store) store->SetInt(key, store->GetInt(key, 0) + 1);
        });
    }

private:
    EnginePlayHost& host_;
};

EnginePlayHost::EnginePlayHost(Content content, std::string path)
    : content_(content), path_(std::move(path)), binder_(std::make_unique<Binder>(*this)) {
    // `Scenes/Arena` becomes `Arena`, the form that the build list and the lookup in Build both
    // use. A layout's path stays whole.
    if (content_ == Content::Scene && path_.starts_with(kScenesFolder)) path_.erase(0, kScenesFolder.size());
}

// Defined here because destroying `binder_` needs the complete Binder, which the header only
// declares.
EnginePlayHost::~EnginePlayHost() = default;

std::string EnginePlayHost::ClickKey(std::string_view method) { return fmt::format("click.{}", method); }

bool EnginePlayHost::Start(const PlayEnvironment& environment) {
    environment_ = environment;
    return Build();
}

bool EnginePlayHost::Restart() {
    // The old world goes before Build makes the next; otherwise both would exist for a moment on
    // the same clock and store.
    world_.reset();
    return Build();
}

bool EnginePlayHost::Build() {
    world_ = std::make_unique<engine::World>(
        engine::WorldOptions{.clock = environment_.clock, .seed = environment_.seed});
    engine::World& world = *world_;
    PrepareLabWorld(world, environment_.dataDir);
    // The caller's hook runs on a prepared world that has no content yet, so whatever it adds is
    // there when the scene or layout loads.
    if (environment_.worldBuilt) environment_.worldBuilt(world);
    if (engine::PreferenceStore* store = environment_.store)
        world.AddToPhase(engine::StepPhase::Commit,
                         engine::Delegate<void()>::From([store] { store->Commit(); }));
    // The interface's services hook into their phases when first made.
    world.Get<engine::Input>();
    world.Get<engine::EventSystem>();
    world.Get<engine::UiSystem>();

    if (content_ == Content::Scene) {
        world.Scenes().SetBuildList({path_});
        world.Scenes().LoadScene(path_);
        // Scene loads finish at the end of a step.
        world.Step();
        // A failed load shows only now, as a scene that is absent after the step. On false the
        // world stays in `world_`.
        if (!world.Scenes().SceneByName(path_)) {
            engine::log::Error("{}{}: the scene did not load", kScenesFolder, path_);
            return false;
        }
        return true;
    }
    const auto* layout = world.Get<engine::Resources>().Load<engine::Layout>(path_);
    if (!layout || !BuildOnScreen(*layout, *binder_)) return false;
    world.Step();
    return true;
}

engine::GameObject* EnginePlayHost::Find(std::string_view name) {
    if (!world_) return nullptr;
    engine::SceneManager& scenes = world_->Scenes();
    // A slash is tested before a dot, so `Canvas/a.b` is a path. Without a slash the first dot
    // splits the name: `Wnd.a.b` looks for `a.b` under `Wnd`.
    const size_t dot = name.find('.');
    const size_t slash = name.find('/');
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        for (const auto& root : scenes.SceneAt(i).Roots()) {
            engine::Transform& top = root->Transform();
            if (slash != std::string_view::npos) {
                // An object's path from a top object.
                if (name.substr(0, slash) != root->Name()) continue;
                if (engine::Transform* found = top.Find(name.substr(slash + 1))) return &found->GameObject();
                continue;
            }
            if (dot != std::string_view::npos) {
                // Root.node: the named node under the top object, or the layout of that name.
                const std::string_view owner = name.substr(0, dot), node = name.substr(dot + 1);
                // The owner may be the top object or lie anywhere below it. When it lacks the
                // node, the search goes on with the next top object.
                engine::GameObject* window = root->Name() == owner ? root.get() : FindIn(top, owner);
                if (window)
                    if (engine::GameObject* found = FindIn(window->Transform(), node)) return found;
                continue;
            }
            if (root->Name() == name) return root.get();
            if (engine::GameObject* found = FindIn(top, name)) return found;
        }
    }
    return nullptr;
}

}  // namespace lab
