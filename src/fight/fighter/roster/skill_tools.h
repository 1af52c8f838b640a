#pragma once
/// The target searches of skills, AI and buffs (nearest, farthest, weakest, strongest, by
/// health share, at random, all in range), the side test, ground-plane measures and the safe
/// landing point of a blink.
///
/// Every search takes its candidates from the fighter registry (`GetPlayersBySkillTarget`
/// with the attacker's side and id, narrowed by the registry's grid to those that may stand
/// within the search's range; without `ignoreRepeat` the fighters the attacker's other
/// casts have claimed are left out), keeps the living ones, visits them in registry order and
/// lets a later one replace the best only when strictly better, so the first of equals wins.
/// Distances are on the ground plane. "On screen" means that the main camera sees the
/// fighter's position inside the screen.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "fight/records/rune_skill_data.h"
#include "fight/records/skill_target.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CharacterBaseCtrl;

class SkillTools {
public:
    // --- Ground plane -------------------------------------------------------------------

    static float XZSqrMagnitude(engine::Vec3 a, engine::Vec3 b);
    static float XZMagnitude(engine::Vec3 a, engine::Vec3 b);
    /// From `start` to `end` with no height; not normalised.
    static engine::Vec3 XZDir(engine::Vec3 start, engine::Vec3 end);
    /// 0 within the smallest positive float of it, else the value.
    static float CompareZero(float result);

    // --- Sides --------------------------------------------------------------------------

    /// Whether `target` is on the sides `type` of a caster with this id and side. A caster of
    /// side 0 with no id, or no target, gives false.
    static bool IsTargetByTargetEnum(SkillTargetEnum type, const std::string& ownerId, int sideId,
                                     const CharacterBaseCtrl* target);
    /// Health over maximum health; 0 for a fighter without maximum health.
    static float HealthShare(const CharacterBaseCtrl& fighter);

    // --- Searches -----------------------------------------------------------------------

    /// The nearest visible fighter on screen closer than `minDis`; with `checkCollider` none
    /// behind a wall.
    static CharacterBaseCtrl* GetSkillTarget_MinDis(CharacterBaseCtrl& atker, SkillTargetEnum targetType,
                                                    bool ignoreRepeat, float minDis, bool checkCollider);
    /// The farthest visible fighter on screen within `maxDis` (never one at distance 0).
    static CharacterBaseCtrl* GetSkillTarget_MaxDis(CharacterBaseCtrl& atker, SkillTargetEnum targetType,
                                                    bool ignoreRepeat, float maxDis, bool checkCollider);
    /// The lowest health on screen within `range` of `pos`.
    static CharacterBaseCtrl* GetSkillTarget_MinHp(CharacterBaseCtrl& atker, engine::Vec3 pos,
                                                   SkillTargetEnum targetType, bool ignoreRepeat,
                                                   float range);
    /// The highest health above 0 on screen within `range` of `pos`.
    static CharacterBaseCtrl* GetSkillTarget_MaxHp(CharacterBaseCtrl& atker, engine::Vec3 pos,
                                                   SkillTargetEnum targetType, bool ignoreRepeat,
                                                   float range);
    /// The lowest health share below 1 on screen within `range` of `pos`.
    static CharacterBaseCtrl* GetSkillTarget_MinHpPercent(CharacterBaseCtrl& atker, engine::Vec3 pos,
                                                          SkillTargetEnum targetType, bool ignoreRepeat,
                                                          float range, bool removeMaxHealth);
    /// A random one on screen within `range` of `pos`, leaving out `removePlayers`.
    static CharacterBaseCtrl* GetSkillTarget_Random(CharacterBaseCtrl& atker, engine::Vec3 pos,
                                                    SkillTargetEnum targetType, bool ignoreRepeat,
                                                    float range,
                                                    const std::vector<CharacterBaseCtrl*>* removePlayers);
    /// The nearest visible fighter on screen closer than `dis` to `atkPos`, of all the side's
    /// fighters but `removePlayers`.
    static CharacterBaseCtrl* GetSkillTarget_RemoveSomedies(
        engine::Vec3 atkPos, const CharacterBaseCtrl& atker, SkillTargetEnum targetType,
        const std::vector<CharacterBaseCtrl*>& removePlayers, float dis);
    /// Every fighter of the sides within `range` of `pos`, in registry order.
    static std::vector<CharacterBaseCtrl*> GetSkillTargets(CharacterBaseCtrl& atker, engine::Vec3 pos,
                                                           SkillTargetEnum targetType, float range,
                                                           bool checkScreen);

    /// The search of a skill record's rule, around the attacker. `MinDis` always looks 200
    /// units far, whatever `dis` says; for `MinHpPercent` the `checkCollider` flag leaves
    /// out fighters at full health. `isRobot` is not used.
    static CharacterBaseCtrl* GetTargetBySeachType(CharacterBaseCtrl& atker,
                                                   RuneSkillData::SearchEnemyType type,
                                                   SkillTargetEnum skillTargetEnum, bool isRobot, float dis,
                                                   bool checkCollider, bool ignoreRepeat);

    // --- Placement ----------------------------------------------------------------------

    /// Where a blink from `startPos` towards `endPos` may land: `endPos` when the ground there
    /// is free of walls, else the first free point stepping back towards the start, at the
    /// start's height; the start itself when every point on the way is blocked.
    static engine::Vec3 GetFlashPoint(engine::Vec3 startPos, engine::Vec3 endPos);
    /// Whether a wall or air wall stands under the point: the probe that `GetFlashPoint` walks
    /// back with (a 0.4-unit sphere cast from 30 units above, 30 units down).
    static bool IsOverWall(engine::Vec3 point);
    /// Where something of `radius` set out from `center` along the ground direction `dir`
    /// stands clear of walls: a ray from `center` along `dir` up to `reach` against
    /// `layerMask`; on a hit the hit point moved back along `dir` by `radius`, otherwise
    /// `center` + `dir` × `freeDistance`.
    static engine::Vec3 GetWallSafePoint(engine::Vec3 center, engine::Vec3 dir, float reach, float radius,
                                         float freeDistance, uint32_t layerMask);
    /// A height for an effect on a body: above its collider's top, at least 0.6.
    static engine::Vec3 GetFxPos(const engine::GameObject& fx, engine::Vec3 worldPos, bool isAtGround);
    /// A new empty object named "Obj"; the arguments are not used.
    static engine::GameObject* CreateFx(const std::string& fxName, engine::Transform* trans, engine::Vec3 pos,
                                        bool isFollow);
};

}  // namespace game
