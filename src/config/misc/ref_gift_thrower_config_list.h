#pragma once
/// Gift-thrower settings by unlock level: the levels and shares of two gifts and two video
/// gifts. Loaded with the other tables and read by nothing.
#include <map>
#include <string_view>

#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

struct GiftThrowerConfigData {
    int UnlockLevel = 0;
    int Gift1_Level = 0;
    int Gift1_Percent = 0;
    int Gift2_Level = 0;
    int Gift2_Percent = 0;
    int VideoGift1_Level = 0;
    int VideoGift1_Percent = 0;
    int VideoGift2_Level = 0;
    int VideoGift2_Percent = 0;

    void Fields(engine::FieldVisitor& v) {
        v("UnlockLevel", UnlockLevel)("Gift1_Level", Gift1_Level)("Gift1_Percent", Gift1_Percent);
        v("Gift2_Level", Gift2_Level)("Gift2_Percent", Gift2_Percent)("VideoGift1_Level", VideoGift1_Level);
        v("VideoGift1_Percent", VideoGift1_Percent)("VideoGift2_Level", VideoGift2_Level);
        v("VideoGift2_Percent", VideoGift2_Percent);
    }
};

class RefGiftThrowerConfigList
    : public BaseRefDataSingleton<RefGiftThrowerConfigList, GiftThrowerConfigData> {
public:
    std::string_view AssetPath() const override { return "GiftThrowerConfig"; }

    /// Fills `refDict` in table order. A repeated `UnlockLevel` throws, so the load fails and
    /// the rows from that one on stay out of `refDict` (the row list keeps them all).
    void OnLoaded() override;

    GiftThrowerConfigData* Get(int unlockLevel) {
        return First(&GiftThrowerConfigData::UnlockLevel, unlockLevel);
    }

    void CheckRows(TableCheck& check) override;

    /// The rows by `UnlockLevel`.
    std::map<int, GiftThrowerConfigData*> refDict;
};

}  // namespace game
