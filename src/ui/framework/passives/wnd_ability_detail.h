#pragma once
/// The detail popup of a combined passive: the passive as in the passive popup, and below it
/// the passives that make it, joined by plus signs, each shown only once the player has
/// learned it in some fight.
#include <deque>
#include <string_view>

#include "config/passive/ref_passive_list.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/passives/passive_detail_base.h"

namespace game {

/// One ingredient cell; its parts are children named like its fields.
class WndAbilityDetailItem : public engine::Component {
public:
    engine::Ref<engine::Label> SkillName;
    engine::Ref<engine::UiImage> Icon;
    engine::Ref<engine::UiImage> Quality_Icon;
    engine::Ref<engine::UiImage> QualityBG_Icon;
    /// The icon frame.
    engine::Ref<engine::GameObject> IconParent;
    /// The placeholder of a passive not learned yet.
    engine::Ref<engine::GameObject> Empty;

    static WndAbilityDetailItem& AttachTo(engine::GameObject& cell);
    void FindParts();
    /// A learned passive with name and icon; otherwise (also for no passive) "? ? ?".
    void SetData(const PassiveData* passive, bool hasLearn);
};

/// The card, and below it the row of ingredients with its texts and templates.
class WndAbilityDetailMono : public PassiveDetailMonoBase {
public:
    engine::Ref<engine::Label> Txt_GetWay;
    engine::Ref<engine::Label> Txt_Tip;
    /// Template of an ingredient cell (kept hidden).
    engine::Ref<engine::GameObject> ItemTemplate;
    /// Template of a plus sign (kept hidden).
    engine::Ref<engine::GameObject> Plus;
    /// The row of ingredients.
    engine::Ref<engine::GameObject> GridTrans;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndAbilityDetail : public PassiveDetailWndBase<WndAbilityDetail, WndAbilityDetailMono> {
public:
    static constexpr int kTitleText = 2178;
    static constexpr int kGetWayText = 2171;
    static constexpr int kTipText = 2172;

    /// Fills the popup; `learnSkill` is the combination's '|'-separated ingredient ids. The row
    /// of an earlier filling is emptied first, however the popup was closed.
    void RefreshData(const PassiveData& passive, std::string_view learnSkill, bool isLock);
    /// Empties the ingredient row and closes.
    void Close();
    /// Returns every child of the row to its pool.
    void Hide();

    /// Pooled ingredient cells and plus signs, ready for the next filling.
    std::deque<engine::Ref<engine::GameObject>> _queue;
    std::deque<engine::Ref<engine::GameObject>> _plusQueue;

protected:
    /// Drops the pools of an earlier view, hides the templates and binds the close button.
    void OnBound() override;

private:
    void OnClickClose(engine::GameObject* go);
    engine::GameObject* Take(std::deque<engine::Ref<engine::GameObject>>& pool, engine::GameObject* tmpl);
};

}  // namespace game
