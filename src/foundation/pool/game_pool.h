#pragma once
/// The object pool: scene objects made from packaged templates (effects above all, also
/// models, weapons, icons and ad objects), handed out and taken back for reuse, so that a
/// fight does not make and destroy an object for every hit.
///
///     Ref<GameObject> spark = GamePool::instance()->GetGO("Fx_Hit", true, PoolType::Effect);
///     ...
///     GamePool::instance()->RecycleGO(spark->Name(), &spark->Transform());
///
/// - Idle objects wait, inactive under `PoolObjStay`, in queues keyed by the kind's name, "_"
///   and the object's name ("Effect_Fx_Hit"). A new copy is named with its key, so an object's
///   own name is the key it goes back under.
/// - The first pool created registers itself as `instance` (a destroyed one no longer counts).
/// - At start it can preload (`LoadRes`): the sounds of the generated preload list go to the
///   music manager, the listed textures are kept by name, and one copy of every listed effect
///   waits in the pool. A preloaded effect is named and queued as `GetGO` would name it
///   ("Effect_" and the template's name), so `GetGO` serves it and it goes back where it came
///   from.
/// Main thread only.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

/// The kinds of pooled objects; each loads from its own resource folder.
enum class PoolType : int32_t {
    Effect = 0,
    Audio = 1,
    Model = 2,
    Weapon = 3,
    Icon = 4,
    Ads = 5,
};

/// "Effect", "Audio"...: the first part of a pool key. A value outside the enumeration reads
/// as its number.
std::string PoolTypeName(PoolType type);
/// The resource folder of a kind ("KQ_Skill/NewEffect/" for effects); a value outside 1..5
/// uses the effect folder.
std::string_view PoolFolder(PoolType type);
/// The key of an object: "Effect_Fx_Hit".
std::string PoolKey(PoolType type, std::string_view name);

/// The settings asset that names what the pool preloads, "ScriptableObjectData/
/// MyFxPathScriptableObject". `SoundPaths` is not authored: the build generates the list of
/// every sound under "Audio/" (`SoundPreloadList`), and the preload reads that.
struct MyFxPath {
    std::string Name;
    std::vector<std::string> FxPaths;
    std::vector<std::string> SoundPaths;
    std::vector<std::string> ModelPaths;
    std::vector<std::string> Textures;

    void Fields(engine::FieldVisitor& v) {
        v("Name", Name)("FxPaths", FxPaths)("SoundPaths", SoundPaths)("ModelPaths", ModelPaths)("Textures",
                                                                                                Textures);
    }
};

inline constexpr std::string_view kMyFxPathResource = "ScriptableObjectData/MyFxPathScriptableObject";

class GamePool final : public engine::Component {
public:
    /// The registered pool, or null.
    static GamePool* instance();

    /// An object of `name` of the kind `poolType`, set active or inactive as `active` says, and
    /// listed as running; null for an empty name, before the pool's first frame, and when the
    /// resource is missing or is no template. An object taken from a queue keeps the place and
    /// parent it had while idle: the caller places it. A new one stands at the world origin.
    engine::Ref<engine::GameObject> GetGO(std::string_view name, bool active, PoolType poolType);
    /// Gives an object back under the key `name` (callers pass the object's own name): scale
    /// one, under `PoolObjStay`, inactive, at the origin. An object already in that queue is not
    /// added twice; a destroyed one (or none) is ignored. Any object is accepted.
    void RecycleGO(std::string_view name, engine::Transform* trans);
    /// Gives back every object still out, newest first; destroyed ones are skipped.
    void RecycleRunningFxs();
    /// The preload, one asynchronous load at a time; started once at start when `PreLoad` is set.
    engine::Routine LoadRes();

    /// Idle objects waiting under a key (for observers and tests).
    int IdleCount(std::string_view key) const;
    /// Idle objects under every key.
    int IdleCount() const;
    /// Objects handed out and not given back, dead entries included.
    const std::vector<engine::Ref<engine::GameObject>>& RunningFxs() const { return _runningFxs; }
    /// Textures preloaded by their own name.
    const std::unordered_map<std::string, const engine::Sprite*>& TextureDic() const { return _textureDic; }

    /// Parent under which idle objects wait; set in the scene.
    engine::Ref<engine::Transform> PoolObjStay;
    /// A setting that nothing reads.
    float LoadSpeed = 0.1f;
    /// Run the preload at start.
    bool PreLoad = true;
    /// Number of effect paths to preload.
    int32_t _allObjCount = 0;
    /// Preload progress, 0..1, over the effect paths.
    float LoadPercent = 0;
    /// The preload has ended (or was not asked for). Stays false when the paths asset is missing.
    bool LoadFinish = false;
    /// Never raised.
    engine::Delegate<void()> OnSoundLoaded;

    void Fields(engine::FieldVisitor& v) override {
        v("PoolObjStay", PoolObjStay)("LoadSpeed", LoadSpeed)("PreLoad", PreLoad);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    void Enqueue(const std::string& key, engine::Transform& trans);

    // Made on the first frame; `GetGO` answers nothing before.
    bool _started = false;
    std::unordered_map<std::string, std::deque<engine::Ref<engine::Transform>>> _pools;
    std::vector<engine::Ref<engine::GameObject>> _runningFxs;
    std::unordered_map<std::string, const engine::Sprite*> _textureDic;
};

/// An active object of `name` from the registered pool; null when there is no pool or the pool
/// cannot supply it.
engine::Ref<engine::GameObject> TakeFromPool(std::string_view name, PoolType type);
/// Gives `object` back to the registered pool, or leaves it be when there is no pool, and lets
/// go of the handle either way; an empty or dead handle is only cleared.
void ReturnToPool(engine::Ref<engine::GameObject>& object);

}  // namespace game
