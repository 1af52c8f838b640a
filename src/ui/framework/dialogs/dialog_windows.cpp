/*
 * Fills two separate lookup tables, both keyed by plain strings. One ties window names to the
 * window classes that MgrNewUI handles, the other ties component names to the types that scenes
 * and templates place. Neither function opens a window. A window bound in the first table has its
 * view class registered in the second, so a new dialog usually needs a line in both.
 */
#include "ui/framework/dialogs/dialog_windows.h"

#include "engine/scene/component_registry.h"
#include "ui/framework/back_button.h"
#include "ui/framework/components/cool_down_mask.h"
#include "ui/framework/components/panel_components.h"
#include "ui/framework/components/view_records.h"
#include "ui/framework/dialogs/fight_dialogs.h"
#include "ui/framework/dialogs/wnd_common_info.h"
#include "ui/framework/dialogs/wnd_new_confirmation.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/mgr_new_ui.h"
#include "ui/framework/rewards/wnd_item_reward_mono.h"
#include "ui/framework/rewards/wnd_reward_info.h"

namespace game {

// WndNewConfirmation2 has no row here, so its user has to bind it before showing it.
void BindDialogWindows() {
    MgrNewUI& ui = MgrNewUI::Instance();
    ui.SetBinding("WndNewHint", WndBinding::Of<WndNewHint>());
    ui.SetBinding("WndNewConfirmation", WndBinding::Of<WndNewConfirmation>());
    ui.SetBinding("WndNewConfirmation3", WndBinding::Of<WndNewConfirmation3>());
    ui.SetBinding("WndCommonInfo", WndBinding::Of<WndCommonInfo>());
    ui.SetBinding("WndRewardInfo", WndBinding::Of<WndRewardInfo>());
}

void RegisterDialogComponents() {
    using engine::RegisterComponent;
    // The compiler checks the type but not the string, so a renamed class needs its string
    // compared with the layouts that use it. Here class and string both begin with "Wne".
    RegisterComponent<WneNewHintMono>("WneNewHintMono");
    RegisterComponent<WndNewConfirmationMono>("WndNewConfirmationMono");
    RegisterComponent<WndNewConfirmation3Mono>("WndNewConfirmation3Mono");
    RegisterComponent<WndCommonInfoMono>("WndCommonInfoMono");
    RegisterComponent<WndRewardInfoMono>("WndRewardInfoMono");
    RegisterComponent<WndItemRewardMono>("WndItemRewardMono");
    // A plain scene component like HintInstanceMono below: neither has a window row above.
    RegisterComponent<WndConfirm>("WndConfirm");
    // The closes of the dialogs carry the mark that Escape presses.
    RegisterComponent<BackButton>("BackButton");
    RegisterComponent<BackKey>("BackKey");
    RegisterComponent<HintInstanceMono>("HintInstanceMono");
    RegisterComponent<SingleItemCD>("SingleItemCD");
    RegisterComponent<RebuildLayout>("RebuildLayout");
    RegisterComponent<SliderControl>("SliderControl");
    RegisterComponent<SetCanvasBounds>("SetCanvasBounds");
    RegisterComponent<CustomDepth>("CustomDepth");
    RegisterComponent<Panel_Close>("Panel_Close");
    RegisterComponent<ShowUI>("ShowUI");
    RegisterComponent<GridBaseMono>("GridBaseMono");
}

}  // namespace game
