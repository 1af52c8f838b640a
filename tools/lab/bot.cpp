#include "bot.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <numbers>

#include "config/passive/ref_passive_list.h"
#include "engine/platform/camera.h"
#include "engine/platform/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/door.h"
#include "fight/mode/events/adventure_model.h"
#include "fight/mode/events/lottery_model.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/guide_missions.h"
#include "fight/mode/room_data_manager.h"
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

BotAction Stand(const char* reason) { return {BotAction::Kind::Stand, {}, {}, reason}; }
BotAction WalkAlong(engine::Vec2 axis, const char* reason) {
    return {BotAction::Kind::Walk, axis, {}, reason};
}

}  // namespace

BotAction Bot::Decide(const BotView& view) {
    ++sinceTap_;
    if (dodgeSide_ == 0) dodgeSide_ = random_.Value() < 0.5f ? -1.0f : 1.0f;
    if (!view.buttons.empty() && sinceTap_ > kTapPause) {
        sinceTap_ = 0;
        return {BotAction::Kind::Tap, {}, view.buttons.front(), "tap"};
    }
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
        if (axis.x != 0 || axis.y != 0) return WalkAlong(axis, "dodge");
    }

    if (const engine::Vec2* monster = Nearest(view.monsters, hero)) {
        const float distance = engine::Distance(*monster, hero);
        // A monster that came inside the ring is walked away from until it stands at the
        // blades' reach again: one that follows as fast as the hero walks would otherwise stay
        // pressed against the hero, under the blades, at the edge of the inner reach.
        if (distance < kTooNear) backingOff_ = true;
        if (distance >= kStrikeReach) backingOff_ = false;
        if (distance > kStrikeReach) return Head(hero, ToAxis(*monster - hero, view.cameraYaw), "approach");
        if (backingOff_) {
            const engine::Vec2 off = distance > 1e-3f ? hero - *monster : engine::Vec2{dodgeSide_, 0};
            const engine::Vec2 axis = ToAxis(off, view.cameraYaw);
            if (axis.x != 0 || axis.y != 0) return Head(hero, axis, "back");
        }
        stuckSteps_ = detourSteps_ = detourTurn_ = 0;
        return Stand("strike");
    }
    if (view.marker) {
        const engine::Vec2 offset = *view.marker - hero;
        if (offset.Magnitude() <= kMarkerReach) return Stand("marker");
        const engine::Vec2 axis = ToAxis(offset, view.cameraYaw);
        if (axis.x != 0 || axis.y != 0) return Head(hero, axis, "marker");
    }
    if (const engine::Vec2* pickup = Nearest(view.pickups, hero)) {
        const engine::Vec2 axis = ToAxis(*pickup - hero, view.cameraYaw);
        if (axis.x != 0 || axis.y != 0) return Head(hero, axis, "pickup");
    }
    if (view.openDoor) {
        const engine::Vec2 axis = ToAxis(*view.openDoor - hero, view.cameraYaw);
        if (axis.x != 0 || axis.y != 0) return Head(hero, axis, "door");
    }
    stuckSteps_ = detourSteps_ = detourTurn_ = 0;
    return Stand("wait");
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

    // Warnings and shots by what they are called; buttons by name, where a press reaches them.
    std::vector<FoundButton> found;
    VisitActive(world, [&](engine::GameObject& object) {
        const std::string& name = object.Name();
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
