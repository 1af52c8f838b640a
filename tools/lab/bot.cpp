#include "bot.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <numbers>

#include "config/passive/ref_passive_list.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/camera.h"
#include "engine/platform/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/fight_tools.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/mode/door.h"
#include "fight/mode/events/adventure_model.h"
#include "fight/mode/events/lottery_model.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/guide_missions.h"
#include "fight/skill/collider/skill_collider.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "ui/fight/choice/ui_passive_item.h"
#include "ui_probe.h"

namespace lab {
namespace {

// The pointer that the bot presses with.
constexpr int kBotPointer = 0;
// A component this far off the walk's line still counts (sin 22.5 degrees): eight ways.
constexpr float kAxisShare = 0.3827f;
// A warning's reach when its object is drawn at scale 1.
constexpr float kWarningReach = 1.5f;
// A volume this high above the hero's feet (floor units) passes over its head.
constexpr float kHeroHeight = 2.0f;
// A walk round a volume's edge that comes this much nearer its goal gets somewhere.
constexpr float kSkirtProgress = 0.05f;
constexpr float kFar = 1e9f;
// The most (degrees) that a dodge turns aside of a volume, still away from the strike; and
// that a walk turns to go round one: past square by an eighth of a turn, so that the stick's
// eight ways can follow an edge that curves round the goal.
constexpr float kDodgeTurn = 70;
constexpr float kSkirtTurn = 136;
// Names that mark a warning on the floor or a shot in flight.
constexpr std::string_view kDangerMarks[] = {"Warning", "warning", "Bullet", "bullet"};

engine::Vec2 Floor(engine::Vec3 at) { return {at.x, at.z}; }

const engine::Vec2* Nearest(const std::vector<engine::Vec2>& points, engine::Vec2 from) {
    const engine::Vec2* best = nullptr;
    for (const engine::Vec2& point : points)
        if (!best || engine::Distance(point, from) < engine::Distance(*best, from)) best = &point;
    return best;
}

bool IsDanger(std::string_view name) {
    for (std::string_view mark : kDangerMarks)
        if (name.find(mark) != std::string_view::npos) return true;
    return false;
}

// The turns aside of one holdup, in eighths of a turn and in order: half aside one way and the
// other, then square each way, then further back each way, then straight back, for a pocket
// between obstacles that the half turns do not leave.
constexpr int kDetourTurns[] = {1, -1, 2, -2, 3, -3, 4};

engine::Vec2 Turned(engine::Vec2 axis, int eighths) {
    const float angle = std::atan2(axis.y, axis.x) + float(eighths) * std::numbers::pi_v<float> / 4;
    auto unit = [](float c) { return std::abs(c) < kAxisShare ? 0.0f : c > 0 ? 1.0f : -1.0f; };
    return {unit(std::cos(angle)), unit(std::sin(angle))};
}

// The point of a volume's middle line nearest to `point`.
engine::Vec2 NearestOnLine(const BotVolume& volume, engine::Vec2 point) {
    const float span = volume.along.SqrMagnitude();
    if (span < 1e-8f) return volume.centre;
    const float t = std::clamp(engine::Dot(point - volume.centre, volume.along) / span, -1.0f, 1.0f);
    return volume.centre + volume.along * t;
}

// How far `point` lies outside a volume's edge; below zero inside it.
float Clearance(const BotVolume& volume, engine::Vec2 point) {
    return engine::Distance(point, NearestOnLine(volume, point)) - volume.radius;
}

// The way on the floor that the stick's `axis` walks the hero under a camera at `cameraYaw`.
engine::Vec2 FloorWay(engine::Vec2 axis, float cameraYaw) {
    const engine::Vec3 way = engine::Quat::Euler(0, cameraYaw, 0) * engine::Vec3{axis.x, 0, axis.y};
    return engine::Vec2{way.x, way.z}.Normalized();
}

// Whether a walk from `hero` along `way` comes nearer a volume than the margin: a walk that
// already stands in the margin may go along the edge or away, not further in.
bool LeadsIn(const std::vector<BotVolume>& volumes, engine::Vec2 hero, engine::Vec2 way) {
    const engine::Vec2 ahead = hero + way * Bot::kVolumeLookAhead;
    for (const BotVolume& volume : volumes) {
        const float there = Clearance(volume, ahead);
        if (there < Bot::kVolumeMargin && there < Clearance(volume, hero) - 1e-4f) return true;
    }
    return false;
}

BotAction Stand(const char* reason) { return {BotAction::Kind::Stand, {}, {}, reason}; }
BotAction WalkAlong(engine::Vec2 axis, const char* reason) {
    return {BotAction::Kind::Walk, axis, {}, reason};
}

// The floor under a collider's volume: a box by its two longest sides on the floor (the line
// along the longer, the shorter's half as its reach), a sphere or an upright capsule as a disc,
// a lying capsule as its line; anything else by its bounding box.
BotVolume FloorShape(const engine::Collider& collider) {
    const engine::Transform& at = collider.Transform();
    const engine::Vec3 scale = at.LossyScale();
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
        const engine::Vec3 size = box->Size();
        engine::Vec2 sides[] = {Floor(at.TransformVector({size.x / 2, 0, 0})),
                                Floor(at.TransformVector({0, size.y / 2, 0})),
                                Floor(at.TransformVector({0, 0, size.z / 2}))};
        std::sort(std::begin(sides), std::end(sides),
                  [](engine::Vec2 a, engine::Vec2 b) { return a.SqrMagnitude() > b.SqrMagnitude(); });
        const float reach = sides[1].Magnitude();
        const float length = sides[0].Magnitude();
        const engine::Vec2 along = length > reach ? sides[0] * ((length - reach) / length) : engine::Vec2{};
        return {Floor(at.TransformPoint(box->Center())), along, reach};
    }
    const float widest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider))
        return {Floor(at.TransformPoint(sphere->Center())), {}, sphere->Radius() * widest};
    if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider)) {
        const int axis = int(capsule->Direction());
        const float scales[] = {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
        float radiusScale = 0;
        for (int i = 0; i < 3; ++i)
            if (i != axis) radiusScale = std::max(radiusScale, scales[i]);
        const float radius = capsule->Radius() * radiusScale;
        engine::Vec3 unit;
        (axis == 0 ? unit.x : axis == 1 ? unit.y : unit.z) = 1;
        const engine::Vec2 line = Floor(at.TransformVector(unit * (capsule->Height() / 2)));
        const float length = line.Magnitude();
        const engine::Vec2 along = length > radius ? line * ((length - radius) / length) : engine::Vec2{};
        return {Floor(at.TransformPoint(capsule->Center())), along, radius};
    }
    const engine::Bounds bounds = collider.GetBounds();
    return {Floor(bounds.center), {}, std::max(bounds.extents.x, bounds.extents.z)};
}

