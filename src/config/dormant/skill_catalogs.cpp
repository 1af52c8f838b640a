/*
 * Selects skills from the loaded rows, either as sorted lists of active skills or as random
 * offers. Each selection first gathers pointers to the matching rows and then sorts them or draws
 * from them, so the results point into the table and last only as long as its rows. The offer and
 * bean rules also consult `RefSkillInfoList`, which has to be loaded as well, or they pass over
 * the rows.
 */
#include "config/dormant/skill_catalogs.h"

#include <algorithm>
#include <array>

#include "foundation/core/prefs.h"

namespace game {

namespace {

/// Read by the old offer rules; nothing writes it.
constexpr Pref<int> GuideLevel{"GameData_PlayerGuideLevel", 10};

// These ids and the bean ids below are compared with `itemId`, not with the `id` of a numbers row.
constexpr std::array<int, 3> kTutorialSkills = {2103, 2104, 5004};
constexpr std::array<int, 3> kBeanSkills = {5007, 5012, 5013};

/// Moves up to `count` entries, drawn uniformly, from the pool to the result.
std::vector<RefSkill*> Draw(std::vector<RefSkill*> pool, int count) {
    std::vector<RefSkill*> result;
    // A pool of 3 with a count of 5 gives 3 entries, and a count of 0 or less gives none. Testing
    // for an empty pool first keeps the index below valid.
    for (int i = 0; i < count && !pool.empty(); ++i) {
        const int at = engine::World::Current().Random().Range(0, static_cast<int>(pool.size()));
        result.push_back(pool[static_cast<size_t>(at)]);
        // Taking the entry out stops it from being drawn twice. The pool is a by-value parameter,
        // so a caller that passes a copy keeps its own list whole.
        pool.erase(pool.begin() + at);
    }
    return result;
}

}  // namespace

std::string_view EnumName(SkillTag tag) {
    // The order must follow the numbers of `SkillTag`, since the tag is used directly as the
    // index.
    constexpr std::array<std::string_view, 9> kNames = {"All",        "Damage",  "Defense", "Buff", "Move",
                                                        "Projectile", "Channel", "Aoe",     "Self"};
    // A negative number turns into a very large one here, so the single comparison below catches
    // both ends of the range.
    const auto at = static_cast<size_t>(tag);
    return at < kNames.size() ? kNames[at] : std::string_view();
}

void RefSkillInfo::Fields(engine::FieldVisitor& v) {
    v("id", id)("skillId", skillId)("skillValue", skillValue)("skillValueRate", skillValueRate)(
        "skillTarget", skillTarget)("skillHitNum", skillHitNum)("skillRange", skillRange)(
        "skillCDTimes", skillCDTimes)("skillDestroyTimes", skillDestroyTimes)(
        "skillAttackDelayTimes", skillAttackDelayTimes)("skillDoNotMoveWhenAttack", skillDoNotMoveWhenAttack)(
        "skillContinueTime", skillContinueTime)("skillBuffTarget", skillBuffTarget)(
        "skillBuffEffectList", skillBuffEffectList)("skillBuffEffectValue", skillBuffEffectValue)(
        "skillBuffEffectCount", skillBuffEffectCount)("skillBuffEffectInterval", skillBuffEffectInterval)(
        "skillBuffEffectTime", skillBuffEffectTime)("skillAniNum", skillAniNum)(
        "skillRefreshRate", skillRefreshRate)("skillButtonType", skillButtonType)(
        "skillShoveValue", skillShoveValue)("skillLevelUpValue", skillLevelUpValue)(
        "skillLevelUpCDValue", skillLevelUpCDValue)("skillLevelUpScaleValue", skillLevelUpScaleValue)(
        "skillLevelUpDamage", skillLevelUpDamage)("skillLevelUpDistance", skillLevelUpDistance)(
        "Thrust", Thrust)("skillLevelUpDestroyTimeRate", skillLevelUpDestroyTimeRate)(
        "skillLevelUpShotMax", skillLevelUpShotMax)("StartShakeDelay", StartShakeDelay)(
        "StartShakeTime", StartShakeTime)("StartShakePower", StartShakePower)(
        "FireShakeDelay", FireShakeDelay)("FireShakeTime", FireShakeTime)("FireShakePower", FireShakePower)(
        "HitShakeDelay", HitShakeDelay)("HitShakeTime", HitShakeTime)("HitShakePower", HitShakePower);
}

std::vector<RefSkill*> RefSkillList::GetSortList(MySkillType, SkillTag tag) {
    std::vector<RefSkill*> list;
    for (RefSkill& row : refList) {
        if (row.skillType != MySkillType::ACTIVE) continue;
        // Case-sensitive containment: a `skillTag` of "DamageAoe" passes for both `Damage` and
        // `Aoe`. A new tag name that is part of another one would match the rows of both.
        if (tag != SkillTag::All && row.skillTag.find(EnumName(tag)) == std::string::npos) continue;
        // Writes into the table row itself, so the `SortNum` read from the text is lost after the
        // first listing.
        row.SortNum = GetSortNum(row);
        list.push_back(&row);
    }
    // With `GetSortNum` giving 1 for every row, all compare equal, and the stable sort leaves them
    // in table order. An unstable sort could shuffle them.
    std::stable_sort(list.begin(), list.end(),
                     [](const RefSkill* a, const RefSkill* b) { return a->SortNum > b->SortNum; });
    return list;
}

std::vector<RefSkill*> RefSkillList::GetSortList(MySkillType, SkillActiveType element) {
    std::vector<RefSkill*> list;
    for (RefSkill& row : refList) {
        if (row.skillType != MySkillType::ACTIVE) continue;
        if (element != SkillActiveType::NONE && row.skillActiveType != element) continue;
        row.SortNum = GetSortNum(row);
        list.push_back(&row);
    }
    // Ascending, unlike the list by tag; the difference shows only once `GetSortNum` tells rows
    // apart.
    std::stable_sort(list.begin(), list.end(),
                     [](const RefSkill* a, const RefSkill* b) { return a->SortNum < b->SortNum; });
    return list;
}

// Unlike the offer draw below, this one does not ask for a numbers row, so a skill without one can
// come up.
std::vector<RefSkill*> RefSkillList::GetRandomSkill(MySkillType kind, int count) {
    std::vector<RefSkill*> pool;
    for (RefSkill& row : refList) {
        if (row.skillType == kind) pool.push_back(&row);
    }
    return Draw(std::move(pool), count);
}

std::vector<RefSkill*> RefSkillList::GetRandomSkill(MySkillType, int count,
                                                    std::span<const int> passiveSkillIdList,
                                                    std::span<const int> playerSkillIds) {
    std::vector<RefSkill*> pool;
    // An unset preference reads as 10, which leads past this branch; only a stored value below 2
    // enters it. With a count of 2, two of the three fixed skills are offered, and both id lists
    // are ignored.
    if (GuideLevel.Get() < kTutorialGuideLevel) {
        for (int id : kTutorialSkills) pool.push_back(GetRefSkillBySkillId(id));
        return Draw(std::move(pool), count);
    }
    RefSkillInfoList& infos = RefSkillInfoList::Instance();
    for (RefSkill& row : refList) {
        const RefSkillInfo* info = infos.GetRefSkillInfoBySkillId(row.itemId);
        if (!info) continue;
        // Counts repeats, so the list is expected to hold an id once for each time it was taken.
        // The same list serves both limits below.
        const auto listed = std::count(passiveSkillIdList.begin(), passiveSkillIdList.end(), info->skillId);
        if (row.skillType == MySkillType::PASSIVE) {
            // A passive listed twice can still be offered and drops out at three. Any other kind,
            // hero skills included, must be in the player's list and drops out at two.
            if (listed <= 2) pool.push_back(&row);
        } else if (CheckSkillInPlayer(playerSkillIds, info->skillId) && listed <= 1) {
            pool.push_back(&row);
        }
    }
    return Draw(std::move(pool), count);
}

// An empty list answers false, which leaves only passives in the offer.
bool RefSkillList::CheckSkillInPlayer(std::span<const int> playerSkillIds, int skillId) {
    return std::find(playerSkillIds.begin(), playerSkillIds.end(), skillId) != playerSkillIds.end();
}

RefSkill* RefSkillList::GetRandomSkillForBean(MySkillType kind) {
    std::vector<RefSkill*> pool;
    RefSkillInfoList& infos = RefSkillInfoList::Instance();
    for (RefSkill& row : refList) {
        if (!infos.GetRefSkillInfoBySkillId(row.itemId) || row.skillType != kind) continue;
        if (std::find(kBeanSkills.begin(), kBeanSkills.end(), row.itemId) != kBeanSkills.end())
            pool.push_back(&row);
    }
    // Must come before the draw, as an empty pool has no entry to index.
    if (pool.empty()) return nullptr;
    const int at = engine::World::Current().Random().Range(0, static_cast<int>(pool.size()));
    return pool[static_cast<size_t>(at)];
}

}  // namespace game
