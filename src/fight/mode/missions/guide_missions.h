#pragma once
/// The tutorial's steps. Each shows a tip in the guide overlay when it starts, waits for one
/// thing the player must do (walk to a marker, kill a monster, clear a wave, let go of the
/// stick), shows a closing tip, and after `EndDelayTime` seconds of play hands on to the next
/// step and records the tutorial step reached (`HandGuideLevel`). They are laid out in the
/// tutorial level's scene.
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/mode/missions/clear_missions.h"
#include "fight/mode/missions/sub_mission.h"

namespace engine {
class GameObject;
}

namespace game {

class FightGuide;
class PlayerCtrl;

class SubMission_GuideBase : public SubMission {
public:
    void Fields(engine::FieldVisitor& v) override;
    /// The base start; the tip box shows `LanguageId`.
    void SubMissionStart() override;
    /// Once: the closing tip `EndLanguageId` (none hides the box), the state `End`, then after
    /// `EndDelayTime` seconds of play (at once when it is not above 0) `FinishStep`. A step
    /// already in `End` ignores the call, so a second press in the delay skips nothing.
    void SubMissionEnd() override;
    /// The tip box and the hand leave with the guide's level: the next level shows neither.
    void OnDestroy() override;

    /// Saved as the tutorial step reached once the step is done.
    int GuideStep = 0;
    int LanguageId = 0;
    int EndLanguageId = 0;
    float EndDelayTime = 0;

protected:
    /// The last map's bar top-up, the mission manager's next step, then the tutorial step.
    void FinishStep();
    /// The fight's guide overlay, or null.
    static FightGuide* Guide();
    /// The tip text of a language id; none for 0.
    static std::string TipText(int languageId);
};

/// The tutorial's last step: the clear-all rule with the guide's tips and end.
class SubMission_GuideFinish : public ClearAllRule<SubMission_GuideBase> {};

/// Ends when the hero stands within √2 of `Destination`, where a marker shows; the guide hand
/// glides from the hero to it. The tutorial starts the hero without its own passive skills.
class SubMission_GuideMove : public SubMission_GuideBase {
public:
    static constexpr const char* kMarkerFx = "109103_001";
    /// Squared distance below which the hero has arrived.
    static constexpr float kArrived = 2.0f;

    void Fields(engine::FieldVisitor& v) override;
    void SubMissionStart() override;
    /// The guide end; the marker goes back to the pool and the hand hides.
    void SubMissionEnd() override;

    /// The point to reach; it is brought to the hero's height at the start.
    engine::Ref<engine::Transform> Destination;
    /// Named by the scene; the marker is always `kMarkerFx`.
    std::string FxName;

    /// Where the hero is to go (the step's own place without a `Destination`).
    engine::Vec3 DestinationPos() const;

protected:
    void Update() override;
    /// Whether the hero stands within √2 of `Destination`.
    bool HeroArrived() const;
    static void RemoveHeroPassives(PlayerCtrl& hero);

    engine::Ref<engine::GameObject> _fx;
};

/// One monster walks in a second from spawn point 0 to `Destination` and waits there; the
/// step ends when it is dead or gone.
class SubMission_GuideMoveKillEnemy : public SubMission_GuideMove {
public:
    void Fields(engine::FieldVisitor& v) override;
    void SubMissionStart() override;

    int MonsterId = 0;
    int MonsterHp = 0;

protected:
    void Update() override;

    engine::Ref<PlayerCtrl> _enemy;
    float _time = 0;
};

/// Ends when the hero stands within √2 of `Destination` with the stick released, then tells
/// the hero the stick is let go, so the blades fly.
class SubMission_GuideMoveUnlockSkill : public SubMission_GuideMove {
public:
    void SubMissionEnd() override;

protected:
    void Update() override;
};

/// The scroll of the reach-position step with the guide's tips; at its start the hero is given
/// its own passive skills that its improve level has unlocked.
class SubMission_GuideReachPos : public SubMission_GuideBase {
public:
    static constexpr float kSpeed = 3.0f;
    static constexpr float kArrived = 0.5f;

    /// Puts the step's object at `pos`.
    void Init(engine::Vec3 pos, const std::string& monsterIds, float maxRange, const std::string& spawnTime);
    void SubMissionStart() override;
    engine::Vec3 Target() const;

protected:
    void Awake() override;
    void Update() override;
    static void GrantHeroSkills(PlayerCtrl& hero);

    engine::Ref<engine::Transform> _trans;
    engine::Ref<engine::Transform> _selfTrans;
    engine::Vec3 _dir{};
};

/// Spawns its wave and ends as soon as the budget is spent, without waiting for kills. Its
/// monsters are drawn uniformly, pay no gold and take no difficulty scaling.
class SubMission_GuideSpawn : public SubMission_GuideBase {
public:
    engine::Ref<PlayerCtrl> SpawnMonster(engine::Vec3 spawnPoint, int& hp) override;

protected:
    void Update() override;
};

/// Freezes the game (time scale 0) until one of its public handlers ends it; the tutorial's
/// interface binds one of them to a control.
class SubMission_GuideUseSkill : public SubMission_GuideBase {
public:
    void Fields(engine::FieldVisitor& v) override;
    void SubMissionStart() override;
    /// Time scale 1, then the guide end.
    void SubMissionEnd() override;
    /// Presses the hero-skill button and ends the step.
    void OnMasterBtnClick();
    /// Presses the super-skill button and ends the step.
    void OnExtraBtnClick();

    /// Named by the scene; it changes nothing.
    bool ShowMasterSkillBtn = false;
};

}  // namespace game
