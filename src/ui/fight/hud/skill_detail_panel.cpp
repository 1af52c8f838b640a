/*
 * Fills a popup with a passive's name, description and icon, pops its band in and hides the whole
 * again by timer. BindNode first collects the nodes by name; OnOpen then works with whichever were
 * found and skips the missing ones. The timer handle outlives the call, so that a new opening can
 * replace the pending hide.
 */
#include "ui/fight/hud/skill_detail_panel.h"

#include <string>
#include <vector>

#include "config/passive/ref_passive_list.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "fight/model/hud_text.h"
#include "ui/fight/hud/stand_clear_of_hero.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/ui_cache.h"

namespace game {

void SkillDetailPanel::BindNode(std::string_view name, engine::GameObject& object) {
    if (name == "ImageBgs") {
        ImageBgs.emplace_back(&object);
        return;
    }
    view_binding::Keep(name, object, "NameTxt", NameTxt) ||
        view_binding::Keep(name, object, "DescTxt", DescTxt) ||
        view_binding::Keep(name, object, "Icon", Icon) || view_binding::Keep(name, object, "Band", Band);
}

void SkillDetailPanel::OnOpen(const PassiveData& dt) {
    GameObject().SetActive(true);
    // A notice that was still up takes its place again, as one newly shown does.
    if (auto* place = GameObject().GetComponent<StandClearOfHero>()) place->Place();
    const RefPassiveList& passives = RefPassiveList::Instance();
    if (NameTxt) NameTxt->SetText(passives.GetName(dt));
    if (DescTxt) {
        const std::vector<std::string> values =
            passives.GetDescValue(dt.Type, dt.Value, dt.Value2, dt.ShowNameType);
        DescTxt->SetText(passives.GetDesc(dt, values));
    }
    // A passive with an empty Icon_Id leaves the sprite that is already on the image.
    if (Icon && !dt.Icon_Id.empty()) Icon->SetSprite(MgrSprite::Instance().GetSprite(dt.Icon_Id));
    if (Band) Band->GetOrAddComponent<HudText>().Show(Callback<>());
    TimerSystem& timers = TimerSystem::Inst();
    // Without this, reopening after 1000 ms would let the old timer hide the new notice 1500 ms
    // in, not after its full 2500.
    if (_hideTimer) timers.Remove(_hideTimer);
    engine::Ref<engine::GameObject> self(&GameObject());
    _hideTimer = timers.AddTimer(self, kShowMillis, Callback<>::From([self] {
                                     if (self) self->SetActive(false);
                                 }),
                                 false);
}

}  // namespace game
