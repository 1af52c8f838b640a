#include "fight/mode/missions/adventure_mission.h"

#include "config/event/ref_game_event_list.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/messages/fight_msg.h"
#include "fight/mode/door.h"
#include "fight/mode/mission_manager.h"
#include "foundation/pool/game_pool.h"

namespace game {

void SubMission_Adventure::Fields(engine::FieldVisitor& v) {
    SubMission::Fields(v);
    v("eventId", eventId);
}

void SubMission_Adventure::Init(int chapter, int id) {
    eventId = id != 0 ? id : RefGameEventList::Instance().Random(chapter);
    CreateModel();
}

void SubMission_Adventure::CreateModel() {
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance())
        FightBus<FightMsg::JoystickStateChange>::Send(hero->Notify(), true);
    GamePool* pool = GamePool::instance();
    model = pool ? pool->GetGO("Adventure", true, PoolType::Model) : engine::Ref<engine::GameObject>();
    if (!model) return;
    const MissionManager* mission = Mission();
    if (mission && mission->Door) {
        model->Transform().SetPosition(mission->Door->Transform().Position());
        model->Transform().SetRotation(engine::Quat::Euler(0, mission->Door->Transform().EulerAngles().y, 0));
    }
    // The marker's own behaviour (reaching it opens the event window with `eventId` and ends
    // the running step) is initialised here once the event marker exists.
}

void SubMission_Adventure::SubMissionStart() {
    SubMission::SubMissionStart();
    // Without a marker nothing could ever end this stop, so the level goes on past it.
    if (!model) {
        engine::log::Warning("奇遇{}没有标记，跳过", eventId);
        SubMissionEnd();
    }
}

}  // namespace game
