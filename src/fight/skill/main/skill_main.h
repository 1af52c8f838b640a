#pragma once
/// One cast of a skill: its sub-skills in numbered steps (element 0 is step 1). A
/// configuration builds a new main skill for every cast of an entity; step 1 is started at
/// once, with the cast's target.
///
/// Kinds: `SkillMainAround`, the ring of an orbiting weapon (add, remove, align, fly, reset
/// its blades), with its firing (`_Bullet`) and charging (`_FlyCircle`) forms; and
/// `SkillMain_Summon`, the cast of a summoning boss, which counts the live summons across
/// casts. Shared-owned: the casting entity keeps the latest, the sub-skills keep themselves.
#include <memory>
#include <string>
#include <vector>

#include "fight/records/skill_target.h"
#include "fight/skill/sub_skill.h"
#include "foundation/events/callback.h"

namespace game {

class CharacterBaseCtrl;

class ISkillBody {
public:
    virtual ~ISkillBody() = default;
    virtual bool IsInit() const = 0;
    virtual const std::string& MainSkillId() const = 0;
    virtual void UseSkill(const std::string& atkId, SkillTargetPtr skillTarget, int skillStep) = 0;
    virtual void Clear() = 0;
};

class SkillMain_Abs : public ISkillBody {
public:
    virtual void OnUpdate() = 0;
};

class SkillMain : public SkillMain_Abs {
public:
    ~SkillMain() override = default;

    void Init(const std::string& skillId, const SubSkillQueue& skills, bool passive);
    /// Appends a new step holding a copy of `skills`.
    void AddSkillQueue(const SubSkillQueue& skills);

    const std::string& MainSkillId() const override { return _mainSkillId; }
    bool IsInit() const override { return _isInit; }
    bool Passive() const { return _passive; }
    const std::vector<SubSkillQueue>& SubSkills() const { return _subSkills; }

    void OnUpdate() override {}
    /// Each sub-skill of step `skillStep` (from 1) takes the target, then starts; a step
    /// beyond the last does nothing.
    void UseSkill(const std::string& atkId, SkillTargetPtr skillTarget, int skillStep) override;
    void Clear() override {}

    /// Every sub-skill finishes normally (`SkillFinish` false on its bus).
    void StopSkill();
    /// `SkillShutDown` on the bus of every sub-skill.
    void ShutDown();
    /// Fast-stops every sub-skill; one that has already ended returns nothing again.
    void FastStopSkill();

protected:
    // Every sub-skill of every step, held while called: a message may end the last owner.
    std::vector<SubSkillPtr> AllSubSkills() const;

    bool _passive = false;
    std::string _mainSkillId;
    bool _isInit = false;
    std::vector<SubSkillQueue> _subSkills;
};

enum class AroundSkillType : int32_t { Normal = 0, WponOutside = 1, WponInside = 2 };

/// The ring of an orbiting weapon: step 1 holds its blades.
class SkillMainAround : public SkillMain {
public:
    /// A blade built from the ring's configuration for the owner and `EquipString`, numbered
    /// "_1", "_2", ... after the first blade's id, is started and the ring re-aligned. With
    /// an empty ring the blade is built from `owner` (the ring's owner) instead of a template.
    virtual void AddSkillBase();
    /// Takes out and fast-stops the last blade, then re-aligns; nothing on an empty ring.
    virtual void RemoveSkillBase();
    /// Spreads the blades evenly from `GetAngleOffset(EquipString)`; nothing on an empty ring.
    virtual void Alignment();
    virtual void ActiveFly(bool activeFly);
    /// Sends every blade back to its ring position.
    virtual void Reset();
    /// Shows or hides every blade's effect object.
    virtual void ActiveFx(bool active);

    /// Offsets used after every re-alignment: "Weapon_2" 5, "SubWeapon_2" 10, else 0.
    static float GetAngleOffset(const std::string& key);

    /// The owner of the ring, kept for building a blade when the ring is empty.
    void SetOwner(CharacterBaseCtrl& owner);
    bool IsActiveFly() const { return _activeFly; }
    int NewAddId() const { return _newAddId; }
    /// The blades of the ring (step 1), empty when there is none.
    SubSkillQueue& Blades();
    const SubSkillQueue& Blades() const;

    std::string EquipString;
    AroundSkillType AroundSkilType = AroundSkillType::Normal;

protected:
    bool _activeFly = false;
    int _newAddId = 0;
    engine::Held<CharacterBaseCtrl> _owner;
};

/// Whether the hero `owner` has a current target.
bool HasCurrentTarget(const CharacterBaseCtrl& owner);

/// A ring whose blades fire at the owner's target.
class SkillMainAround_Bullet : public SkillMainAround {
public:
    void OnUpdate() override;
    void ActiveFly(bool activeFly) override;
    bool ReadyFire() const { return _readyFire; }

private:
    bool OwnerHasTarget() const;
    bool _readyFire = false;
};

/// A ring that builds up fire power while it flies.
class SkillMainAround_FlyCircle : public SkillMainAround {
public:
    void AddSkillBase() override;
    void ActiveFly(bool activeFly) override;
    void Alignment() override;
    void OnUpdate() override;
    float FirePower() const { return _firePower; }

private:
    bool _isBiggeer = false;
    float _firePower = 0.0f;
    bool _fire = false;
    bool _alignment = false;
};

/// The cast of a summoning boss, which keeps the live summons across casts.
class SkillMain_Summon : public SkillMain {
public:
    ~SkillMain_Summon() override;

    void SummonInit(CharacterBaseCtrl& summoner, const std::string& skillId, const SubSkillQueue& skills,
                    std::vector<std::string> lives, std::vector<std::string> livePlayeridList, bool passive);
    /// Listens to the mode's deaths and to the summoner's `DoSummon`.
    void AddListener();
    /// Releases both listeners; safe to repeat.
    void Clear() override;

    void DoSummon(const std::string& monsterPlayerID, const std::string& monsterID);
    /// Only a fighter id listed in `livePlayerIdList` changes the lists.
    void SummonDeath(const std::string& monsterPlayerID);
    /// A random id of `config` ('|'-separated) that is not live, else the summoner's own id.
    int GetRandomMonsterdID(const std::string& config) const;
    int nowSummonCount() const { return static_cast<int>(liveList.size()); }

    std::vector<std::string> liveList;
    std::vector<std::string> livePlayerIdList;
    engine::Held<CharacterBaseCtrl> ctrl;

private:
    Callback<const std::string&> _onDeath;
    Callback<const std::string&, const std::string&> _onSummon;
    bool _listening = false;
    // The buses the listeners were added to; either may end first.
    engine::Ref<CharacterBaseCtrl> _summoner;
};

}  // namespace game
