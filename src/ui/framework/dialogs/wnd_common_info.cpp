/*
 * Shows one fixed explanation in a popup. BindNode collects the layout's nodes by name, OnInit
 * attaches one handler to both the button and the dim, and opening writes the texts first.
 */
#include "ui/framework/dialogs/wnd_common_info.h"

#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"

namespace game {

void WndCommonInfoMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // Keep returns true on a matching name, so the chain stops there; its overall result is not
    // used.
    Keep(name, object, "btnClose", btnClose) || Keep(name, object, "objCloseBg", objCloseBg) ||
        Keep(name, object, "txtTitle", txtTitle) || Keep(name, object, "txtContent", txtContent);
}

void WndCommonInfo::OnInit(WndCommonInfoMono* _T2) {
    BaseWndSingleton::OnInit(_T2);
    if (!mono) return;
    CommonFunction::SetCloseClick(mono->btnClose.TryGet(), mono->objCloseBg.TryGet(),
                                  CommonFunction::VoidDelegate::Bind<&WndCommonInfo::OnClickClose>(*this));
}

// The parameters are unnamed because they are ignored; the overload without arguments does the
// opening.
void WndCommonInfo::OnOpen(int /*titleId*/, int /*contentId*/) {
    CommonFunction::SetText(mono ? mono->txtTitle.TryGet() : nullptr, kTitleText);
    CommonFunction::SetText(mono ? mono->txtContent.TryGet() : nullptr, kContentText);
    OnOpen();
}

void WndCommonInfo::OnClickClose(engine::GameObject*) { OnClose(); }

}  // namespace game
