/*
 * Fills the end screens' reward grid with cells cloned from one hidden template, and animates the
 * cells and the sheet around them. Bind has to come before Add or AddUnlock, which return null
 * without a grid and a template; otherwise both clone, fill and record a cell. Clear destroys the
 * recorded cells and restarts the two counters that place bonus cells and stagger the pop-ins. The
 * static helpers keep no state: they parse materials, look up reward rows, build the reveal,
 * report coins and leave the run.
 */
#include "ui/fight/result/result_reward_grid.h"

#include <algorithm>
#include <charconv>

#include "config/reward/ref_drop_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "fight/mode/fight_mode_state.h"
#include "fight/mode/game_mode_base.h"
#include "fight/mode/game_mode_manager.h"
#include "services/report/event_report_manager.h"
#include "ui/fight/revive/revive_panel.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/rewards/wnd_item_reward_mono.h"

namespace game {

namespace {

// Largest scale of a cell's pop-in, before it settles at 1.
constexpr float kPopOvershoot = 1.08f;

// Accepts the text only if the whole of it is one int: "12" passes, while "12a", an empty text or
// a number too large for int fails.
bool ParseWhole(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void ResultRewardGrid::Bind(engine::Ref<engine::Transform> grid,
                            engine::Ref<engine::GameObject> cellTemplate) {
    _grid = std::move(grid);
    _template = std::move(cellTemplate);
    if (_template) _template->SetActive(false);
    // The layout's sample cells only show how a filled grid looks.
    if (!_grid) return;
    for (int i = 0; i < _grid->ChildCount(); ++i) {
        engine::GameObject& child = _grid->Child(i).GameObject();
        // The template may itself be a child of the grid, so it is spared; without it Add would
        // have nothing to clone.
        if (&child != _template.TryGet()) engine::Destroy(child);
    }
}

void ResultRewardGrid::Clear() {
    for (engine::Ref<WndItemRewardMono>& cell : _cells)
        if (cell) engine::Destroy(cell->GameObject());
    _cells.clear();
    // Both counters go back to 0, so the next fill puts its first bonus cell at the top and pops
    // its first shown cell without delay.
    _topCount = 0;
    _popIndex = 0;
}

WndItemRewardMono* ResultRewardGrid::Add(const RewardData& reward, bool chestReward, bool visible,
                                         bool atTop) {
    if (!_grid || !_template) return nullptr;
    engine::GameObject& object = CommonFunction::detail::CloneCell(*_template, *_grid);
    object.Transform().SetLocalScale(engine::Vec3::One());
    WndItemRewardMono& cell = WndItemRewardMono::AttachTo(object);
    cell.SetData(reward, chestReward, 0);
    // Child 1 of a cell is its bonus mark, shown on the doubling's cells only.
    if (object.Transform().ChildCount() > 1) object.Transform().Child(1).GameObject().SetActive(atTop);
    // The first bonus cell takes sibling index 0, the second index 1, so they keep their order
    // above the ordinary cells. Cells() still lists them in the order made.
    if (atTop) object.Transform().SetSiblingIndex(_topCount++);
    object.SetActive(visible);
    // A hidden cell takes no delay slot, so the visible ones follow one another without gaps, and
    // it keeps scale 1 for whoever shows it later.
    if (visible) PopIn(object);
    _cells.emplace_back(&cell);
    return &cell;
}

// Unlike Add, this always shows the cell, does not move it among its siblings and leaves its bonus
// mark as the template has it.
WndItemRewardMono* ResultRewardGrid::AddUnlock(const RewardData& reward) {
    if (!_grid || !_template) return nullptr;
    engine::GameObject& object = CommonFunction::detail::CloneCell(*_template, *_grid);
    object.Transform().SetLocalScale(engine::Vec3::One());
    WndItemRewardMono& cell = WndItemRewardMono::AttachTo(object);
    cell.SetDataResultUnLock(reward, true, 0);
    object.SetActive(true);
    PopIn(object);
    _cells.emplace_back(&cell);
    return &cell;
}

void ResultRewardGrid::PopIn(engine::GameObject& cell) {
    // The index counts the cells shown since the last Clear: the first starts at once, the third
    // after 0.07 * 2 = 0.14 seconds. The tiny start scale keeps waiting cells practically out of
    // sight.
    PopInOnScreen(cell.Transform(), kCellGapSeconds * static_cast<float>(_popIndex++), 0.01f);
}

void PopInOnScreen(engine::Transform& transform, float delaySeconds, float fromScale) {
    transform.SetLocalScale(engine::Vec3::One() * fromScale);
    engine::Sequence& pop = engine::tween::NewSequence();
    // Of the 0.22 seconds, the swell to 1.08 takes 70 percent (0.154) and the settling the other
    // 0.066.
    pop.AppendInterval(delaySeconds)
        .Append(engine::tween::Scale(transform, kPopOvershoot, ResultRewardGrid::kPopSeconds * 0.7f)
                    .SetEase(engine::Ease::OutCubic))
        .Append(engine::tween::Scale(transform, 1.0f, ResultRewardGrid::kPopSeconds * 0.3f));
    pop.SetTarget(transform).SetUnscaled();
}

// For example, "5_2|7_1|5_3" gives (5, 5) and (7, 1).
std::vector<std::pair<int, int>> ResultRewardGrid::SumMaterials(std::string_view mats) {
    std::vector<std::pair<int, int>> sums;
    while (!mats.empty()) {
        const size_t bar = mats.find('|');
        const std::string_view entry = mats.substr(0, bar);
        mats = bar == std::string_view::npos ? std::string_view() : mats.substr(bar + 1);
        const size_t underscore = entry.find('_');
        if (underscore == std::string_view::npos) continue;
        int id = 0;
        int count = 0;
        // The split is at the first underscore, so "5_2_1" leaves "2_1" as its count and the entry
        // is dropped.
        if (!ParseWhole(entry.substr(0, underscore), id) || !ParseWhole(entry.substr(underscore + 1), count))
            continue;
        // Searching a vector rather than keying a map is what preserves the order of first
        // appearance.
        auto found =
            std::find_if(sums.begin(), sums.end(), [id](const auto& sum) { return sum.first == id; });
        if (found == sums.end()) {
            sums.emplace_back(id, count);
        } else {
            found->second += count;
        }
    }
    return sums;
}

// The reward table wins: an id found in both tables never reaches its drop row.
const RewardData* ResultRewardGrid::RewardOrDrop(int id) {
    if (const RewardData* reward = RefRewardList::Instance().Get(id)) return reward;
    if (const DropData* drop = RefDropList::Instance().Get(id))
        return RefRewardList::Instance().Get(drop->RewardId);
    return nullptr;
}

RewardData ResultRewardGrid::MakeReward(RewardType type, std::string param) {
    RewardData reward;
    reward.RewardType = type;
    reward.RewardParam = std::move(param);
    return reward;
}

void ResultRewardGrid::Reveal(engine::RectTransform* root, engine::RectTransform* line,
                              const engine::Tracked& owner, RevealTimings timings) {
    constexpr float kRootWidth = 1000.0f;
    constexpr float kRootHeight = 1500.0f;
    constexpr float kLineStart = 100.0f;
    constexpr float kLineSwell = 200.0f;
    constexpr float kLineRest = 120.0f;
    if (!root || !line) return;
    root->SetSizeDelta({kRootWidth, 0.0f});
    line->SetSizeDelta({line->SizeDelta().x, kLineStart});
    // Each tween ends with its rectangle, so the raw pointers are never followed after it.
    auto height = [](engine::RectTransform* rect, float width, float to, float seconds) -> engine::Tween& {
        engine::Tween& tween =
            engine::tween::To<float>([rect] { return rect->SizeDelta().y; },
                                     [rect, width](const float& h) {
                                         // A negative width keeps the rectangle's present one, as
                                         // the line needs; the sheet is held at 1000.
                                         rect->SetSizeDelta({width < 0 ? rect->SizeDelta().x : width, h});
                                     },
                                     to, seconds);
        return tween.SetTarget(*rect).SetEase(engine::Ease::OutCubic);
    };
    engine::Sequence& reveal = engine::tween::NewSequence();
    // Appended steps run one after another: the line's height goes from 100 to 200 and back to
    // 120, and only then does the sheet open from 0 to 1500.
    reveal.AppendInterval(timings.delay)
        .Append(height(line, -1.0f, kLineSwell, timings.swell))
        .Append(height(line, -1.0f, kLineRest, timings.settle))
        .Append(height(root, kRootWidth, kRootHeight, timings.open));
    reveal.SetTarget(owner).SetUnscaled();
}

void ResultRewardGrid::ReportCoins(std::string_view coinType, std::string_view method, int64_t amount) {
    // The type is fixed to gained coins; the revive panel reports what it spends itself, as
    // gt_cost_coins.
    EventReportManager::ReportCoins(ReportType_Ver2::gt_get_coins, coinType, method, amount);
}

void ResultRewardGrid::HideRevive() {
    GameModeManager* manager = GameModeManager::Instance();
    UIFightBase* root = manager && manager->uiFightBase ? manager->uiFightBase.TryGet() : nullptr;
    if (root && root->RevivePanel) root->RevivePanel->Hide();
}

void ResultRewardGrid::LeaveRun() {
    GameModeBase* mode = RunningMode();
    if (!mode) return;
    // The state is set before the exit, so code run by ExitGame already finds the mode in
    // MissionEnd.
    mode->SetModeState(ModeState::MissionEnd);
    mode->ExitGame();
}

}  // namespace game
