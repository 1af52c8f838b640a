/*
 * Loads and empties the record tables, with `RecordTables` giving the one order that all paths
 * share. `StartLoad2` runs through the list in one call, `StartLoad` as a coroutine with a pause
 * after each table, and both make the list through `Init` if none is there. Logout builds its own
 * list, since `StartLoad2` drops the shared one when done.
 */
#include "config/mgr_ref_data.h"

#include "config/endless/ref_endless_config_list.h"
#include "config/event/ref_game_event_list.h"
#include "config/event/ref_level_randomizer_list.h"
#include "config/event/ref_lottery_list.h"
#include "config/gear/ref_equip_effect_list.h"
#include "config/gear/ref_equip_level_list.h"
#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_group_list.h"
#include "config/gear/ref_relic_list.h"
#include "config/gear/ref_relic_random_property_list.h"
#include "config/level/ref_chapter_list.h"
#include "config/level/ref_level_list.h"
#include "config/level/ref_level_up_list.h"
#include "config/level/ref_mission_config_list.h"
#include "config/misc/ref_gift_thrower_config_list.h"
#include "config/misc/ref_model_list.h"
#include "config/misc/ref_power_list.h"
#include "config/misc/ref_roguelike_list.h"
#include "config/monster/ref_ai_action_list.h"
#include "config/monster/ref_ai_config_list.h"
#include "config/monster/ref_monster_group_list.h"
#include "config/monster/ref_monster_list.h"
#include "config/passive/ref_combine_passive_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/reward/ref_drop_list.h"
#include "config/reward/ref_reward_list.h"
#include "config/role/ref_role_list.h"
#include "config/role/ref_talent_effect_list.h"
#include "config/task/ref_season_pass_list.h"
#include "config/task/ref_task_list.h"
#include "config/text/ref_language_list.h"
#include "config/vip/ref_vip_list.h"

namespace game {

// A table whose load hook reads another must stand after it here, as rewards stand after
// equipment. The pointers go to singletons, so the list owns nothing.
std::vector<RefBase*> MgrRefData::RecordTables() {
    return {
        &RefAIActionList::Instance(),
        &RefAIConfigList::Instance(),
        &RefChapterList::Instance(),
        &RefCombinePassiveList::Instance(),
        &RefDropList::Instance(),
        &RefEndlessConfigList::Instance(),
        &RefEquipEffectList::Instance(),
        &RefEquipLevelList::Instance(),
        &RefEquipList::Instance(),
        &RefGameEventList::Instance(),
        &RefGiftThrowerConfigList::Instance(),
        &RefLanguageList::Instance(),
        &RefLevelList::Instance(),
        &RefLevelRandomizerList::Instance(),
        &RefLevelUpList::Instance(),
        &RefLotteryList::Instance(),
        &RefMissionConfigList::Instance(),
        &RefModelList::Instance(),
        &RefMonsterList::Instance(),
        &RefPassiveList::Instance(),
        &RefPowerList::Instance(),
        &RefRelicGroupList::Instance(),
        &RefRelicList::Instance(),
        &RefRelicRandomPropertyList::Instance(),
        &RefRewardList::Instance(),
        &RefRoguelikeList::Instance(),
        &RefRoleList::Instance(),
        &RefSeasonPassList::Instance(),
        &RefTalentEffectList::Instance(),
        &RefTaskList::Instance(),
        &RefVIPList::Instance(),
        &RefMonsterGroupList::Instance(),
    };
}

void MgrRefData::Init() { loadingList = RecordTables(); }

void MgrRefData::StartLoad2(const std::function<void()>& ac) {
    if (!loadingList) Init();
    for (RefBase* table : *loadingList) LoadTable(*table);
    // Cleared before `ac` runs, so a load begun from the callback builds a new list. An exception
    // from a table skips both this and `ac`; the list then stays, and a later call starts again at
    // its first table.
    loadingList.reset();
    if (ac) ac();
}

engine::Routine MgrRefData::StartLoad() {
    if (!loadingList) Init();
    // The list is tested and indexed anew after each pause because `StartLoad2` may have dropped
    // it meanwhile; the loop then ends, where a held iterator would dangle. With 32 tables and
    // 0.05 s after each, the run takes at least 1.6 s, the last pause included.
    for (size_t i = 0; loadingList && i < loadingList->size(); ++i) {
        if (RefBase* table = (*loadingList)[i]) LoadTable(*table);
        co_await engine::WaitSeconds{kStartLoadStepSeconds};
    }
}

void MgrRefData::InitLogout() {
    for (RefBase* table : RecordTables()) table->InitLogout();
}

}  // namespace game
