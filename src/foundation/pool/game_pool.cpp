/*
 * Lends out scene objects by type and name and takes them back for reuse. `GetGO` takes the
 * longest waiting idle object of a key or instantiates a template, and lists it as running;
 * `RecycleGO` resets it, queues it and unlists it. The link between the two is the object's own
 * name, which is set to its pool key and read again on return, so borrowers must not rename it.
 * `LoadRes` can fill the effect queues ahead of use, along with sounds and sprites.
 */
#include "foundation/pool/game_pool.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/audio/sound_preload.h"
#include "foundation/core/singleton.h"

namespace game {
namespace {

struct PoolKind {
    PoolType type;
    std::string_view name;
    std::string_view folder;
};

// Folders end in a slash because names are appended directly. The first entry is also the fallback
// of `PoolFolder`, so reordering changes where unlisted types load from.
constexpr std::array<PoolKind, 6> kPoolKinds = {{
    {PoolType::Effect, "Effect", "KQ_Skill/NewEffect/"},
    {PoolType::Audio, "Audio", "Audio/"},
    {PoolType::Model, "Model", "Model/"},
    {PoolType::Weapon, "Weapon", "Model/Weapon/"},
    {PoolType::Icon, "Icon", "Sprite/"},
    {PoolType::Ads, "Ads", "Ads/"},
}};

// The preload waits this long after start, so that the first frames of the lobby come first.
constexpr float kPreloadDelaySeconds = 0.2f;

const PoolKind* KindOf(PoolType type) {
    for (const PoolKind& kind : kPoolKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

// The result is a view into `path`, which must outlive it. "Sprite/UI/coin" gives "coin"; a path
// without a slash comes back whole.
std::string_view LastPart(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string PoolTypeName(PoolType type) {
    if (const PoolKind* kind = KindOf(type)) return std::string(kind->name);
    // An unlisted type is named by its number, so its queues stay apart from the effects although
    // it loads from their folder.
    return std::to_string(static_cast<int32_t>(type));
}

std::string_view PoolFolder(PoolType type) {
    const PoolKind* kind = KindOf(type);
    return kind ? kind->folder : kPoolKinds[0].folder;
}

// Weapon and "Sword" give "Weapon_Sword", so equal names of different types never share a queue.
std::string PoolKey(PoolType type, std::string_view name) {
    std::string key = PoolTypeName(type);
    key += '_';
    key += name;
    return key;
}

GamePool* GamePool::instance() { return ComponentInstance<GamePool>::Get(); }

void GamePool::Awake() { ComponentInstance<GamePool>::RegisterFirst(*this); }

void GamePool::Start() {
    _runningFxs.clear();
    _pools.clear();
    _textureDic.clear();
    // `GetGO` answers null until this is set; an object lent earlier would drop out of the lists
    // cleared above.
    _started = true;
    if (PreLoad)
        StartRoutine(LoadRes());
    else
        LoadFinish = true;
}

// Null also comes back for an empty name and for a template that cannot be loaded or instantiated,
// so callers must test the result.
engine::Ref<engine::GameObject> GamePool::GetGO(std::string_view name, bool active, PoolType poolType) {
    if (name.empty() || !_started) return nullptr;
    const std::string key = PoolKey(poolType, name);
    engine::GameObject* object = nullptr;
    if (auto it = _pools.find(key); it != _pools.end() && !it->second.empty()) {
        engine::Ref<engine::Transform> idle = std::move(it->second.front());
        // Only the front entry is tried; if it is dead, a new copy is made even when others wait
        // behind it.
        it->second.pop_front();
        // An idle object can be destroyed by whoever else holds it; a new copy takes its place.
        if (idle) object = &idle->GameObject();
    }
    if (!object) {
        std::string path(PoolFolder(poolType));
        path += name;
        const auto* source = engine::Resources::Current().Load<engine::Template>(path);
        if (!source) return nullptr;
        engine::Ref<engine::GameObject> made = source->Instantiate(engine::Vec3{}, engine::Quat::Identity());
        if (!made) return nullptr;
        // `ReturnToPool` and `RecycleRunningFxs` pass this name back as the queue key.
        made->SetName(key);
        object = made.TryGet();
    }
    _runningFxs.emplace_back(object);
    object->SetActive(active);
    return object;
}

// `name` is the full pool key, such as "Effect_Hit", not the short name given to `GetGO`; under
// the short name the object would wait in a queue that `GetGO` does not search.
void GamePool::RecycleGO(std::string_view name, engine::Transform* trans) {
    // Late timers hand back objects that ended with their fighter or scene meanwhile.
    if (!trans || !trans->IsAlive()) return;
    trans->SetLocalScale(engine::Vec3::One());
    trans->SetParent(PoolObjStay.TryGet());
    trans->GameObject().SetActive(false);
    trans->SetPosition({});
    Enqueue(std::string(name), *trans);
    engine::GameObject* object = &trans->GameObject();
    std::erase_if(_runningFxs, [object](const engine::Ref<engine::GameObject>& running) {
        return running.TryGet() == object;
    });
}

void GamePool::Enqueue(const std::string& key, engine::Transform& trans) {
    auto& queue = _pools[key];
    // An object handed back twice must wait only once, or two later `GetGO` calls would both lend
    // it out.
    const bool waiting =
        std::any_of(queue.begin(), queue.end(),
                    [&trans](const engine::Ref<engine::Transform>& idle) { return idle.TryGet() == &trans; });
    if (!waiting) queue.emplace_back(&trans);
}

void GamePool::RecycleRunningFxs() {
    // RecycleGO takes each one out of the list; walk a copy, newest first.
    const std::vector<engine::Ref<engine::GameObject>> running = _runningFxs;
    // Objects A, B and C of one key, lent in that order, queue up as C, B, A. Those destroyed
    // meanwhile are skipped.
    for (auto it = running.rbegin(); it != running.rend(); ++it) {
        if (engine::GameObject* object = it->TryGet()) RecycleGO(object->Name(), &object->Transform());
    }
}

int GamePool::IdleCount() const {
    int count = 0;
    // Counts queue entries, so an idle object that was destroyed still counts until `GetGO` takes
    // it out.
    for (const auto& [key, queue] : _pools) count += static_cast<int>(queue.size());
    return count;
}

int GamePool::IdleCount(std::string_view key) const {
    auto it = _pools.find(std::string(key));
    return it == _pools.end() ? 0 : static_cast<int>(it->second.size());
}

engine::Routine GamePool::LoadRes() {
    co_await engine::WaitRealSeconds{kPreloadDelaySeconds};
    LoadFinish = false;
    int loaded = 0;
    engine::Resources& resources = engine::Resources::Current();
    auto pathsRequest = resources.LoadAsync<MyFxPath>(kMyFxPathResource);
    co_await engine::WaitFor(engine::Ref<engine::AsyncOperation>(pathsRequest.get()));
    const MyFxPath* paths = pathsRequest->Asset();
    // Without the path list the routine ends here and `LoadFinish` stays false.
    if (!paths) co_return;

    for (std::string_view path : SoundPreloadList()) {
        auto request = resources.LoadAsync<engine::AudioClip>(path);
        co_await engine::WaitFor(engine::Ref<engine::AsyncOperation>(request.get()));
        if (!request->Asset()) continue;
        // The music manager is looked up after each wait, since it may come or go while a clip
        // loads.
        if (MgrMusic* music = MgrMusic::Instance()) music->AddClip(*request->Asset());
    }

    for (const std::string& path : paths->Textures) {
        auto request = resources.LoadAsync<engine::Sprite>(path);
        co_await engine::WaitFor(engine::Ref<engine::AsyncOperation>(request.get()));
        if (!request->Asset()) continue;
        // Sprites are keyed by the last path part alone, so equal file names in two folders
        // collide. That ends the preload before any effect is made.
        const std::string name(LastPart(path));
        if (!_textureDic.try_emplace(name, request->Asset()).second) {
            engine::log::Error("{}: Textures: the name \"{}\" is listed twice", kMyFxPathResource, name);
            co_return;
        }
    }

    _allObjCount = static_cast<int32_t>(paths->FxPaths.size());
    for (const std::string& path : paths->FxPaths) {
        auto request = resources.LoadAsync<engine::Template>(path);
        co_await engine::WaitFor(engine::Ref<engine::AsyncOperation>(request.get()));
        if (!request->Asset()) continue;
        engine::Ref<engine::GameObject> copy = request->Asset()->Instantiate(PoolObjStay.TryGet());
        if (!copy) continue;
        // A copy named "Hit" becomes "Effect_Hit", the key under which `GetGO` looks for effect
        // "Hit". It goes straight to the queue because it was never listed as running.
        const std::string key = PoolKey(PoolType::Effect, copy->Name());
        copy->SetName(key);
        copy->SetActive(false);
        Enqueue(key, copy->Transform());
        ++loaded;
        // Only finished copies count: with 1 of 10 failing, this ends at 0.9 while `LoadFinish`
        // still turns true. An empty list never reaches the division.
        LoadPercent = static_cast<float>(loaded) / static_cast<float>(_allObjCount);
    }
    LoadFinish = true;
}

engine::Ref<engine::GameObject> TakeFromPool(std::string_view name, PoolType type) {
    GamePool* pool = GamePool::instance();
    return pool ? pool->GetGO(name, true, type) : nullptr;
}

// The caller's reference is cleared in every case, so it cannot reach an object that may be lent
// to someone else next. Without a pool the object itself is left untouched.
void ReturnToPool(engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* live = object.TryGet()) {
        if (GamePool* pool = GamePool::instance()) pool->RecycleGO(live->Name(), &live->Transform());
    }
    object = nullptr;
}

}  // namespace game
