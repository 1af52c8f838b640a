#pragma once
/// The reward display that both end screens share: a grid of common reward cells cloned from
/// one template cell, each popping in a moment after the one before, and the reveal of the
/// panel's sheet. Materials, which the run records one entry per drop, are summed per item.
/// Both screens also pay and leave the run alike: the coin reports, the revive offer hidden
/// under an open result, and the way out of the run.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/reward/ref_reward_list.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
class Tracked;
}  // namespace engine

namespace game {

class WndItemRewardMono;

/// The pop-in of a panel or a cell on unscaled time: from `fromScale` it overshoots to 1.08
/// and settles at 1, after `delaySeconds`.
void PopInOnScreen(engine::Transform& transform, float delaySeconds = 0.0f, float fromScale = 0.9f);

class ResultRewardGrid {
public:
    /// Seconds between the pop-ins of two cells.
    static constexpr float kCellGapSeconds = 0.07f;
    /// Seconds a cell takes to pop in (it overshoots, then settles).
    static constexpr float kPopSeconds = 0.22f;

    /// `grid` holds the cells; `cellTemplate` (kept hidden) is what each cell is cloned from.
    void Bind(engine::Ref<engine::Transform> grid, engine::Ref<engine::GameObject> cellTemplate);
    /// Destroys every cell made so far.
    void Clear();

    /// A new cell at the end (`atTop`: at the next place from the top, for bonus cells, with
    /// its bonus mark shown), filled from `reward`; `visible` false leaves it made but hidden.
    /// Null when the grid has no template.
    WndItemRewardMono* Add(const RewardData& reward, bool chestReward, bool visible = true,
                           bool atTop = false);
    /// A cell of the result's unlock form.
    WndItemRewardMono* AddUnlock(const RewardData& reward);

    /// The cells made, in the order made.
    const std::vector<engine::Ref<WndItemRewardMono>>& Cells() const { return _cells; }

    /// "<id>_<count>" entries joined by "|" summed per id, ids in order of first appearance;
    /// malformed entries are skipped.
    static std::vector<std::pair<int, int>> SumMaterials(std::string_view mats);
    /// The reward row of an id, else the row that the drop row of that id names; null when
    /// neither gives one.
    static const RewardData* RewardOrDrop(int id);
    /// A reward row made by code (id 0).
    static RewardData MakeReward(RewardType type, std::string param);

    /// The sheet's reveal on unscaled time: `root` opens from a line to `rootSize`, led by `line`
    /// swelling and settling; `timings` = delay, line swell, line settle, sheet open, in seconds.
    struct RevealTimings {
        float delay, swell, settle, open;
    };
    static void Reveal(engine::RectTransform* root, engine::RectTransform* line, const engine::Tracked& owner,
                       RevealTimings timings);

    /// The gained-coins report of a result: `coinType` "金币" or "钻石", how, how many.
    static void ReportCoins(std::string_view coinType, std::string_view method, int64_t amount);
    /// An open result hides the revive offer.
    static void HideRevive();
    /// Leaves the run: mode state `MissionEnd` and the mode's way out, which loads the lobby.
    static void LeaveRun();

private:
    void PopIn(engine::GameObject& cell);

    engine::Ref<engine::Transform> _grid;
    engine::Ref<engine::GameObject> _template;
    std::vector<engine::Ref<WndItemRewardMono>> _cells;
    int _topCount = 0;
    int _popIndex = 0;
};

}  // namespace game