// The volume of an enemy's skill on `object` that would hurt `hero` if it stood in it now: a
// live hit volume on the floor whose sub-skill strikes the hero's side and layer, still deals
// blows, is not a shot in flight (those are dodged by their warnings and names) and may strike
// the hero again by now.
std::optional<BotVolume> HurtingVolume(engine::GameObject& object, game::CharacterBaseCtrl& hero, float now) {
    const auto* skillCollider = object.GetComponent<game::SkillCollider>();
    if (!skillCollider || !skillCollider->IsActiveAndEnabled()) return std::nullopt;
    const engine::Collider* collider = nullptr;
    std::vector<engine::Collider*> colliders;
    object.GetComponents(colliders);
    for (const engine::Collider* candidate : colliders)
        if (candidate->IsTrigger() && candidate->IsActiveAndEnabled()) {
            collider = candidate;
            break;
        }
    if (!collider) return std::nullopt;
    const game::SkillCollider::ColliderInfo& info = skillCollider->colliderInfo();
    if (!game::SkillCollider::Counts(info.Type, game::OnTriggerType::Enter) &&
        !game::SkillCollider::Counts(info.Type, game::OnTriggerType::Stay))
        return std::nullopt;
    if (!game::FightTools::ContainsLayer(hero.GameObject().Layer(), info.HitLayers)) return std::nullopt;
    const std::shared_ptr<game::SubSkillBase> skill = skillCollider->BoundSubSkill();
    if (!skill) return std::nullopt;
    const game::SkillTargetEnum sides =
        skill->SkillTarget() ? skill->SkillTarget()->TargetType : game::SkillTargetEnum::Enemy;
    if (!game::SkillTools::IsTargetByTargetEnum(sides, skill->AtkerId(), skill->SkillSideId(), &hero))
        return std::nullopt;
    bool strikes = false;
    for (const game::TriggerPtr& trigger : skill->Triggers()) {
        if (trigger->IsFlight() && trigger->triggerState() == game::SkillTrigger::TriggerState::Running)
            return std::nullopt;
        if (!trigger->IsEnded() && dynamic_cast<const game::SkillTrigger::SkillTrigger_Hit*>(trigger.get()))
            strikes = true;
    }
    if (!strikes) return std::nullopt;
    const auto struck = skill->HitHistory()->find(hero.OwnerID());
    if (struck != skill->HitHistory()->end() && !(now > struck->second)) return std::nullopt;
    // On the floor: reaching down to the hero's feet and up to its height.
    const engine::Bounds bounds = collider->GetBounds();
    const float feet = hero.Transform().Position().y;
    if (bounds.Min().y > feet + kHeroHeight || bounds.Max().y < feet) return std::nullopt;
    return FloorShape(*collider);
}

}  // namespace

