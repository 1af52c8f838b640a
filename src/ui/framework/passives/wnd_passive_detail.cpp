/*
 * Fills the popup of a single passive through the shared card and binds its close button. The
 * values in the description come from the table while there is a local fighter, and are blank
 * otherwise.
 */
#include "ui/framework/passives/wnd_passive_detail.h"

#include <string>
#include <vector>

#include "config/passive/passive_links.h"
#include "ui/framework/common/common_widgets.h"

namespace game {

void WndPassiveDetail::OnBound() {
    if (WndPassiveDetailMono* view = mono.TryGet())
        CommonFunction::SetCloseClick(
            view->CloseBtn.TryGet(), view->objCloseBg.TryGet(),
            CommonFunction::VoidDelegate::Bind<&WndPassiveDetail::OnClickClose>(*this));
}

void WndPassiveDetail::OnClickClose(engine::GameObject* /*go*/) { OnClose(); }

void WndPassiveDetail::RefreshData(const PassiveData& passive, bool isLock) {
    WndPassiveDetailMono* view = mono.TryGet();
    // Without a bound view the call has no effect, so the popup is opened before it is filled.
    if (!view) return;
    std::vector<std::string> values;
    if (PassiveLinks::Current().localFighter.Get())
        values = RefPassiveList::Instance().GetDescValue(passive.Type, passive.Value, passive.Value2,
                                                         passive.ShowNameType);
    else
        values = {std::string(), std::string()};
    view->FillCard(kTitleText, passive, isLock, values);
}

}  // namespace game
