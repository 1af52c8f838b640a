#pragma once
/// The adventure stop: an event marker stands at the exit door from the level's start, and
/// reaching it opens the event and ends whichever step is running. The step itself neither
/// spawns nor ends.
#include "engine/core/ref.h"
#include "fight/mode/missions/sub_mission.h"

namespace engine {
class GameObject;
}

namespace game {

class SubMission_Adventure : public SubMission {
public:
    /// The pooled marker model.
    static constexpr const char* kModelName = "Adventure";

    void Fields(engine::FieldVisitor& v) override;
    /// Event `id`, or a random event of the chapter for 0; the marker is made at once.
    void Init(int chapter, int id);
    void SubMissionStart() override;

    int eventId = 0;
    /// The marker object, while it stands.
    engine::Ref<engine::GameObject> model;

protected:
    void CreateModel();
};

}  // namespace game
