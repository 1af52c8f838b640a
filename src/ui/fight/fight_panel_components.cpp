/*
 * Registers the component types that fight layouts can refer to by name, in one function that may
 * be called repeatedly.
 */
#include "ui/fight/fight_panel_components.h"

#include <mutex>

#include "engine/scene/component_registry.h"
#include "ui/fight/choice/passive_ui.h"
#include "ui/fight/choice/ui_passive_item.h"
#include "ui/fight/dormant/network_views.h"
#include "ui/fight/guide/hand_guide.h"
#include "ui/fight/hp/hp_bar_ctrl.h"
#include "ui/fight/hp/hp_item_3d.h"
#include "ui/fight/hud/fade_over_hero.h"
#include "ui/fight/hud/stand_clear_of_hero.h"
#include "ui/fight/result/level_up_panel.h"

namespace game {

void RegisterFightPanelComponents() {
    static std::once_flag once;
    // The flag is shared by all callers, so repeated or simultaneous calls register the set once,
    // and a call returns only when that set is complete.
    std::call_once(once, [] {
        // The string is the key by which data files find the type. It has to match their spelling
        // exactly, including odd ones such as "SkillPassiveCompoent", so renaming a class must not
        // change its string.
        engine::RegisterComponent<HpBarCtrl>("HpBarCtrl");
        engine::RegisterComponent<HpItem_3D>("HpItem_3D");
        engine::RegisterComponent<HpUIRoot_3D>("HpUIRoot_3D");
        // A guide lifts a copy of an offer above its dim.
        engine::RegisterComponent<UIPassiveItem>("UIPassiveItem");
        engine::RegisterComponent<HandGuide>("HandGuide");
        engine::RegisterComponent<GuideModeManager>("GuideModeManager");
        engine::RegisterComponent<MiniMap_Head>("MiniMap_Head");
        engine::RegisterComponent<PassiveUI>("PassiveUI");
        engine::RegisterComponent<PassiveSkillInfoMono>("PassiveSkillInfoMono");
        engine::RegisterComponent<SkillPassiveCompoent>("SkillPassiveCompoent");
        engine::RegisterComponent<WndLearnPassiveItem>("WndLearnPassiveItem");
        engine::RegisterComponent<FadeOverHero>("FadeOverHero");
        engine::RegisterComponent<StandClearOfHero>("StandClearOfHero");
        engine::RegisterComponent<LevelUpPanel>("LevelUpPanel");
    });
}

}  // namespace game
