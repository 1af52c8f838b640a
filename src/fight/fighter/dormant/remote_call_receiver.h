#pragma once
/// A fighter's receiver of remote calls from the networked arena. Nothing hands it a bus (the
/// offline fight calls every fighter directly), so each call stays silent in the shipped game.
///
/// Given a bus, each call re-broadcasts on it as the matching fight message:
///
///     receiver.Init(ctrl.Notify());
///     receiver.RPC_StopSkill("20000013");  // FightMsg::StopSkill on the fighter's bus
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/skill_target.h"

namespace game {

namespace Drelm::Net {
/// Marks a method as callable from another client of the room. A tag without behaviour: the
/// offline room calls every method directly.
struct RemoteCallable {};
}  // namespace Drelm::Net

// The messages that only remote calls send; nothing in the offline fight listens to them.
template <>
struct FightBusOf<FightMsg::SyncTestSkill> {
    using type = BusMessage<FightMsg::SyncTestSkill, const std::vector<std::string>& /*skill ids*/>;
};
template <>
struct FightBusOf<FightMsg::TestChangeWpon> {
    using type = BusMessage<FightMsg::TestChangeWpon, const std::vector<std::string>& /*weapon ids*/>;
};
template <>
struct FightBusOf<FightMsg::CreateSpeedDownArea> {
    using type = BusMessage<FightMsg::CreateSpeedDownArea, const std::string& /*name*/, engine::Vec3>;
};
template <>
struct FightBusOf<FightMsg::AddScoreToPlayer> {
    using type = BusMessage<FightMsg::AddScoreToPlayer, const std::vector<int>& /*scores*/>;
};

class RemoteCallReceiver : public engine::Component {
public:
    static constexpr std::string_view RpcUseSkill = "RPC_UseSkill";
    static constexpr std::string_view RpcUseChargeSkill = "RPC_UseChargeSkill";
    static constexpr std::string_view RpcUseSkillNoConditgion = "RPC_UseSkillNoConditgion";
    static constexpr std::string_view RpcUsePassiveSkill = "RPC_UsePassiveSkill";
    static constexpr std::string_view RpcStopSkill = "RPC_StopSkill";
    static constexpr std::string_view RpcSyncTestSkill = "RPC_SyncTestSkill";
    static constexpr std::string_view RpcChangeWpon = "RPC_ChangeWpon";
    static constexpr std::string_view RpcCreateSpeedDownArea = "RPC_CreateSpeedDownArea";
    static constexpr std::string_view RpcAddScoreToPlayer = "RPC_AddScoreToPlayer";

    /// Stores the fighter's bus; until then every call does nothing.
    void Init(FightNotify& notify) { _notify = &notify; }

    void RPC_UseSkill(const std::string& skillId, engine::Vec3 pos, engine::Vec3 euler,
                      const std::string& targetId, SkillTargetEnum targetType, int skillStep,
                      float pressTime);
    void RPC_UseChargeSkill(engine::Vec3 pos, engine::Vec3 euler, const std::string& targetId,
                            SkillTargetEnum targetType, float pressTime);
    void RPC_UseSkillNoConditgion(const std::string& skillId, engine::Vec3 pos, engine::Vec3 euler,
                                  const std::string& targetId, SkillTargetEnum targetType, int skillStep);
    void RPC_UsePassiveSkill(const std::string& skillId, engine::Vec3 pos, const std::string& targetId);
    void RPC_StopSkill(const std::string& skillId);
    void RPC_SyncTestSkill(const std::vector<std::string>& skillIds);
    void RPC_ChangeWpon(const std::vector<std::string>& wponIds);
    void RPC_CreateSpeedDownArea(const std::string& name, engine::Vec3 pos);
    void RPC_AddScoreToPlayer(const std::vector<int>& scores);

private:
    FightNotify* _notify = nullptr;
};

}  // namespace game
