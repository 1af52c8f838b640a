#pragma once
/// The season pass's level track: the points of each level and its two rewards.
#include <string>
#include <string_view>

#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

struct SeasonPassData {
    /// The pass level, from 0.
    int ID = 0;
    /// Points needed at this level to reach the next one.
    int Points = 0;
    /// Reward id of the free track.
    int FreeReward = 0;
    /// Reward id of the second track.
    int Reward = 0;
    /// Not empty: the pass window highlights the level and its tip shows `Reward`.
    std::string Tip;

    void Fields(engine::FieldVisitor& v) {
        v("ID", ID)("Points", Points)("FreeReward", FreeReward)("Reward", Reward)("Tip", Tip);
    }
};

class RefSeasonPassList : public BaseRefDataSingleton<RefSeasonPassList, SeasonPassData> {
public:
    /// Levels per page of the pass window, after the first level.
    static constexpr int kLevelsPerPage = 5;

    std::string_view AssetPath() const override { return "SeasonPass"; }

    /// Sets `Part`.
    void OnLoaded() override;

    SeasonPassData* Get(int ID) { return First(&SeasonPassData::ID, ID); }

    void CheckRows(TableCheck& check) override;

    /// The number of five-level pages after the first level: ceil((rows − 1) / 5).
    int Part = 0;
};

}  // namespace game
