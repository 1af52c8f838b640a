/*
 * Turns calls that arrive from elsewhere into messages on one fighter's bus, so that the fighter's
 * own listeners do the work. Casts first pack their position, angles and target into a
 * SkillTarget; the other calls pass their arguments on as they are. Until Init has stored a bus
 * every call is dropped silently. The bus is held by plain pointer, so it has to outlive the calls
 * made here.
 */
#include "fight/fighter/dormant/remote_call_receiver.h"

#include <memory>

namespace game {

namespace {

// A remote cast always aims relative to the caster's facing.
SkillTargetPtr CastTarget(engine::Vec3 pos, engine::Vec3 euler, const std::string& targetId,
                          SkillTargetEnum targetType) {
    // SkillTarget takes the angles before the position, the reverse of this function's own order;
    // both are Vec3, so a swap would compile.
    return std::make_shared<SkillTarget>(euler, pos, targetId, targetType, true);
}

}  // namespace

// The press time is part of the call's signature but is not passed on.
void RemoteCallReceiver::RPC_UseSkill(const std::string& skillId, engine::Vec3 pos, engine::Vec3 euler,
                                      const std::string& targetId, SkillTargetEnum targetType, int skillStep,
                                      float /*pressTime*/) {
    if (!_notify) return;
    FightBus<FightMsg::UseSkill>::Send(*_notify, skillId, CastTarget(pos, euler, targetId, targetType),
                                       skillStep);
}

// No skill id is sent, so the listener has to know by itself which skill is being charged.
void RemoteCallReceiver::RPC_UseChargeSkill(engine::Vec3 pos, engine::Vec3 euler, const std::string& targetId,
                                            SkillTargetEnum targetType, float /*pressTime*/) {
    if (!_notify) return;
    FightBus<FightMsg::UseChargeSkill>::Send(*_notify, CastTarget(pos, euler, targetId, targetType));
}

// The spelling of this name is repeated in the header's RpcUseSkillNoConditgion string; change
// both together or neither.
void RemoteCallReceiver::RPC_UseSkillNoConditgion(const std::string& skillId, engine::Vec3 pos,
                                                  engine::Vec3 euler, const std::string& targetId,
                                                  SkillTargetEnum targetType, int skillStep) {
    if (!_notify) return;
    FightBus<FightMsg::UseSkillNoCondition>::Send(*_notify, skillId,
                                                  CastTarget(pos, euler, targetId, targetType), skillStep);
}

void RemoteCallReceiver::RPC_UsePassiveSkill(const std::string& skillId, engine::Vec3 pos,
                                             const std::string& targetId) {
    if (!_notify) return;
    // A passive has no aim: only the start point and target id are set, and the other fields keep
    // their defaults.
    auto target = std::make_shared<SkillTarget>();
    target->StartPos = pos;
    target->TargetId = targetId;
    FightBus<FightMsg::UsePassiveSkill>::Send(*_notify, skillId, target);
}

void RemoteCallReceiver::RPC_StopSkill(const std::string& skillId) {
    if (_notify) FightBus<FightMsg::StopSkill>::Send(*_notify, skillId);
}

void RemoteCallReceiver::RPC_SyncTestSkill(const std::vector<std::string>& skillIds) {
    if (_notify) FightBus<FightMsg::SyncTestSkill>::Send(*_notify, skillIds);
}

void RemoteCallReceiver::RPC_ChangeWpon(const std::vector<std::string>& wponIds) {
    if (_notify) FightBus<FightMsg::TestChangeWpon>::Send(*_notify, wponIds);
}

void RemoteCallReceiver::RPC_CreateSpeedDownArea(const std::string& name, engine::Vec3 pos) {
    if (_notify) FightBus<FightMsg::CreateSpeedDownArea>::Send(*_notify, name, pos);
}

void RemoteCallReceiver::RPC_AddScoreToPlayer(const std::vector<int>& scores) {
    if (_notify) FightBus<FightMsg::AddScoreToPlayer>::Send(*_notify, scores);
}

}  // namespace game
