/*
 * Picks an adventure event and stands its marker at the exit door during setup, before the step
 * itself runs. `Init` settles the event id first because `CreateModel` hands it to the marker.
 * `CreateModel` fills `model` as its last act, so a null `model` tells `SubMissionStart` that the
 * marker could not be made.
 */
#include "fight/mode/missions/adventure_mission.h"

#include "config/event/ref_game_event_list.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/messages/fight_msg.h"
#include "fight/mode/door.h"
#include "fight/mode/events/adventure_model.h"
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
    // Sent ahead of the door and pool checks, so the message goes out even when no marker gets
    // made.
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance())
        FightBus<FightMsg::JoystickStateChange>::Send(hero->Notify(), true);
    const MissionManager* manager = GameObject().GetComponentInParent<MissionManager>();
    const game::Door* door = manager ? manager->Door.TryGet() : nullptr;
    GamePool* pool = GamePool::instance();
    // A level may have no door; its adventure then stands nowhere and the level goes past it.
    if (!door || !pool) {
        engine::log::Warning("{}: no exit door to put the adventure marker at", Transform().Path());
        return;
    }
    engine::Ref<engine::GameObject> marker = pool->GetGO(kModelName, true, PoolType::Model);
    AdventureModel* adventure = marker ? marker->GetComponent<AdventureModel>() : nullptr;
    if (!adventure) {
        engine::log::Error("{}: the model \"{}\" has no adventure marker", Transform().Path(), kModelName);
        return;
    }
    // The marker takes the door's position but just its yaw, so it stays upright if the door is
    // tilted.
    marker->Transform().SetPosition(door->Transform().Position());
    marker->Transform().SetEulerAngles({0.0f, door->Transform().EulerAngles().y, 0.0f});
    adventure->Init(eventId);
    // Set after the checks have passed; the early returns leave it null.
    model = marker;
}

void SubMission_Adventure::SubMissionStart() {
    SubMission::SubMissionStart();
    // Without a marker nothing could ever end this stop, so the level goes on past it.
    if (!model) SubMissionEnd();
}

}  // namespace game
