#pragma once
/// The passive table: one row per passive that a run may offer, combine or grant, with its
/// effect kind and values, its quality, the rules of offering it and its texts. The effect
/// itself is the skill registry's; this table gives the data, the display texts (whose numbers
/// follow the local player's attack, defence and health) and the offer draws.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/passive/passive_links.h"
#include "config/ref_base.h"
#include "config/table_keys.h"
#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"

namespace game {

/// One entry of the saved list of learned passives.
struct SkillJson {
    SkillJson() = default;
    SkillJson(std::string skillId, bool isCombineSkill)
        : IsCombineSkill(isCombineSkill), SkillId(std::move(skillId)) {}

    /// Only a combination grants it.
    bool IsCombineSkill = false;
    std::string SkillId;
    // Written in this member order.
    void Fields(engine::FieldVisitor& v) { v("IsCombineSkill", IsCombineSkill)("SkillId", SkillId); }
};

/// The saved list of learned passives, in the order first learned, each id once.
struct SkillJsonList {
    std::vector<SkillJson> array;
    void Fields(engine::FieldVisitor& v) { v("array", array); }
};

/// How a passive's name shows its value.
enum class ShowNameType { None = 0, Fixed = 1, Percent = 2 };

/// The effect kinds of passives, the `Type` column.
enum class PassiveType {
    AddCriticle = 1,
    AddSpeed = 2,
    AddAttack = 3,
    IceAttack = 4,
    FireAttack = 5,
    LightnningAttack = 6,
    PoisonAttack = 7,
    LightAttack = 8,
    FastKill = 9,
    CallAfterDead = 10,
    BombAfterDead = 11,
    FreezeAfterDead = 12,
    AddWpon_1 = 13,
    Reborn = 14,
    AdWpon_2 = 15,
    AddMaxHp = 16,
    DoubleDamage = 17,
    DoubleFireSpeed = 18,
    AddHeartWhenPass = 19,
    ChainBlade = 20,
    DivisionBlade = 21,
    UseSkill = 22,
    OtherDamage = 23,
    AddAtkWhenMaxHp = 24,
    BloodRage = 25,
    KillEnemyAddAtk = 26,
    IncreaseMaxHpAddSpeed = 27,
    IncreaseMaxHpAddAtk = 28,
    AddGold = 29,
    IntervalInvinsible = 30,
    Ghost = 31,
    HitPlayerRecoverHp = 32,
    IntervalRecoverHp = 33,
    Skill_20000037 = 34,
    Skill_20000038 = 35,
    Skill_20000036 = 36,
    Skill_20000035 = 37,
    Skill_20000057 = 38,
    Skill_20000058 = 39,
    Skill_20000059 = 40,
    Skill_20000060 = 41,
    Skill_20000061 = 42,
    Skill_20000062 = 43,
    OtherDamage_2 = 44,
    Skill_20000064 = 45,
    Skill_20000065 = 46,
    AddDefense = 47,
    AddCriticalDmg = 48,
    IncreaseMaxHpAddCriticalDmg = 49,
};

inline constexpr int kFirstPassiveType = 1;
inline constexpr int kLastPassiveType = 49;

struct PassiveData {
    /// Decimal digits, such as "100048"; the key of every lookup.
    std::string Id;
    /// Chinese name; may hold the placeholder {0}.
    std::string Name;
    /// English name; may hold the placeholder {0}.
    std::string English;
    game::ShowNameType ShowNameType = game::ShowNameType::None;
    /// Read with the row, never shown.
    std::string Traditional;
    /// 1: a stat passive that may be granted a second time for watching a video.
    int IsProperty = 0;
    /// A skill that the passive grants, for the kinds that add one.
    int AddSkillId = 0;
    PassiveType Type = PassiveType::AddCriticle;
    /// 1, 2 or 3; higher is rarer.
    int Quality = 0;
    float Value = 0;
    float Value2 = 0;
    std::string Description;
    std::string Description_English;
    /// Read with the row, never shown.
    std::string Description_Traditional;
    std::string Icon_Id;
    /// Passives of this `Type` a run may hold before the kind stops being offered; the first
    /// row of each type sets it for the whole kind.
    int MaxCount = 0;
    /// 1: only a combination grants it; never offered.
    int NeedCombine = 0;
    /// First chapter in which it is offered.
    int UnlockChapter = 0;
    /// Carried with the row; nothing reads it.
    int NeedLearnAgain = 0;
    /// Room type in which it is not offered.
    int UnUseInMode = 0;
    /// 0 switches the passive off: never offered.
    int Active = 0;
    /// Designer's note; nothing reads it.
    std::string Remark;

