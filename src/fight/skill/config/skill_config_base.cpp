/*
 * Gives skill configurations their shared work: building a new main skill per call and entering
 * themselves in the registry. Both builders look the fighter up by id in the room, then pass
 * through `FillSkillMain`, which asks the derived class for the first step. Registration works
 * from `_id` and `_dt`, so a derived `InitConfig` sets them before it calls `Register`.
 */
#include "fight/skill/config/skill_config_base.h"

#include "engine/core/log.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/skill/main/skill_main.h"
#include "fight/skill/registry/parse_skill_txt.h"

namespace game::SkillTrigger {

std::shared_ptr<SkillMain> SkillConfigBase_Abs::GetSkillMain(const std::string& ownerId) {
    RoomDataManager* room = RoomDataManager::instance();
    CharacterBaseCtrl* ctrl = room ? room->GetGamePlayer(ownerId) : nullptr;
    if (!ctrl) return nullptr;
    auto main = std::make_shared<SkillMain>();
    FillSkillMain(*main, *ctrl);
    return main;
}

void SkillConfigBase_Abs::FillSkillMain(SkillMain& main, CharacterBaseCtrl& ctrl) {
    // The record's own id takes precedence; `_id` serves a configuration that has no record.
    main.Init(_dt ? _dt->SkillId() : _id, GetFirstSkillBase(ctrl), false);
}

std::shared_ptr<SkillMain> SkillConfigBase_Abs::MakePlainRing(const std::string& ownerId) {
    RoomDataManager* room = RoomDataManager::instance();
    CharacterBaseCtrl* ctrl = room ? room->GetGamePlayer(ownerId) : nullptr;
    if (!ctrl) return nullptr;
    auto ring = std::make_shared<SkillMainAround>();
    ring->SetOwner(*ctrl);
    FillSkillMain(*ring, *ctrl);
    return ring;
}

SubSkillQueue SkillConfigBase_Abs::GetSecondSkillBase(CharacterBaseCtrl& /*ctrl*/) { return {}; }

SubSkillQueue SkillConfigBase_Abs::GetThirdSkillBase(CharacterBaseCtrl& /*ctrl*/) { return {}; }

void SkillConfigBase_Abs::Register() {
    ParseSkillTxt& registry = ParseSkillTxt::Instance();
    // A second configuration of an id is reported once, by the configuration map.
    if (_dt && !registry.SkillConfigDic.contains(_id)) {
        // Reached only while no configuration holds the id, so a clash here means that a record
        // was stored without one; that earlier record stays.
        if (registry.RuneSkillDic.contains(_id)) {
            engine::log::Error("技能数据重复，id:{}", _id);
        } else {
            registry.RuneSkillDic.emplace(_id, _dt);
        }
    }
    // Runs even when the record was refused or is null. `shared_from_this` needs a `shared_ptr`
    // that already owns the object, which `Make` ensures by calling `InitConfig` after
    // construction; from a constructor it would throw.
    registry.AddConfig(_id, shared_from_this());
}

void SkillConfigBase_Abs::RegisterPassive(ConditionType type, ConditionPtr condition, bool canCancelSkill) {
    auto& dic = ParseSkillTxt::Instance().PassiveSkillConfig.Dic;
    // The first passive item of an id stays; a later one is logged and its condition dropped.
    if (dic.contains(_id)) {
        engine::log::Error("被动技能重复，id:{}", _id);
        return;
    }
    dic.emplace(_id, PassiveSkillConfig::PassiveConfigItem(
                         type, std::shared_ptr<SkillTriggerConditionBase>(std::move(condition)), _id,
                         canCancelSkill));
}

}  // namespace game::SkillTrigger