BotAction Bot::Decide(const BotView& now) {
    if (profile_.reactionSteps == 0 && profile_.dodges) return Restless(now, DecideOn(now));
    seen_.push_back(now);
    while (int(seen_.size()) > profile_.reactionSteps + 1) seen_.pop_front();
    // A player steers the hero by where it is now, but meets what the field does late.
    BotView view = seen_.front();
    view.hero = now.hero;
    view.buttons = now.buttons;
    if (!profile_.dodges) {
        view.dangers.clear();
        view.volumes.clear();
    }
    return Restless(view, DecideOn(view));
}

BotAction Bot::Restless(const BotView& view, BotAction action) {
    if (!view.hero) return action;
    ++fieldSteps_;
    const bool idle = profile_.walkShare > 0 && action.kind == BotAction::Kind::Stand &&
                      (action.reason == "strike" || action.reason == "wait");
    if (!idle) wanderSteps_ = 0;
    if (idle && wanderSteps_ == 0 &&
        double(walkedSteps_) < double(profile_.walkShare) * double(fieldSteps_)) {
        wanderSteps_ = kWanderSteps;
        wanderAxis_ = Turned({1, 0}, random_.Range(0, 8));
    }
    // A way of its own, as a player who keeps the stick moving does, monsters near or not.
    if (idle && wanderSteps_ > 0) {
        --wanderSteps_;
        action = Head(*view.hero, wanderAxis_, "wander");
    }
    if (action.kind == BotAction::Kind::Walk) ++walkedSteps_;
    return action;
}

