#pragma once
/// Monster mixes of an older roguelike mode: per row a health budget and how many monsters of
/// each of 23 kinds, with their weights. Loaded with the other tables; nothing reads them.
#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "config/monster/region_id.h"
#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

struct RoguelikeData {
    /// The monster kinds of the row, in the order of the table's columns Monster_N, Chance_N.
    static constexpr std::array<int, 23> kMonsterKinds = {1,  23, 21, 24, 29, 44, 51, 48, 22, 50, 25, 66,
                                                          67, 2,  14, 64, 26, 49, 68, 69, 72, 73, 74};
    static constexpr int kSpecialMonster = 2000;
    /// Added to every monster id of a tower-defence mix.
    static constexpr int kTowerDefenceOffset = 3000;

    int ID = 0;
    float TotalHp = 0;
    /// 0: every kind; n > 0: n kinds drawn by weight; n < 0: |n| kinds drawn, then monster 2000.
    int Group = 0;
    /// `Monster_N` of each kind: how many (0 or less: none).
    std::array<int, 23> Monster{};
    /// `Chance_N` of each kind: its weight.
    std::array<int, 23> Chance{};
    int Monster_2000 = 0;

    /// The row's mix as spawn regions, each with a share of the spawns proportional to its
    /// count. Fills and returns the one list that all rows share, which the next call empties;
    /// the kinds drawn by weight grow more likely each time they are passed over. Throws
    /// `std::out_of_range` when no kind is left to spawn.
    std::vector<RegionId>& ConvertToRegions(bool towerDefence) const;

    void Fields(engine::FieldVisitor& v);
};

class RefRoguelikeList : public BaseRefDataSingleton<RefRoguelikeList, RoguelikeData> {
public:
    std::string_view AssetPath() const override { return "Roguelike"; }

    RoguelikeData* Get(int ID) { return First(&RoguelikeData::ID, ID); }

    void CheckRows(TableCheck& check) override;

private:
    friend struct RoguelikeData;
    // The working values that `ConvertToRegions` shares between all rows and calls.
    std::vector<RegionId> regions_;
    int total_ = 0;
    std::map<int, int> passedOver_;
};

}  // namespace game
