#pragma once
/// Records and small components of the networked arena: match result rows, team score labels,
/// team revive points, grid cells, reflected hits and the join code view. The offline fight
/// never plays an arena match, so nothing builds them.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Label;
class Transform;
class UiImage;
}  // namespace engine

namespace game {

class BaseMono;
class PlayerPrivateData;

/// One row of a match result. The podium places lift the first three above every other row
/// whatever their scores.
class BattleResultInfo {
public:
    static constexpr int kFirstPlaceBonus = 3000000;
    static constexpr int kSecondPlaceBonus = 2000000;
    static constexpr int kThirdPlaceBonus = 1000000;

    BattleResultInfo() = default;
    /// The row of the fighter `ppData` at place `rank` (1 the winner).
    BattleResultInfo(int rank, std::shared_ptr<PlayerPrivateData> ppData);

    std::string userId;
    std::string roleName;
    int heroId = 0;
    std::string heroIcon;
    int skill1Id = 0;
    int skill2Id = 0;
    int skill3Id = 0;
    std::string runeSkill1;
    std::string runeSkill2;
    std::string runeSkill3;
    int skillTfId = 0;
    int battleRank = 0;
    int battleScore = 0;
    int battleKillNum = 0;
    int battleBeKillNum = 0;
    int battleAssistNum = 0;
    int battleAchieve = 0;
    std::string battleAchieveIcon;
    std::shared_ptr<PlayerPrivateData> _ppData;
    /// Score + kills + assists − deaths, plus the podium bonus.
    int sortNum = 0;

    /// The podium bonus of place `rank`: 3,000,000 for the first, down to 0 from the fourth.
    static int PlaceBonus(int rank);
};

/// A team's score label.
struct WndTeamRank {
    int TeamID = 0;
    engine::Ref<engine::Label> Score;
};

/// Where the fighters of a team come back after a death.
struct RebornPosition {
    int teamId = 0;
    engine::Ref<engine::Transform> transformPos;
};

/// One cell of an arena grid.
struct MyGridBase {
    int baseId = 0;
    engine::Ref<BaseMono> baseMono;
    engine::Ref<engine::GameObject> baseGridItem;
};

/// A reflected hit: the object that bounced and whose it was.
struct ReflectData {
    int64_t instanceId = 0;
    std::string fromPlayerID;
};

/// The room's join code shown as an image; the offline room has no code to show.
class QRCode final : public engine::Component {};

}  // namespace game
