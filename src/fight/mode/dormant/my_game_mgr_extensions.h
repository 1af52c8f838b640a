#pragma once
/// The arena scene's extensions: the normal arena's revive points and rank panel, the lava
/// arena's clocks and counters, the team arena's revive points and tower counts, and the lava
/// tutorial's hand guide. Each hangs on an arena scene, which no run loads.
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "fight/fighter/dormant/arena_records.h"
#include "foundation/core/upward_link.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Transform;
}  // namespace engine

namespace game {

class BaseMono;
class KRPD_JoyStick;

/// The lobby's hand-guide window, as the lobby layer provides it.
class ArenaHandGuide {
public:
    virtual ~ArenaHandGuide() = default;
    /// Sets the integer animator parameter "step" of the hand-guide window's view.
    virtual void SetStep(int step) = 0;
};

/// The running world's connection to the hand-guide window; while nothing is connected a
/// step goes nowhere.
class ArenaLinks : public engine::Service {
public:
    static ArenaLinks& Current() { return engine::World::Current().Get<ArenaLinks>(); }

    UpwardLink<ArenaHandGuide> handGuide;
};

class MyGameMgr_Extensions_Normal : public engine::Component {
public:
    static constexpr int kRankShowCount = 10;
    static constexpr int kOpenRows = 12;
    static constexpr int kClosedRows = 5;
    static constexpr engine::Vec2 kOpenSize{360, 565};
    static constexpr engine::Vec2 kClosedSize{360, 300};

    /// The scene's normal (or lava-guide) extension, or null.
    static MyGameMgr_Extensions_Normal* instance();

    std::vector<engine::Ref<engine::Transform>> rebornPosTransList;
    /// The rank rows, from the top.
    std::vector<engine::Ref<engine::GameObject>> rankItemList;
    std::vector<WndTeamRank> TeamRankList;
    engine::Ref<engine::GameObject> rankItemSelf;
    bool rankPanelIsOpen = false;
    engine::Ref<engine::Button> rankPanelSwitchBtn;
    engine::Ref<engine::GameObject> rankPanelSwitchObj_UP, rankPanelSwitchObj_DOWN;
    engine::Ref<KRPD_JoyStick> Joystick;
    engine::Ref<BaseMono> WndReborn;

    /// Shows the rank panel open (12 rows) or closed (5 rows).
    void SetRankPanel(bool open);
    /// The switch's tap.
    void OnClickRankPanelSwitch() { SetRankPanel(!rankPanelIsOpen); }

protected:
    void Awake() override;
    void Start() override;
};

class MyGameMgr_Extensions_LavaGuide : public MyGameMgr_Extensions_Normal {
public:
    /// The hand guide plays its animation of `step`.
    void SetStep(int step);
};

class MyGameMgr_Extensions_Lava : public engine::Component {
public:
    static MyGameMgr_Extensions_Lava* instance();

    engine::Ref<engine::Label> newModeTimeText, AliveCount, WarlockTimeText;

protected:
    void Awake() override;
};

class MyGameMgr_Extensions_Team : public engine::Component {
public:
    static MyGameMgr_Extensions_Team* instance();

    std::vector<RebornPosition> teamRebornPositionList;
    std::vector<engine::Ref<engine::Label>> towerCountTextList;

protected:
    void Awake() override;
};

/// The arena manager's reach into the scene's extensions.
struct MyGameMgr_Extensions {
    static std::vector<engine::Ref<engine::Transform>> GetRebornPositionList();
    static std::vector<engine::Ref<engine::GameObject>> GetrankItemList();
    static engine::Ref<engine::GameObject> GetRankItemSelf();
    static std::vector<RebornPosition> GetTeamRebornPositionList();
    /// An empty list without a team extension.
    static std::vector<engine::Ref<engine::Label>> GetTowerCountTextList();
    static engine::Ref<engine::Label> GetNewModeTimeText();
    static engine::Ref<engine::Label> GetAliveCountText();
    static engine::Ref<engine::Label> GetWarlockTimeText();
    static engine::Ref<engine::GameObject> GetGuideEndObj() { return nullptr; }
    static engine::Ref<engine::Label> GetGuideText() { return nullptr; }
};

}  // namespace game
