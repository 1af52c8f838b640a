#pragma once
/// The player's talent progress: one entry per unlocked talent, saved whole under
/// "TalentData" as the field-name JSON of the record,
/// {"Data": [{"Id", "Level", "Quality", "ADTime"}, …], "Level": int}. It computes the effect
/// values that the fight reads; the talent window unlocks, upgrades and improves through it.
#include <cstdint>
#include <string_view>
#include <vector>

#include "config/role/ref_talent_effect_list.h"
#include "engine/core/fields.h"
#include "profile/save/base_pref_data.h"

namespace game {

class TalentData : public BasePrefData<TalentData> {
public:
    /// One unlocked talent.
    struct Info {
        /// The talent's row id, which is its `TalentEffectType`.
        int Id = 0;
        int Level = 1;
        /// 1 to 5.
        int Quality = 1;
        /// Unix seconds until which the free upgrade at a ten-level step waits; 0 otherwise.
        int64_t ADTime = 0;

        void Fields(engine::FieldVisitor& v) {
            v("Id", Id)("Level", Level)("Quality", Quality)("ADTime", ADTime);
        }

        /// floor(V(level, quality)), with V = 1.2^(quality − 1) × (`Upgarde` × (level − 1) +
        /// `BaseValue`) in single precision.
        int GetValue(const TalentEffectData& data) const;
        int GetValueOnTarget(const TalentEffectData& data, int tarlevel, int tarQuality) const;
        /// V rounded to one decimal.
        float GetValueFloat(const TalentEffectData& data) const;
        float GetValueFloatOnTarget(const TalentEffectData& data, int tarlevel, int tarQuality) const;
        /// Gold for the next level: ceil(1.05^e × `Cost`), e = level − 1 kept within 0 … 100.
        int GetUpgradeCost(const TalentEffectData& data) const;
        /// Diamonds for the next quality.
        int GetImproveCost() const { return Quality * ImproveEachLevel; }
    };

    /// The record's type name, its key in the save.
    static constexpr std::string_view kTypeName = "TalentData";
    static constexpr int ImproveEachLevel = 40;
    static constexpr int AdUpgradeEachLevel = 10;
    static constexpr int AdUpgradeWaitSec = 3600;

    /// Adds the talent at level 1, quality 1, and saves, unless it is unlocked already.
    void Unlock(int id);
    /// One level more; a new level that is a multiple of 10 waits for its free upgrade. A
    /// talent that is not unlocked is refused: nothing changes.
    void Upgrade(int Id);
    /// One quality more, up to 5.
    void Improve(int id);
    /// One level less, and the record's counter one less.
    void Demotion(int Id);
    /// The entry of the talent, or null.
    Info* GetInfo(int Id);
    /// The talent's integer value, 0 while it is locked or has no row; an error and 0 for the
    /// fractional kinds.
    int GetValue(TalentEffectType type);
    /// The talent's value to one decimal, 0 while it is locked or has no row.
    float GetValueFloat(TalentEffectType type);

    void Fields(engine::FieldVisitor& v) { v("Data", Data)("Level", Level); }

    std::vector<Info> Data;
    int Level = 0;
};

}  // namespace game