BotAction Bot::DecideOn(const BotView& view) {
    ++sinceTap_;
    if (dodgeSide_ == 0) dodgeSide_ = random_.Value() < 0.5f ? -1.0f : 1.0f;
    if (!view.buttons.empty() && sinceTap_ > kTapPause) {
        sinceTap_ = 0;
        return {BotAction::Kind::Tap, {}, view.buttons.front(), "tap"};
    }
    if (daring_ > 0) --daring_;
    if (!view.hero) return Stand("wait");
    const engine::Vec2 hero = *view.hero;

    // Away from every danger the hero stands in or at the edge of, the nearest pushing most.
    engine::Vec2 away;
    for (const BotDanger& danger : view.dangers) {
        const engine::Vec2 offset = hero - danger.centre;
        const float distance = offset.Magnitude();
        const float room = danger.radius + kDangerMargin - distance;
        if (room <= 0) continue;
        // In the very middle any way out will do: the seeded side, along the screen's x.
        const engine::Vec2 out = distance > 1e-3f ? offset / distance : engine::Vec2{dodgeSide_, 0};
        away += out * room;
    }
    if (away.Magnitude() > 1e-4f) {
        const engine::Vec2 axis = ToAxis(away, view.cameraYaw);
        // Out of the strike's way, but not into a pool if a way half aside keeps out of it.
        const std::optional<engine::Vec2> skirted =
            daring_ > 0 ? std::nullopt : Skirt(view, away, kDodgeTurn);
        if (axis.x != 0 || axis.y != 0) return WalkAlong(skirted ? *skirted : axis, "dodge");
    }

    // Out of every volume that holds the hero and would hurt it, by the nearest way out.
    if (daring_ == 0) {
        engine::Vec2 out;
        for (const BotVolume& volume : view.volumes) {
            const float depth = -Clearance(volume, hero);
            if (depth <= 0) continue;
            const engine::Vec2 offset = hero - NearestOnLine(volume, hero);
            const float distance = offset.Magnitude();
            // On the middle line any side will do: the seeded one, square to the line.
            const engine::Vec2 side = volume.along.SqrMagnitude() > 1e-8f
                                          ? engine::Vec2{-volume.along.y, volume.along.x}.Normalized()
                                          : engine::Vec2{1, 0};
            out += (distance > 1e-3f ? offset / distance : side * dodgeSide_) * (depth + kVolumeMargin);
        }
        if (out.Magnitude() > 1e-4f) {
            const engine::Vec2 axis = ToAxis(out, view.cameraYaw);
            if (axis.x != 0 || axis.y != 0) return Head(hero, axis, "leave");
        }
    }

    if (const engine::Vec2* monster = Nearest(view.monsters, hero)) {
        const float distance = engine::Distance(*monster, hero);
        // A monster that came inside the ring is walked away from until it stands at the
        // blades' reach again: one that follows as fast as the hero walks would otherwise stay
        // pressed against the hero, under the blades, at the edge of the inner reach.
        if (distance < kTooNear) backingOff_ = true;
        if (distance >= kStrikeReach) backingOff_ = false;
        if (distance > kStrikeReach) {
            standSteps_ = roundSteps_ = 0;
            return HeadRound(view, *monster, "approach");
        }
        // A standoff: the hero and the monster in its reach have both stood where they are for
        // a while, as when the monster pins the hero in a corner beside it and the blades sweep
        // the open floor. Round the monster, square to the line between them, the seeded side
        // first and along a volume's edge rather than into it; a wall that holds the walk turns
        // it aside, so that it slides along the edge and out past the monster.
        if (roundSteps_ == 0) {
            if (standSteps_ == 0 || engine::Distance(hero, standSpot_) > kStuckDistance ||
                engine::Distance(*monster, standFoe_) > kStuckDistance) {
                standSpot_ = hero;
                standFoe_ = *monster;
                standSteps_ = 0;
            }
            if (++standSteps_ > kStandoffSteps) {
                standSteps_ = 0;
                roundSteps_ = kRoundSteps;
                backingOff_ = false;
            }
        }
        if (roundSteps_ > 0) {
            --roundSteps_;
            const engine::Vec2 off =
                distance > 1e-3f ? (hero - *monster) / distance : engine::Vec2{dodgeSide_, 0};
            const engine::Vec2 round = engine::Vec2{-off.y, off.x} * dodgeSide_;
            const std::optional<engine::Vec2> way =
                daring_ > 0 ? ToAxis(round, view.cameraYaw) : Skirt(view, round, kSkirtTurn);
            if (way && (way->x != 0 || way->y != 0)) return Head(hero, *way, "round");
            roundSteps_ = 0;
        }
        if (backingOff_) {
            const engine::Vec2 off = distance > 1e-3f ? hero - *monster : engine::Vec2{dodgeSide_, 0};
            const engine::Vec2 axis = ToAxis(off, view.cameraYaw);
            // Backing into a pool is worse than the monster at the ring's edge: then it stands.
            const std::optional<engine::Vec2> way = daring_ > 0 ? axis : Skirt(view, off, kSkirtTurn);
            if (way && (way->x != 0 || way->y != 0)) return Head(hero, *way, "back");
        }
        stuckSteps_ = detourSteps_ = detourTurn_ = heldByVolume_ = 0;
        return Stand("strike");
    }
    if (view.marker) {
        const engine::Vec2 offset = *view.marker - hero;
        if (offset.Magnitude() <= kMarkerReach) return Stand("marker");
        const engine::Vec2 axis = ToAxis(offset, view.cameraYaw);
        if (axis.x != 0 || axis.y != 0) return HeadRound(view, *view.marker, "marker");
    }
    if (const engine::Vec2* pickup = Nearest(view.pickups, hero)) {
        const engine::Vec2 axis = ToAxis(*pickup - hero, view.cameraYaw);
        if (axis.x != 0 || axis.y != 0) return HeadRound(view, *pickup, "pickup");
    }
    if (view.openDoor) {
        const engine::Vec2 axis = ToAxis(*view.openDoor - hero, view.cameraYaw);
        if (axis.x != 0 || axis.y != 0) return HeadRound(view, *view.openDoor, "door");
    }
    stuckSteps_ = detourSteps_ = detourTurn_ = heldByVolume_ = 0;
    return Stand("wait");
}

