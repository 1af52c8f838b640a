/*
 * Chooses targets for skills, tells whether a fighter counts as a target, and works out where
 * blinks end and effects stand. Every search starts from the living fighters that the registry
 * offers for the caster's side and a range, then applies its own exact distance and visibility
 * tests. Most searches hand the survivors to one loop that keeps the smallest score, while the
 * others gather them into a list. Distances are squared and measured on the ground plane, so
 * height plays no part. Nothing is kept between calls. The returned pointers are not owned, and a
 * search that finds nobody gives null or an empty list.
 */
#include "fight/fighter/roster/skill_tools.h"

#include <cmath>
#include <limits>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "foundation/core/layer_manager.h"
#include "foundation/core/random_tool.h"
#include "ui/framework/common/common_geometry.h"

namespace game {

namespace {

using SearchEnemyType = RuneSkillData::SearchEnemyType;

constexpr float kRuleNearestLimit = 200.0f;
// As a float this becomes 100,000,000, so a fighter whose health converts to that or more is not
// picked by the lowest-health search.
constexpr int kMinHpStart = 99'999'999;
constexpr float kBlinkProbeRadius = 0.4f;
constexpr float kBlinkProbeHeight = 30.0f;
constexpr float kBlinkStepBack = 0.4f;
// One bit per layer. Blinks are stopped by both kinds of wall, whereas the line-of-sight test of
// the searches looks at the plain wall layer alone.
constexpr uint32_t kBlinkBlockMask = (1u << LayerManager::LAYER_AIRWALL) | (1u << LayerManager::LAYER_WALL);
constexpr float kFxMinHeight = 0.6f;
constexpr float kFxGroundDrop = -0.4f;
constexpr float kFxBodyDrop = -0.2f;

/// The living fighters of the sides, in registry order, of those that may stand within `range` of
/// `centre`: every one that does, and perhaps others, which the search's own distance test drops.
std::vector<CharacterBaseCtrl*> Candidates(const CharacterBaseCtrl& atker, SkillTargetEnum targetType,
                                           bool ignoreRepeat, engine::Vec3 centre, float range) {
    // Without a live registry the list is empty, so each search then reports no target. By the
    // registry's rule the All type also finds nobody here, although IsTargetByTargetEnum accepts
    // it.
    std::vector<CharacterBaseCtrl*> out;
    RoomDataManager* room = RoomDataManager::instance();
    if (!room) return out;
    for (const auto& record : room->GetPlayersBySkillTarget(atker.SideID(), atker.OwnerID(), targetType,
                                                            ignoreRepeat, centre, range)) {
        // A record can outlive its controller, so the reference is tried first and the fighter is
        // dropped when it no longer resolves.
        CharacterBaseCtrl* fighter = record ? record->BaseCtrl.TryGet() : nullptr;
        if (fighter && !fighter->HasDead) out.push_back(fighter);
    }
    return out;
}

engine::Vec3 PositionOf(const CharacterBaseCtrl& fighter) { return fighter.SelfTrans().Position(); }

bool OnScreen(const CharacterBaseCtrl& fighter) {
    engine::Vec2 screen;
    return CommonFunction::IsWorldPointInScreen(PositionOf(fighter), screen, 0.0f);
}

bool Invisible(const CharacterBaseCtrl& fighter) {
    return fighter.playerStateNum()[PlayerState::Invisible] > 0;
}

// Casts between the two fighters' own positions, so a wall lower than that line does not hide the
// target.
bool BehindWall(const CharacterBaseCtrl& atker, const CharacterBaseCtrl& target) {
    engine::RaycastHit hit;
    return engine::PhysicsWorld::Of(engine::World::Current())
        .Linecast(PositionOf(atker), PositionOf(target), hit, 1u << LayerManager::LAYER_WALL);
}

// Compares by address. A null list means that nobody is excluded.
bool Listed(const std::vector<CharacterBaseCtrl*>* list, const CharacterBaseCtrl* fighter) {
    if (!list) return false;
    for (const CharacterBaseCtrl* entry : *list) {
        if (entry == fighter) return true;
    }
    return false;
}

/// The candidate with the smallest score (strictly smaller replaces), or null.
template <class Eligible, class Score>
CharacterBaseCtrl* Best(const std::vector<CharacterBaseCtrl*>& candidates, Eligible eligible, Score score,
                        float start) {
    CharacterBaseCtrl* best = nullptr;
    // The start is also a bar: a score equal to it or above it is not accepted. Because only a
    // strictly smaller score replaces the best, fighters with equal scores resolve to the one
    // registered earlier.
    float bestScore = start;
    for (CharacterBaseCtrl* fighter : candidates) {
        if (!eligible(*fighter)) continue;
        const float s = score(*fighter);
        if (s < bestScore) {
            bestScore = s;
            best = fighter;
        }
    }
    return best;
}

/// On screen and within `range` of `pos` on the ground plane.
auto OnScreenWithin(engine::Vec3 pos, float range) {
    // The lambda holds copies of the position and the squared limit, because it is used after this
    // function has returned and its parameters are gone.
    const float limit = range * range;
    return [pos, limit](const CharacterBaseCtrl& f) {
        return OnScreen(f) && SkillTools::XZSqrMagnitude(pos, PositionOf(f)) <= limit;
    };
}

/// Whether a wall or air wall stands under the point.
bool Blocked(engine::Vec3 point) {
    // The sphere's centre starts 30 above the point and travels 30 straight down, ending at the
    // point itself. Its radius of 0.4 makes a wall slightly beside the point count as well.
    engine::RaycastHit hit;
    return engine::PhysicsWorld::Of(engine::World::Current())
        .SphereCast({point.x, point.y + kBlinkProbeHeight, point.z}, kBlinkProbeRadius, {0.0f, -1.0f, 0.0f},
                    hit, kBlinkProbeHeight, kBlinkBlockMask);
}

}  // namespace

float SkillTools::XZSqrMagnitude(engine::Vec3 a, engine::Vec3 b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return dx * dx + dz * dz;
}

float SkillTools::XZMagnitude(engine::Vec3 a, engine::Vec3 b) { return std::sqrt(XZSqrMagnitude(a, b)); }

// The result is not normalised: its length is the ground distance between the two points.
engine::Vec3 SkillTools::XZDir(engine::Vec3 start, engine::Vec3 end) {
    return {end.x - start.x, 0.0f, end.z - start.z};
}

// A fighter without a positive maximum counts as 0, which avoids a division by zero and ranks it
// lowest in the health-share search.
float SkillTools::HealthShare(const CharacterBaseCtrl& fighter) {
    return fighter.MaxHealth > 0 ? static_cast<float>(fighter.health) / static_cast<float>(fighter.MaxHealth)
                                 : 0.0f;
}

float SkillTools::CompareZero(float result) {
    // The tolerance is the smallest positive float, so just zero and that one value on either side
    // become 0. A result such as 1e-30 comes back unchanged.
    const float epsilon = std::numeric_limits<float>::denorm_min();
    return result >= -epsilon && result <= epsilon ? 0.0f : result;
}

bool SkillTools::IsTargetByTargetEnum(SkillTargetEnum type, const std::string& ownerId, int sideId,
                                      const CharacterBaseCtrl* target) {
    // Side 0 together with an empty id is taken as no caster at all, and then even All is refused.
    if ((sideId == 0 && ownerId.empty()) || !target) return false;
    switch (type) {
        case SkillTargetEnum::Enemy:
            return target->SideID() != sideId;
        case SkillTargetEnum::Self:
            return target->OwnerID() == ownerId;
        case SkillTargetEnum::Teammate:
            // Team-mates exclude the caster by id; the next case is the same side with the caster
            // included.
            return target->OwnerID() != ownerId && target->SideID() == sideId;
        case SkillTargetEnum::SeldAndTeammate:
            return target->SideID() == sideId;
        case SkillTargetEnum::All:
            return true;
    }
    return false;
}

CharacterBaseCtrl* SkillTools::GetSkillTarget_MinDis(CharacterBaseCtrl& atker, SkillTargetEnum targetType,
                                                     bool ignoreRepeat, float minDis, bool checkCollider) {
    // The limit is exclusive here. If the caster is among the candidates, as it can be when its
    // own side is searched, its distance of 0 beats everyone else's.
    const engine::Vec3 at = PositionOf(atker);
    const float limit = minDis * minDis;
    return Best(
        Candidates(atker, targetType, ignoreRepeat, at, minDis),
        [&](const CharacterBaseCtrl& f) {
            // The wall cast comes last so that physics is queried just for fighters that passed
            // the cheaper tests.
            return !Invisible(f) && OnScreen(f) && XZSqrMagnitude(at, PositionOf(f)) < limit &&
                   !(checkCollider && BehindWall(atker, f));
        },
        [&](const CharacterBaseCtrl& f) { return XZSqrMagnitude(at, PositionOf(f)); },
        std::numeric_limits<float>::infinity());
}

CharacterBaseCtrl* SkillTools::GetSkillTarget_MaxDis(CharacterBaseCtrl& atker, SkillTargetEnum targetType,
                                                     bool ignoreRepeat, float maxDis, bool checkCollider) {
    const engine::Vec3 at = PositionOf(atker);
    // The limit is inclusive, unlike the nearest search. With maxDis 10 and fighters at 3, 10 and
    // 12, the last fails against 100, the others score -9 and -100, and the one at 10 is returned.
    const float limit = maxDis * maxDis;
    // The farthest is the smallest negated distance; starting at 0 leaves out distance 0.
    return Best(
        Candidates(atker, targetType, ignoreRepeat, at, maxDis),
        [&](const CharacterBaseCtrl& f) {
            return !Invisible(f) && OnScreen(f) && XZSqrMagnitude(at, PositionOf(f)) <= limit &&
                   !(checkCollider && BehindWall(atker, f));
        },
        [&](const CharacterBaseCtrl& f) { return -XZSqrMagnitude(at, PositionOf(f)); }, 0.0f);
}

CharacterBaseCtrl* SkillTools::GetSkillTarget_MinHp(CharacterBaseCtrl& atker, engine::Vec3 pos,
                                                    SkillTargetEnum targetType, bool ignoreRepeat,
                                                    float range) {
    // Invisible fighters are not left out here, nor in the other health searches and the random
    // one. Health is compared as float, so very large values that differ slightly may tie, and the
    // earlier registered fighter then stays.
    return Best(
        Candidates(atker, targetType, ignoreRepeat, pos, range), OnScreenWithin(pos, range),
        [](const CharacterBaseCtrl& f) { return static_cast<float>(f.health); },
        static_cast<float>(kMinHpStart));
}

CharacterBaseCtrl* SkillTools::GetSkillTarget_MaxHp(CharacterBaseCtrl& atker, engine::Vec3 pos,
                                                    SkillTargetEnum targetType, bool ignoreRepeat,
                                                    float range) {
    // Health is negated so that the smallest score is the highest health: 300 and 500 score -300
    // and -500, and 500 wins. Starting at 0 means that a fighter with no health left is not
    // chosen.
    return Best(
        Candidates(atker, targetType, ignoreRepeat, pos, range), OnScreenWithin(pos, range),
        [](const CharacterBaseCtrl& f) { return -static_cast<float>(f.health); }, 0.0f);
}

CharacterBaseCtrl* SkillTools::GetSkillTarget_MinHpPercent(CharacterBaseCtrl& atker, engine::Vec3 pos,
                                                           SkillTargetEnum targetType, bool ignoreRepeat,
                                                           float range, bool removeMaxHealth) {
    const float limit = range * range;
    // Starting at 1 with a strict comparison means that a fighter at full health is not returned,
    // whatever removeMaxHealth says. If everyone in range is full, the result is null.
    return Best(
        Candidates(atker, targetType, ignoreRepeat, pos, range),
        [&](const CharacterBaseCtrl& f) {
            return OnScreen(f) && !(removeMaxHealth && SkillTools::HealthShare(f) == 1.0f) &&
                   XZSqrMagnitude(pos, PositionOf(f)) <= limit;
        },
        SkillTools::HealthShare, 1.0f);
}

CharacterBaseCtrl* SkillTools::GetSkillTarget_Random(CharacterBaseCtrl& atker, engine::Vec3 pos,
                                                     SkillTargetEnum targetType, bool ignoreRepeat,
                                                     float range,
                                                     const std::vector<CharacterBaseCtrl*>* removePlayers) {
    const float limit = range * range;
    std::vector<CharacterBaseCtrl*> eligible;
    for (CharacterBaseCtrl* f : Candidates(atker, targetType, ignoreRepeat, pos, range)) {
        if (Listed(removePlayers, f)) continue;
        if (OnScreen(*f) && XZSqrMagnitude(pos, PositionOf(*f)) <= limit) eligible.push_back(f);
    }
    // This must come before the draw, since an empty list has no valid index. The draw relies on
    // Range leaving out its upper bound: three eligible fighters need an index of 0, 1 or 2.
    if (eligible.empty()) return nullptr;
    return eligible[static_cast<size_t>(RandomTool::Range(0, static_cast<int>(eligible.size())))];
}

CharacterBaseCtrl* SkillTools::GetSkillTarget_RemoveSomedies(
    engine::Vec3 atkPos, const CharacterBaseCtrl& atker, SkillTargetEnum targetType,
    const std::vector<CharacterBaseCtrl*>& removePlayers, float dis) {
    // Measures from atkPos, which may differ from the caster's position; the caster supplies the
    // side and id. Targets that the current attack has already taken stay eligible, so callers
    // exclude fighters through removePlayers. The limit is exclusive and walls are not tested.
    const float limit = dis * dis;
    return Best(
        Candidates(atker, targetType, true, atkPos, dis),
        [&](const CharacterBaseCtrl& f) {
            return !Listed(&removePlayers, &f) && !Invisible(f) && OnScreen(f) &&
                   XZSqrMagnitude(atkPos, PositionOf(f)) < limit;
        },
        [&](const CharacterBaseCtrl& f) { return XZSqrMagnitude(atkPos, PositionOf(f)); },
        std::numeric_limits<float>::infinity());
}

std::vector<CharacterBaseCtrl*> SkillTools::GetSkillTargets(CharacterBaseCtrl& atker, engine::Vec3 pos,
                                                            SkillTargetEnum targetType, float range,
                                                            bool checkScreen) {
    const float limit = range * range;
    std::vector<CharacterBaseCtrl*> out;
    // Keeps registration order, not order of distance. Invisible fighters and those already hit by
    // the current attack are included.
    for (CharacterBaseCtrl* f : Candidates(atker, targetType, true, pos, range)) {
        if (checkScreen && !OnScreen(*f)) continue;
        if (XZSqrMagnitude(pos, PositionOf(*f)) <= limit) out.push_back(f);
    }
    return out;
}

CharacterBaseCtrl* SkillTools::GetTargetBySeachType(CharacterBaseCtrl& atker, SearchEnemyType type,
                                                    SkillTargetEnum skillTargetEnum, bool /*isRobot*/,
                                                    float dis, bool checkCollider, bool ignoreRepeat) {
    const engine::Vec3 at = PositionOf(atker);
    switch (type) {
        case SearchEnemyType::MinDis:
            // The nearest rule searches within the fixed limit of 200 and does not use dis; the
            // other rules do.
            return GetSkillTarget_MinDis(atker, skillTargetEnum, ignoreRepeat, kRuleNearestLimit,
                                         checkCollider);
        case SearchEnemyType::MaxDis:
            return GetSkillTarget_MaxDis(atker, skillTargetEnum, ignoreRepeat, dis, checkCollider);
        case SearchEnemyType::MinHp:
            return GetSkillTarget_MinHp(atker, at, skillTargetEnum, ignoreRepeat, dis);
        case SearchEnemyType::MaxHp:
            return GetSkillTarget_MaxHp(atker, at, skillTargetEnum, ignoreRepeat, dis);
        case SearchEnemyType::Random:
            return GetSkillTarget_Random(atker, at, skillTargetEnum, ignoreRepeat, dis, nullptr);
        case SearchEnemyType::MinHpPercent:
            // The last argument is removeMaxHealth in this search, so no wall is tested for this
            // type.
            return GetSkillTarget_MinHpPercent(atker, at, skillTargetEnum, ignoreRepeat, dis, checkCollider);
    }
    // Reached by a type value that has no case above.
    return nullptr;
}

bool SkillTools::IsOverWall(engine::Vec3 point) { return Blocked(point); }

engine::Vec3 SkillTools::GetFlashPoint(engine::Vec3 startPos, engine::Vec3 endPos) {
    // A free end point is returned as it is, including its own height.
    if (!Blocked(endPos)) return endPos;
    const engine::Vec3 delta{endPos.x - startPos.x, endPos.y - startPos.y, endPos.z - startPos.z};
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    const engine::Vec3 d = length > 0 ? engine::Vec3{delta.x / length, delta.y / length, delta.z / length}
                                      : engine::Vec3{0.0f, 0.0f, 0.0f};
    // The direction is normalised in three dimensions and then loses its height, so the ground
    // step is 0.4 on level ground and shorter on a slope. From (0,0,0) to (3,0,4) the direction is
    // (0.6,0,0.8) and the step (0.24,0,0.32).
    const engine::Vec3 stepBack{d.x * kBlinkStepBack, 0.0f, d.z * kBlinkStepBack};
    const float stepLength = XZMagnitude({0.0f, 0.0f, 0.0f}, stepBack);
    const float way = XZMagnitude(startPos, endPos);
    // The walk stops at the start: a blink that finds no free point stays where it began.
    float walked = 0.0f;
    engine::Vec3 end = endPos;
    // A start and end on the same vertical line give a step of 0; without this condition the loop
    // would never advance.
    while (stepLength > 0.0f) {
        walked += stepLength;
        // Tested before moving, so the point cannot pass the start. Over a way of 5 with steps of
        // 0.4, twelve points are probed, up to 4.8 back, and the thirteenth step ends the walk.
        if (walked >= way) break;
        end.x -= stepBack.x;
        end.z -= stepBack.z;
        // Probing uses the end's height, while the point found is returned at the start's height.
        if (!Blocked(end)) return {end.x, startPos.y, end.z};
    }
    return startPos;
}

engine::Vec3 SkillTools::GetFxPos(const engine::GameObject& fx, engine::Vec3 worldPos, bool isAtGround) {
    float top = 0.0f;
    bool hasCollider = true;
    // The first collider found decides, in the order box, sphere, capsule. The top is measured in
    // the object's local space, from the collider's centre plus half its height or its radius.
    if (const auto* box = fx.GetComponent<engine::BoxCollider>()) {
        top = box->Center().y + box->Size().y / 2.0f;
    } else if (const auto* sphere = fx.GetComponent<engine::SphereCollider>()) {
        top = sphere->Center().y + sphere->Radius();
    } else if (const auto* capsule = fx.GetComponent<engine::CapsuleCollider>()) {
        top = capsule->Center().y + capsule->Height() / 2.0f;
    } else {
        hasCollider = false;
    }
    // Without a collider the caller's height is used, raised to at least 0.6.
    if (!hasCollider) return {worldPos.x, std::max(kFxMinHeight, worldPos.y), worldPos.z};
    // With a collider the height comes from the collider alone and worldPos gives just x and z.
    // Only the object's own scale is applied, not a parent's. A box centred at 1 with height 2 and
    // scale 1.5 has its top at 3, giving 2.6 at ground or 2.8 otherwise.
    const float h = top * fx.Transform().LocalScale().y + (isAtGround ? kFxGroundDrop : kFxBodyDrop);
    return {worldPos.x, std::max(kFxMinHeight, h), worldPos.z};
}

engine::GameObject* SkillTools::CreateFx(const std::string& /*fxName*/, engine::Transform* /*trans*/,
                                         engine::Vec3 /*pos*/, bool /*isFollow*/) {
    return engine::GameObject::Create("Obj").Get();
}

}  // namespace game
