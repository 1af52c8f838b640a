#include "fight/mode/missions/adventure_mission.h"

#include "config/event/ref_game_event_list.h"
#include "engine/scene/game_object.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/messages/fight_msg.h"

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
    // The event marker (the pooled model "Adventure" at the exit door, turned to the door's
    // yaw) is placed here once it exists; reaching it will open the event `eventId` and end
    // the running step.
}

void SubMission_Adventure::SubMissionStart() {
    SubMission::SubMissionStart();
    // Without a marker nothing could ever end this stop, so the level goes on past it.
    if (!model) SubMissionEnd();
}

}  // namespace game
