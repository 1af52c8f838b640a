#pragma once
/// The older lobby models: one row per model that a player may show in the lobby, with its
/// texts, icon and the diamonds that unlocking it pays. The saved current model names a row;
/// row 1 is the default.
#include <string>
#include <string_view>

#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

struct ModelData {
    int Id = 0;
    std::string Name;
    std::string English;
    std::string Traditional;
    /// The lobby model shown for the row.
    std::string ModelName;
    int WeaponId = 0;
    std::string DescriptionChinese;
    std::string DescriptionEnglish;
    std::string DescriptionChinese2;
    std::string IconName;
    std::string MoveSkillId;
    int CurrencyCT = 0;
    std::string CurrencyGD;
    std::string CurrencyGDIncome;
    std::string SecondGDIncome;
    std::string LowLvlBuy;
    int UnLockLvl = 0;
    float FrequencyCount = 0;
    float ProgParams = 0;
    int FreeModelId = 0;
    /// Diamonds paid when the model is unlocked.
    int RewardCT = 0;
    int LvlUpExp = 0;

    /// `English` for "English", else `Name`.
    const std::string& GetName() const;
    /// `DescriptionEnglish` for "English", else `DescriptionChinese`.
    const std::string& GetDesc() const;

    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("Name", Name)("English", English)("Traditional", Traditional)("ModelName", ModelName);
        v("WeaponId", WeaponId)("DescriptionChinese", DescriptionChinese);
        v("DescriptionEnglish", DescriptionEnglish)("DescriptionChinese2", DescriptionChinese2);
        v("IconName", IconName)("MoveSkillId", MoveSkillId)("CurrencyCT", CurrencyCT)("CurrencyGD",
                                                                                      CurrencyGD);
        v("CurrencyGDIncome", CurrencyGDIncome)("SecondGDIncome", SecondGDIncome)("LowLvlBuy", LowLvlBuy);
        v("UnLockLvl", UnLockLvl)("FrequencyCount", FrequencyCount)("ProgParams", ProgParams);
        v("FreeModelId", FreeModelId)("RewardCT", RewardCT)("LvlUpExp", LvlUpExp);
    }
};

class RefModelList : public BaseRefDataSingleton<RefModelList, ModelData> {
public:
    std::string_view AssetPath() const override { return "Model"; }

    ModelData* Get(int Id) { return First(&ModelData::Id, Id); }
    /// A model id near a rank level: the rank level plus an offset from −15 (or 1 − rank level
    /// at rank levels up to 15) up to 5, clamped to 1 … row count; 1 when no row has that id.
    /// Draws through `RandomTool`.
    int GetRandomModel(int rankLevel);

    void CheckRows(TableCheck& check) override;
};

}  // namespace game
