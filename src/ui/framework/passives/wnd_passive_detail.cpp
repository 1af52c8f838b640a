#include "ui/framework/passives/wnd_passive_detail.h"

#include <string>
#include <vector>

#include "config/passive/passive_links.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/passives/passive_parts.h"

namespace game {

void WndPassiveDetailMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    Keep(name, object, "Txt_Title", Txt_Title) || Keep(name, object, "CombineSkillName", CombineSkillName) ||
        Keep(name, object, "CombineSkillDesc", CombineSkillDesc) || Keep(name, object, "CloseBtn", CloseBtn);
}

void WndPassiveDetail::OnInit(WndPassiveDetailMono* view) {
    BaseWndSingleton::OnInit(view);
    BindClose();
}

void WndPassiveDetail::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    BindClose();
}

void WndPassiveDetail::BindClose() {
    if (auto* view = mono.TryGet())
        passive_parts::FindTile(view->Transform(),
                                {&view->Icon, &view->Quality_Icon, &view->QualityBG_Icon, &view->Empty});
    if (WndPassiveDetailMono* view = mono.TryGet())
        CommonFunction::SetButtonClick(
            view->CloseBtn.TryGet(),
            CommonFunction::VoidDelegate::Bind<&WndPassiveDetail::OnClickClose>(*this));
}

void WndPassiveDetail::OnClickClose(engine::GameObject* /*go*/) { OnClose(); }

void WndPassiveDetail::RefreshData(const PassiveData& passive, bool isLock) {
    WndPassiveDetailMono* view = mono.TryGet();
    if (!view) return;
    CommonFunction::SetText(view->Txt_Title.TryGet(), kTitleText);
    std::vector<std::string> values;
    if (PassiveLinks::Current().localFighter.Get())
        values = RefPassiveList::Instance().GetDescValue(passive.Type, passive.Value, passive.Value2,
                                                         passive.ShowNameType);
    else
        values = {std::string(), std::string()};
    passive_parts::FillDetail({.name = view->CombineSkillName.TryGet(),
                               .desc = view->CombineSkillDesc.TryGet(),
                               .icon = view->Icon.TryGet(),
                               .frame = view->Quality_Icon.TryGet(),
                               .background = view->QualityBG_Icon.TryGet(),
                               .empty = view->Empty.TryGet()},
                              passive, isLock, values);
}

}  // namespace game
