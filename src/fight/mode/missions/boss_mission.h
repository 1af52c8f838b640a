#pragma once
/// The boss step: after a warning (the hero is moved to a safe point 10 units towards −x) the
/// boss rises at the step's position and shows itself, invincible and still, for the length of
/// its model's first state; then it fights and the boss bar shows. The step ends when the last
/// enemy dies after the boss appeared, the boss or whatever it summoned. Its end hands the
/// level's boss rewards to the result panel, flies their icons from the boss (or from where
/// it died, when it died before its minions) and pays the boss's gold into the result, not the
/// on-screen counter.
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/world.h"
#include "fight/mode/missions/sub_mission.h"
#include "ui/framework/common/common_element.h"

namespace engine {
class GameObject;
}

namespace game {

class FightBossBar;

/// The boss bar's object, shared by every boss step while it exists, and the boss chest (which
/// nothing assigns).
class BossBarSlot : public engine::Service {
public:
    engine::Ref<engine::GameObject> bossBar;
    engine::Ref<engine::GameObject> Chest;
};

class SubMission_Boss : public SubMission {
public:
    /// The resource of the boss bar.
    static constexpr const char* kBossBarResource = "Canvas_BossHP";
    /// The boss's health per coin of its gold.
    static constexpr int kHealthPerGold = 2000;

    void Fields(engine::FieldVisitor& v) override;

    /// `bossId` 0 draws a random boss; the step's object goes to `pos`.
    void Init(int bossId, engine::Vec3 pos, const std::string& monsterIds, float maxRange,
              const std::string& spawnTime);
    void ShowWarningUI(float warningTm, float moveTm) override;
    void SubMissionStart() override;
    void PlayerDie(const std::string& playerId) override;
    void SubMissionEnd() override;
    /// The step's own position; the spawn timer is left alone.
    engine::Vec3 GetSpawnPoint() override;

    /// The shared boss bar, or null.
    static FightBossBar* bossBar();
    /// The shared boss bar's object, or null; it shows while the boss fights.
    static engine::GameObject* BossBarObject();
    static engine::Ref<engine::GameObject>& Chest();

    // The boss's entrance, shared with the endless mode's boss wave.
    /// The boss plays "show" and stands still and invincible (buff "<bossId>_5") for the length
    /// of its model's first state, which is returned in seconds.
    static float BeginEntrance(PlayerCtrl& boss, int bossId);
    /// The entrance is over: a living boss moves again and the boss bar shows.
    static void EndEntrance(PlayerCtrl* boss);
    /// The health of a combined boss's parts, which its bar holds; none for a single body.
    static std::optional<int> PartsHealth(int bossId);
    /// The shared boss bar, made on first use, set to the boss and hidden until the entrance
    /// ends.
    static void PrepareBossBar(int bossId, int maxHp, Element element);

    int BossId = 0;
    engine::Ref<PlayerCtrl> Boss;
    std::string OwnerID;

    int AddGold() const { return _addGold; }
    int BossMaxHp() const { return _bossMaxHp; }
    bool HaveSpawnBoss() const { return _haveSpawnBoss; }
    float BossAnimTime() const { return _bossAnimTime; }
    engine::Vec3 SafePoint() const { return _safePoint; }
    /// Where the boss is, or where it was last seen alive.
    engine::Vec3 BossPosition() const;

protected:
    void Update() override;
    void OnDestroy() override;
    void SpawnBoss();
    void EndShow();
    void SetBossHp(int hp);

    engine::Vec3 _safePoint{};
    float _bossAnimTime = 0;
    bool _haveSpawnBoss = false;
    int _addGold = 0;
    int _bossMaxHp = 0;
    /// The boss's last position while it lived.
    engine::Vec3 _bossLastPos{};
    bool _listening = false;
};

}  // namespace game
