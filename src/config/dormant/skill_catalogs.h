#pragma once
/// The catalogs of an older skill-offer scheme: the skill list with kinds, elements and tags
/// (`RefSkillList`, which also keeps the old offer rules), per-skill numbers
/// (`RefSkillInfoList`) and buff names and icons (`RefSkillBuffList`). Nothing loads them, so
/// every lookup answers null; the live offers of a run come from the passive table.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/dormant/ref_catalog.h"
#include "engine/core/fields.h"

namespace game {

enum class MySkillType { ACTIVE = 0, PASSIVE = 1, HERO = 2 };
enum class SkillActiveType { NONE = 0, NATURAL = 1, DARK = 2, LIGHT = 3, THUNDER = 4, WATER = 5, FIRE = 6 };
enum class SkillTag {
    All = 0,
    Damage = 1,
    Defense = 2,
    Buff = 3,
    Move = 4,
    Projectile = 5,
    Channel = 6,
    Aoe = 7,
    Self = 8
};
std::string_view EnumName(SkillTag tag);

/// The effect kinds of the skill engine, as their numbers.
enum class SkillEffectType : int {};

struct RefSkill {
    /// The skill id.
    int itemId = 0;
    std::string displayName;
    MySkillType skillType = MySkillType::ACTIVE;
    std::string skillIcon;
    std::string description;
    SkillActiveType skillActiveType = SkillActiveType::NONE;
    /// Names of `SkillTag` written together, matched by containment.
    std::string skillTag;
    /// Overwritten with 1 by the sorted lists.
    int SortNum = 0;
    int quality = 0;
    void Fields(engine::FieldVisitor& v) {
        v("itemId", itemId)("displayName", displayName)("skillType", skillType)("skillIcon", skillIcon)(
            "description", description)("skillActiveType", skillActiveType)("skillTag", skillTag)(
            "SortNum", SortNum)("quality", quality);
    }
};

struct RefSkillInfo {
    int id = 0;
    int skillId = 0;
    int skillValue = 0;
    float skillValueRate = 0;
    int skillTarget = 0;
    int skillHitNum = 0;
    float skillRange = 0;
    float skillCDTimes = 0;
    float skillDestroyTimes = 0;
    float skillAttackDelayTimes = 0;
    bool skillDoNotMoveWhenAttack = false;
    float skillContinueTime = 0;
    std::string skillBuffTarget;
    std::string skillBuffEffectList;
    std::string skillBuffEffectValue;
    std::string skillBuffEffectCount;
    std::string skillBuffEffectInterval;
    std::string skillBuffEffectTime;
    int skillAniNum = 0;
    float skillRefreshRate = 0;
    int skillButtonType = 0;
    float skillShoveValue = 0;
    std::string skillLevelUpValue;
    std::string skillLevelUpCDValue;
    std::string skillLevelUpScaleValue;
    std::string skillLevelUpDamage;
    /// Factors separated by '|'.
    std::string skillLevelUpDistance;
    float Thrust = 0;
    std::string skillLevelUpDestroyTimeRate;
    std::string skillLevelUpShotMax;
    float StartShakeDelay = 0;
    float StartShakeTime = 0;
    float StartShakePower = 0;
    float FireShakeDelay = 0;
    float FireShakeTime = 0;
    float FireShakePower = 0;
    float HitShakeDelay = 0;
    float HitShakeTime = 0;
    float HitShakePower = 0;
    void Fields(engine::FieldVisitor& v);
};

struct RefSkillBuff {
    int id = 0;
    int BuffId = 0;
    SkillEffectType buffType{};
    std::string buffName;
    std::string buffIcon;
    std::string buffEffect;
    void Fields(engine::FieldVisitor& v) {
        v("id", id)("BuffId", BuffId)("buffType", buffType)("buffName", buffName)("buffIcon", buffIcon)(
            "buffEffect", buffEffect);
    }
};

class RefSkillInfoList : public BaseRefDataSingleton<RefSkillInfoList> {
public:
    std::string_view AssetPath() const override { return "refSkillInfo"; }
    void Add(std::string_view text) override { AddRows(refList, text, BadText::Report); }
    void InitLogout() override { refList.Clear(); }

    RefSkillInfo* GetRefSkillInfoById(int id) { return First(refList, &RefSkillInfo::id, id); }
    RefSkillInfo* GetRefSkillInfoBySkillId(int skillId) {
        return First(refList, &RefSkillInfo::skillId, skillId);
    }

    RowList<RefSkillInfo> refList;
};

class RefSkillBuffList : public BaseRefDataSingleton<RefSkillBuffList> {
public:
    std::string_view AssetPath() const override { return "refSkillBuff"; }
    void Add(std::string_view text) override { AddRows(refList, text, BadText::Report); }
    void InitLogout() override { refList.Clear(); }

    /// By `BuffId`, not `id`.
    RefSkillBuff* GetRefSkillBuffById(int id) { return First(refList, &RefSkillBuff::BuffId, id); }
    RefSkillBuff* GetRefSkillBuffByType(SkillEffectType type) {
        return First(refList, &RefSkillBuff::buffType, type);
    }

    RowList<RefSkillBuff> refList;
};

/// The skill list and the old offer rules. Draws use the engine's shared generator. The
/// kind argument of the sorted lists and of the four-argument draw filters nothing.
class RefSkillList : public BaseRefDataSingleton<RefSkillList> {
public:
    /// The tutorial level below which the offers are the fixed first skills.
    static constexpr int kTutorialGuideLevel = 2;

    std::string_view AssetPath() const override { return "Skill_List"; }
    void Add(std::string_view text) override { AddRows(refList, text, BadText::Ignore); }
    void InitLogout() override { refList.Clear(); }

    RefSkill* GetRefSkillBySkillId(int id) { return First(refList, &RefSkill::itemId, id); }
    /// The active rows, those of `tag` only unless it is `All`, with `SortNum` set to 1,
    /// highest `SortNum` first.
    std::vector<RefSkill*> GetSortList(MySkillType kind, SkillTag tag);
    /// The active rows of `element` (all of them for `NONE`), with `SortNum` set to 1, lowest
    /// `SortNum` first.
    std::vector<RefSkill*> GetSortList(MySkillType kind, SkillActiveType element);
    int GetSortNum(const RefSkill&) const { return 1; }
    /// Up to `count` distinct rows of that kind, in draw order.
    std::vector<RefSkill*> GetRandomSkill(MySkillType kind, int count);
    /// Up to `count` rows for an offer: the fixed first skills during the tutorial (an entry
    /// is null where its skill has no row), else the passives listed at most twice in
    /// `passiveSkillIdList` and the skills that the player has (`playerSkillIds`, the
    /// fighter's skill list) listed at most once; rows without numbers are passed over.
    std::vector<RefSkill*> GetRandomSkill(MySkillType kind, int count,
                                          std::span<const int> passiveSkillIdList,
                                          std::span<const int> playerSkillIds);
    static bool CheckSkillInPlayer(std::span<const int> playerSkillIds, int skillId);
    /// One of the bean skills 5007, 5012 and 5013 of that kind that has numbers; null when none.
    RefSkill* GetRandomSkillForBean(MySkillType kind);

    RowList<RefSkill> refList;
};

}  // namespace game