std::optional<engine::Vec2> Bot::Skirt(const BotView& view, engine::Vec2 way, float widest) {
    const engine::Vec2 hero = *view.hero;
    const engine::Vec2 axis = ToAxis(way, view.cameraYaw);
    auto keepsOut = [&](engine::Vec2 stick) {
        return !LeadsIn(view.volumes, hero, FloorWay(stick, view.cameraYaw));
    };
    if ((axis.x == 0 && axis.y == 0) || keepsOut(axis)) {
        skirtSide_ = 0;
        return axis;
    }
    if (skirtSide_ == 0) {
        // Round the side away from the nearest volume, so that the walk slides along its edge;
        // the same side until the straight way is free again, for a walk that changed sides at
        // every step would rock on the spot at the edge.
        const BotVolume* nearest = nullptr;
        for (const BotVolume& volume : view.volumes)
            if (!nearest || Clearance(volume, hero) < Clearance(*nearest, hero)) nearest = &volume;
        const engine::Vec2 to = NearestOnLine(*nearest, hero) - hero;
        const float cross = way.x * to.y - way.y * to.x;
        skirtSide_ = cross > 0 ? -1 : cross < 0 ? 1 : int(dodgeSide_);
    }
    // Of the stick's eight ways, the one turned least off the wanted way that keeps out, on the
    // side kept; then on the other side.
    const float heading = std::atan2(way.y, way.x);
    const float limit = widest * std::numbers::pi_v<float> / 180;
    std::optional<engine::Vec2> best[2];
    float bestTurn[2] = {kFar, kFar};
    for (int eighth = 0; eighth < 8; ++eighth) {
        const engine::Vec2 stick = Turned({1, 0}, eighth);
        const engine::Vec2 floor = FloorWay(stick, view.cameraYaw);
        const float turn =
            std::remainder(std::atan2(floor.y, floor.x) - heading, 2 * std::numbers::pi_v<float>);
        if (std::abs(turn) > limit || std::abs(turn) < 1e-4f || !keepsOut(stick)) continue;
        const int side = (turn > 0 ? 1 : -1) == skirtSide_ ? 0 : 1;
        if (std::abs(turn) < bestTurn[side]) {
            bestTurn[side] = std::abs(turn);
            best[side] = stick;
        }
    }
    if (!best[0] && best[1]) skirtSide_ = -skirtSide_;
    return best[0] ? best[0] : best[1];
}

