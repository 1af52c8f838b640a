#pragma once
/// The monster table: every enemy of a fight, and the picks that fill a wave from its spawn
/// regions, draw bosses and total a boss made of parts.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/monster/region_id.h"
#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

class RefMissionConfigList;

struct MonsterData {
    /// Character kinds the table itself tells apart.
    static constexpr int kBossType = 1;
    static constexpr int kBossPartType = 5;

    int ID = 0;
    std::string Name;
    int Attribute = 0;
    int Type = 0;
    /// Reference health: wave budgets add it up and the shield counts in units of it.
    int Hp = 0;
    /// Health before the level's difficulty scaling.
    int TopHp = 0;
    int Shield = 0;
    float MoveSpeed = 0.0f;
    int Attack = 0;
    float LevelRate = 0.0f;
    /// Model resource name, under "Models/".
    std::string Model;
    std::string TextureName;
    float Radius = 0.0f;
    /// Possible scales joined by "|".
    std::string Scale;
    /// Skill ids joined by "|".
    std::string Skills;
    std::string BeHitSound;
    std::string DeadFx;
    /// AI action ids joined by "|".
    std::string AIIds;
    int AutoSkillAI = 0;
    /// Ids of the part monsters joined by "|"; empty for a single body.
    std::string Extend;
    /// Offset of buff effects, "x|y|z".
    std::string BuffOffset;

    void Fields(engine::FieldVisitor& v) {
        v("ID", ID)("Name", Name)("Attribute", Attribute)("Type", Type)("Hp", Hp)("TopHp", TopHp);
        v("Shield", Shield)("MoveSpeed", MoveSpeed)("Attack", Attack)("LevelRate", LevelRate)("Model", Model);
        v("TextureName", TextureName)("Radius", Radius)("Scale", Scale)("Skills", Skills);
        v("BeHitSound", BeHitSound)("DeadFx", DeadFx)("AIIds", AIIds)("AutoSkillAI", AutoSkillAI);
        v("Extend", Extend)("BuffOffset", BuffOffset);
    }

    /// A new record with the identity, health, speed, model, scale, skill and AI fields copied
    /// and the others at their defaults.
    MonsterData Clone() const;
};

class RefMonsterList : public BaseRefDataSingleton<RefMonsterList, MonsterData> {
public:
    /// The monster every wave falls back to.
    static constexpr int kFallbackMonster = 1;
    /// A monster that a wave takes only while no earlier region has spawns left.
    static constexpr int kLateMonster = 2000;
    /// The mission kind that fights a boss, whose parameter starts with the boss id.
    static constexpr int kBossMissionType = 4;

    std::string_view AssetPath() const override { return "Monster"; }

    MonsterData* Get(int ID);
    const MonsterData* Get(int ID) const;

    /// The next monster of a wave, continuing the current spawn streak or starting a new one
    /// from a region with spawns left; charges one spawn. Monster 1 when no region has any
    /// left, or when the picked monster has no row; null only when monster 1 is missing.
    MonsterData* GetByGroup(std::vector<RegionId>& regions);
    /// A monster drawn uniformly among the regions with spawns left whose monster exists;
    /// charges one spawn. Null when there is none.
    MonsterData* Get(std::vector<RegionId>& regions);
    /// `Get(regions)` among the monsters with `Hp` <= hp <= `TopHp`.
    MonsterData* GetByHp(int hp, std::vector<RegionId>& regions);
    /// The sum of `Hp` × `LimitCount` over the regions whose monster exists.
    int GetMaxHp(const std::vector<RegionId>& regions) const;

    /// A boss drawn uniformly; with `excludeLast`, none of the last picked model family, and
    /// the pick becomes the family to avoid next. Throws `std::out_of_range` when no boss is
    /// left to draw.
    MonsterData& GetRandomBoss(bool excludeLast);
    /// `GetRandomBoss`, leaving out the bosses that the boss missions name.
    MonsterData& GetRandomBoss2(bool excludeLast);
    /// Makes monster `id`'s model family the one the boss picks avoid. Throws
    /// `std::out_of_range` when there is no such monster.
    void SetExcludeModel(int id);
    /// Whether the boss is made of parts: its first `Extend` id names a boss part. Throws
    /// `std::out_of_range` when there is no such monster.
    bool isCombineBoss(int bid) const;
    /// The scaled health of the monster and all its parts: for each body,
    /// ceil(P × ((I + D × (L − 1)) × `TopHp`)) with the running level's increase I and number L
    /// and the settings' D and P; outside a fight each body counts its `TopHp`. Throws
    /// `std::out_of_range` for a missing monster or parts nested too deep.
    int GetSubHpTotal(int mid) const;

    /// The model family of a model name: the name with every decimal digit removed.
    static std::string ModelFamily(std::string_view model);

    const std::string& LastModel() const { return lastModel; }
    const std::vector<int>& ExcludeList() const { return excludeLst; }
    const std::optional<RegionId>& LastRegion() const { return lastRegion; }

    void CheckRows(TableCheck& check) override;

private:
    /// A monster drawn uniformly among the regions with spawns left whose monster exists and
    /// fits; charges one spawn.
    MonsterData* DrawFromRegions(std::vector<RegionId>& regions,
                                 const std::function<bool(const MonsterData&)>& fits);
    void AddMissionBoss(int missionType, std::string_view missionParam);
    MonsterData& PickBoss(bool excludeLast, bool leaveOutMissionBosses);
    int SubHpTotal(const MonsterData& monster, int depth) const;

    std::string lastModel;
    std::vector<int> excludeLst;
    bool excludeListBuilt = false;
    std::optional<RegionId> lastRegion;
};

}  // namespace game
