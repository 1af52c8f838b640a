#pragma once
/// The one list behind every chooser of the hero panel (the slot choosers and the feed
/// choosers): a recycling grid of rows cloned from a hidden template, the empty-list text and
/// the close button. A chooser is a configuration of it: which items, which row class, how a
/// row is filled and what its button does.
///
/// A chooser is a sub-panel in the hero panel's view, shown and hidden directly. It is built
/// again with its view at every binding, so the grid's pooled rows never outlive their scene.
#include <functional>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling.h"
#include "profile/items/base_item_info.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/event_trigger_listener.h"

namespace game {

/// The parts that every chooser row shows: the piece's frame, icon, name and level, its two
/// description lines, and the row's button with the worn mark in its place.
class ChooserRow : public BaseMono {
public:
    engine::Ref<engine::UiImage> quality_Img;
    engine::Ref<engine::UiImage> icon_Img;
    engine::Ref<engine::Label> nameTxt;
    engine::Ref<engine::Label> itemLvl;
    engine::Ref<engine::Label> mainPropertyDes;
    engine::Ref<engine::Label> partPropertyDes;
    engine::Ref<engine::GameObject> equipBtn;
    engine::Ref<engine::Label> equipBtnTxt;
    /// Shown in place of the button while the piece is worn.
    engine::Ref<engine::GameObject> equipOverBtn;

    /// Keeps the parts found by name below the row; a recycled row has them already.
    void FindParts();

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
    /// Frame, icon, name in the quality colour and level. `withQuality` writes the name as
    /// "name(quality name)".
    void ShowItem(const BaseItemInfo& item, bool withQuality);
    /// The button with label `labelText` pressing `press`, or the worn mark when `worn`.
    void ShowButton(bool worn, int labelText, EventTriggerListener::VoidDelegate press);

private:
    bool found_ = false;
};

class ChooserList : public BaseMono {
public:
    ChooserList() { isALLWnd = false; }

    /// The grid; it pools the rows by the template's name.
    engine::Ref<engine::RecyclingGrid> LoopListView;
    /// Shown exactly while the list is empty.
    engine::Ref<engine::GameObject> noneText;
    engine::Ref<engine::GameObject> closeBtn;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    /// The row that every row is a copy of; kept hidden.
    engine::Ref<engine::GameObject> rowTemplate;

    bool IsShown() const { return GameObject().ActiveSelf(); }

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
    /// Shows the chooser, its close button bound to `close`.
    void Show(EventTriggerListener::VoidDelegate close);
    void Hide();
    /// The empty-list text, by language id.
    void SetNoneText(int textId);
    /// Builds the grid afresh for `count` rows. Each row that comes into view is a `Row` on a
    /// copy of the template, filled by `fill(row, index)`.
    template <class Row>
    void Build(int count, std::function<void(Row&, int)> fill) {
        BuildRows(count, [fill = std::move(fill)](engine::GameObject& cell, int index) {
            Row& row = cell.GetOrAddComponent<Row>();
            row.FindParts();
            fill(row, index);
        });
    }

private:
    void BuildRows(int count, std::function<void(engine::GameObject&, int)> fill);
    engine::GameObject* Cell(int index);

    std::function<void(engine::GameObject&, int)> fill_;
};

}  // namespace game