    /// `Name` for the Chinese languages, else `English`.
    const std::string& Name_Local() const;
    /// `Description` for the Chinese languages, else `Description_English`.
    const std::string& Desc_Local() const;
    /// The description with its arguments.
    std::string GetDesc() const;

    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("Name", Name)("English", English)("ShowNameType", ShowNameType)(
            "Traditional", Traditional)("IsProperty", IsProperty)("AddSkillId", AddSkillId)("Type", Type)(
            "Quality", Quality)("Value", Value)("Value2", Value2)("Description", Description)(
            "Description_English", Description_English)("Description_Traditional", Description_Traditional)(
            "Icon_Id", Icon_Id)("MaxCount", MaxCount)("NeedCombine", NeedCombine)(
            "UnlockChapter", UnlockChapter)("NeedLearnAgain", NeedLearnAgain)("UnUseInMode", UnUseInMode)(
            "Active", Active)("Remark", Remark);
    }
};

class RefPassiveList : public BaseRefDataSingleton<RefPassiveList, PassiveData> {
public:
    std::string_view AssetPath() const override { return "Passive"; }

    PassiveData* Get(std::string_view Id);

    /// The display name, its value filled in.
    std::string GetName(const PassiveData& row) const;
    /// The name's argument, or the empty text when the name takes none. Amounts of the local
    /// player's stats are the empty text while there is no local player.
    std::string GetNameValue(PassiveType type, game::ShowNameType showType, float value) const;
    /// The description, formatted when `values` is not empty. Throws `engine::FormatError`
    /// when the text wants more arguments than given.
    std::string GetDesc(const PassiveData& row, std::span<const std::string> values) const;
    /// The description's arguments for a kind (none for kinds outside 1 to 49). Amounts of
    /// the local player's stats are empty texts while there is no local player.
    std::vector<std::string> GetDescValue(PassiveType type, float value, float value2,
                                          game::ShowNameType showType) const;
    /// Whether the player has ever learned that passive, from the saved list.
    bool GetHasLearn(std::string_view passiveId) const;
    /// The rows whose `UnlockChapter` equals it, in file order.
    std::vector<PassiveData*> GetDtByUnlockChapter(int unlockChapter);
    /// The largest `UnlockChapter`; 0 for an empty table.
    int GetMaxUnlockChapter() const;

    /// The draws below offer only active rows of the unlocked chapters, not banned for the room
    /// type, not combined, of a kind below its limit, and (while the skill registry is
    /// connected) that the registry builds.
    ///
    /// Up to `resultCount` distinct passives that may still be offered, a quality rolled per
    /// slot; with `needUp` at least one is above quality 1. A slot whose quality has no stock
    /// left takes the nearest quality that has (the lower first); when nothing is left the
    /// offer is shorter, possibly empty.
    std::vector<PassiveData*> GetNewRandomPassives(const PassiveKindCounts& customDic, int resultCount,
                                                   bool needUp);
    /// The older draw: up to `resultCount` distinct passives, uniformly; when none reaches
    /// `targetQuality`, the third is replaced by one that does.
    std::vector<PassiveData*> GetRandomPassives(const PassiveKindCounts& customDic, int resultCount,
                                                int targetQuality);

    /// Refills the working list of the draws with all rows.
    void Reset();
    /// Takes each type's limit from its first row.
    void SetMaxLimit();
    /// The limit of a kind; none for a kind without rows.
    std::optional<int> MaxLimit(int type) const;
    /// The working list of the draws; all rows in file order between draws.
    const std::vector<PassiveData*>& TmpList() const { return tmpList; }

    void OnLoaded() override;
    void CheckRows(TableCheck& check) override;

private:
    /// Removes from `tmpList` every row that may not be offered now.
    void Filter(const PassiveKindCounts& customDic);

    engine::OrderedMap<int, int> maxLimit;
    std::vector<PassiveData*> tmpList;
};

}  // namespace game
