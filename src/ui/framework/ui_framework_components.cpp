/*
 * Fills the engine's component registry with the window framework's types, after the foundation's
 * and the dialogs' own registrations. A new component of this framework needs a line in the list
 * here before a layout can name it.
 */
#include "ui/framework/ui_framework_components.h"

#include <mutex>

#include "engine/scene/component_registry.h"
#include "foundation/foundation_components.h"
#include "ui/framework/button_feedback.h"
#include "ui/framework/click_event_listener.h"
#include "ui/framework/dialogs/dialog_windows.h"
#include "ui/framework/event_trigger_listener.h"
#include "ui/framework/passives/wnd_ability_detail.h"
#include "ui/framework/passives/wnd_ability_sub_item.h"
#include "ui/framework/passives/wnd_passive_detail.h"
#include "ui/framework/text_components.h"
#include "ui/framework/tween_extensions.h"
#include "ui/framework/wnd_new_mono.h"

namespace game {

void RegisterUiFrameworkComponents() {
    // These two stand outside the flag and run on every call, so handling repeats is left to them;
    // the flag covers the list below alone.
    RegisterFoundationComponents();
    RegisterDialogComponents();
    static std::once_flag once;
    // Concurrent callers wait here until the first has finished. If a registration throws, the
    // flag stays unset and the next call starts the list again.
    std::call_once(once, [] {
        engine::RegisterComponent<WndNewMono>("WndNewMono");
        engine::RegisterComponent<ClickEventListener>("ClickEventListener");
        engine::RegisterComponent<EventTriggerListener>("EventTriggerListener");
        engine::RegisterComponent<BtnScaleMono>("BtnScaleMono");
        engine::RegisterComponent<MusicButtonMono>("MusicButtonMono");
        engine::RegisterComponent<ToggleItemBase>("ToggleItemBase");
        engine::RegisterComponent<UI_Penetrate>("UI_Penetrate");
        engine::RegisterComponent<MgrUIText>("MgrUIText");
        engine::RegisterComponent<UITextCollecter>("UITextCollecter");
        engine::RegisterComponent<TextTranslation>("TextTranslation");
        engine::RegisterComponent<TextFieldAdapte>("TextFieldAdapte");
        engine::RegisterComponent<TextDataCache>("TextDataCache");
        // Has no data or behaviour of its own; it is registered so that a layout can mark a child
        // for FadeInterface to skip.
        engine::RegisterComponent<PanelTweenMarker>("PanelTweenMarker");
        engine::RegisterComponent<PanelTweenPlus>("PanelTweenPlus");
        engine::RegisterComponent<ActivateOnEnable>("ActivateOnEnable");
        engine::RegisterComponent<WndAbilitySubItem>("WndAbilitySubItem");
        engine::RegisterComponent<WndAbilitySubItem_Fight>("WndAbilitySubItem_Fight");
        engine::RegisterComponent<WndAbilityDetailItem>("WndAbilityDetailItem");
        engine::RegisterComponent<WndPassiveDetailMono>("WndPassiveDetailMono");
        engine::RegisterComponent<WndAbilityDetailMono>("WndAbilityDetailMono");
    });
}

}  // namespace game