BotAction Bot::HeadRound(const BotView& view, engine::Vec2 goal, const char* reason) {
    const engine::Vec2 hero = *view.hero;
    const engine::Vec2 axis = ToAxis(goal - hero, view.cameraYaw);
    if (daring_ == 0) {
        const std::optional<engine::Vec2> way = Skirt(view, goal - hero, kSkirtTurn);
        if (way && *way == axis) {
            heldByVolume_ = 0;
            skirtBest_ = kFar;
            return Head(hero, axis, reason);
        }
        // Round the edge, or held at it: a walk that gets no nearer for a while (a monster
        // standing in its own pool, a door behind a wide one) goes in, rather than wait for ever.
        const float distance = engine::Distance(hero, goal);
        if (distance < skirtBest_ - kSkirtProgress) {
            skirtBest_ = distance;
            heldByVolume_ = 0;
        }
        if (++heldByVolume_ < kVolumePatience) {
            if (way) return Head(hero, *way, reason);
            stuckSteps_ = 0;
            return Stand("hold");
        }
        heldByVolume_ = 0;
        skirtBest_ = kFar;
        daring_ = kVolumeDaring;
    }
    return Head(hero, axis, reason);
}

BotAction Bot::Head(engine::Vec2 hero, engine::Vec2 axis, const char* reason) {
    if (engine::Distance(hero, lastSpot_) > kStuckDistance) {
        lastSpot_ = hero;
        stuckSteps_ = 0;
    } else if (++stuckSteps_ >= kStuckSteps && detourSteps_ == 0) {
        // Half aside and still forward first, so that the walk slides round a corner and goes on
        // once past it, rather than running square along a row of obstacles into the next
        // corner; further round each time the same holdup holds. A walk that got free and came
        // back to the same holdup goes on from the turn it left off at, and each time round the
        // turns the detours are longer, so that it gets out of a pocket that the straight way
        // leads back into.
        if (detourTurn_ == 0 || engine::Distance(hero, holdup_) > kFreeDistance) {
            holdup_ = hero;
            detourTurn_ = 0;
        }
        stuckSteps_ = 0;
        detourSteps_ = kDetourSteps * (1 + detourTurn_ / int(std::size(kDetourTurns)));
        const int turn = kDetourTurns[detourTurn_ % std::size(kDetourTurns)];
        detourAxis_ = Turned(axis, turn * int(dodgeSide_));
        ++detourTurn_;
    }
    if (detourSteps_ > 0) {
        --detourSteps_;
        return WalkAlong(detourAxis_, "detour");
    }
    return WalkAlong(axis, reason);
}

engine::Vec2 Bot::ToAxis(engine::Vec2 floorDirection, float cameraYaw) const {
    // The stick's axis walks the hero along the camera's yaw: undo it.
    const engine::Vec3 local =
        engine::Quat::Euler(0, -cameraYaw, 0) * engine::Vec3{floorDirection.x, 0, floorDirection.y};
    const engine::Vec2 flat{local.x, local.z};
    const float length = flat.Magnitude();
    if (length < 1e-4f) return {};
    auto share = [&](float c) { return std::abs(c) >= kAxisShare * length ? (c > 0 ? 1.0f : -1.0f) : 0.0f; };
    return {share(flat.x), share(flat.y)};
}

