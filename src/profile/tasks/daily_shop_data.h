#pragma once
/// The shop page's daily shop: three discounted offers of equipment pieces, hero fragments or
/// relics, drawn once per calendar day of the device's clock, with up to three redraws a day
/// that the player asks for. Saved whole under "DailyShopData"; the shop window prices, grants
/// and redraws.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "profile/save/base_pref_data.h"

namespace game {

class DailyShopData : public BasePrefData<DailyShopData> {
public:
    struct Info {
        /// Slot number, 0 to 2.
        int Uid = 0;
        /// The equipment row id, or the relic row id when `IsRelic`.
        int Id = 0;
        int Num = 0;
        /// Price factor: 0.95, 0.90, 0.85 or 0.80.
        float Discount = 0;
        bool IsMaterial = false;
        bool IsHeroFragment = false;
        bool IsRelic = false;
        bool UseGold = false;
        bool Purchased = false;

        void Fields(engine::FieldVisitor& v) {
            v("Uid", Uid)("Id", Id)("Num", Num)("Discount", Discount)("IsMaterial", IsMaterial);
            v("IsHeroFragment", IsHeroFragment)("IsRelic", IsRelic)("UseGold", UseGold)("Purchased",
                                                                                        Purchased);
        }
    };

    static constexpr std::string_view kTypeName = "DailyShopData";
    static constexpr int RefreshCount = 3;
    static constexpr int ItemCount = 3;

    std::vector<Info> Data;
    /// Unix seconds (device clock) of the last daily draw.
    int64_t Timespan = 0;
    /// Redraws left today.
    int Count = 0;

    /// Checks for a new day with the time now.
    void OnLoad() override;
    /// Draws afresh (with `RefreshCount` redraws) on a later calendar day than `Timespan`, or
    /// once after an update of the game; true when it drew.
    bool IsTimeOut(int64_t now);
    /// Draws `ItemCount` offers and saves. A slot whose pool is empty takes the other pool;
    /// when both are empty it is left out.
    void Refresh();
    /// Marks the offer of slot `id` bought and saves; no such offer: nothing.
    void Purchased(int id);

    void Fields(engine::FieldVisitor& v) { v("Data", Data)("Timespan", Timespan)("Count", Count); }
};

}  // namespace game