BotView LookAtWorld(engine::World& world, const std::vector<std::string>& buttons) {
    BotView view;
    if (engine::Camera* camera = engine::Camera::Main()) view.cameraYaw = camera->Transform().EulerAngles().y;
    game::PlayerCtrl* hero = game::PlayerCtrl::LocalPlayerInstance();
    if (hero && !hero->HasDead && hero->GameObject().ActiveInHierarchy())
        view.hero = Floor(hero->Transform().Position());
    if (hero) {
        if (game::RoomDataManager* room = game::RoomDataManager::instance()) {
            for (const game::PlayerPrivateDataPtr& record : room->GetEnemiesByTeamID(hero->SideID())) {
                game::CharacterBaseCtrl* enemy = room->GetPlayerCtrl(record->PlayerID);
                if (enemy && !enemy->HasDead && enemy->GameObject().ActiveInHierarchy())
                    view.monsters.push_back(Floor(enemy->Transform().Position()));
            }
        }
    }
    if (game::GameModeManager* modes = game::GameModeManager::Instance()) {
        game::MissionManager* mission = modes->CurMission.TryGet();
        if (mission && mission->Door && mission->Door->Open())
            view.openDoor = Floor(mission->Door->Transform().Position());
        // The tutorial's ring, which its step shows on the floor while it waits.
        const auto* move =
            mission ? dynamic_cast<const game::SubMission_GuideMove*>(mission->CurSubMission()) : nullptr;
        if (move && move->State() == game::MissionState::Start) view.marker = Floor(move->DestinationPos());
    }

    // Warnings and shots by what they are called, volumes by what they would do; buttons by
    // name, where a press reaches them.
    std::vector<FoundButton> found;
    const float now = float(world.Time().time);
    VisitActive(world, [&](engine::GameObject& object) {
        const std::string& name = object.Name();
        if (view.hero) {
            if (std::optional<BotVolume> volume = HurtingVolume(object, *hero, now))
                view.volumes.push_back(*volume);
        }
        const auto* marker = object.GetComponent<game::AdventureModel>();
        const auto* lottery = object.GetComponent<game::LotteryModel>();
        if ((marker && marker->Armed()) || (lottery && lottery->Armed()))
            view.pickups.push_back(Floor(object.Transform().Position()));
        if (IsDanger(name) && !ScreenCentre(object)) {
            const engine::Vec3 scale = object.Transform().LossyScale();
            view.dangers.push_back({Floor(object.Transform().Position()),
                                    kWarningReach * std::max(std::abs(scale.x), std::abs(scale.z))});
            return;
        }
        for (size_t order = 0; order < buttons.size(); ++order) {
            if (name != buttons[order]) continue;
            const std::optional<engine::Vec2> centre = ScreenCentre(object);
            const engine::GameObject* hit = centre ? HitAt(world, *centre) : nullptr;
            if (!hit || (hit != &object && !hit->Transform().IsChildOf(object.Transform()))) continue;
            const auto* card = object.GetComponent<game::UIPassiveItem>();
            const int rarity = card && card->Dt() ? card->Dt()->Quality : 0;
            found.push_back({order, rarity, BotButton{object.Transform().Path(), *centre}});
        }
    });
    view.buttons = InPreference(std::move(found));
    return view;
}

std::vector<BotButton> InPreference(std::vector<FoundButton> found) {
    std::stable_sort(found.begin(), found.end(), [](const FoundButton& a, const FoundButton& b) {
        return a.order != b.order ? a.order < b.order : a.rarity > b.rarity;
    });
    std::vector<BotButton> buttons;
    buttons.reserve(found.size());
    for (FoundButton& entry : found) buttons.push_back(std::move(entry.button));
    return buttons;
}

void BotHands::Act(engine::World& world, const BotAction& action) {
    // A press lasts one step, as a finger's tap does.
    LiftFinger(world);
    const engine::Vec2 axis = action.kind == BotAction::Kind::Walk ? action.axis : engine::Vec2{};
    Hold(world, "d", axis.x > 0);
    Hold(world, "a", axis.x < 0);
    Hold(world, "w", axis.y > 0);
    Hold(world, "s", axis.y < 0);
    if (action.kind != BotAction::Kind::Tap) return;
    // Where the look found it, the hit test reaching it.
    const engine::Vec2 centre = action.button.centre;
    world.Get<engine::Input>().PushPointerDown(kBotPointer, centre);
    pressedAt_ = centre;
}

void BotHands::Release(engine::World& world) {
    Act(world, BotAction{});
    LiftFinger(world);
}

void BotHands::LiftFinger(engine::World& world) {
    if (!pressedAt_) return;
    world.Get<engine::Input>().PushPointerUp(kBotPointer, *pressedAt_);
    pressedAt_.reset();
}

void BotHands::Hold(engine::World& world, const char* key, bool down) {
    bool& held = key[0] == 'd' ? right_ : key[0] == 'a' ? left_ : key[0] == 'w' ? up_ : down_;
    if (held == down) return;
    held = down;
    engine::Input& input = world.Get<engine::Input>();
    if (down)
        input.PushKeyDown(key);
    else
        input.PushKeyUp(key);
}

}  // namespace lab
