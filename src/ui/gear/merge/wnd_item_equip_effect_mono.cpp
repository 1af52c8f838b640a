/*
 * Binds a line object to its icon and text, then fills it from one effect. AttachTo finds the two
 * parts that SetData writes to, so it comes first; SetData can then run again and again on the
 * same line, and it sets the line's visibility itself.
 */
#include "ui/gear/merge/wnd_item_equip_effect_mono.h"

#include "config/passive/ref_passive_list.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/passives/passive_parts.h"

namespace game {

WndItemEquipEffectMono& WndItemEquipEffectMono::AttachTo(engine::GameObject& line) {
    WndItemEquipEffectMono& view = line.GetOrAddComponent<WndItemEquipEffectMono>();
    passive_parts::Find(view.Transform(), "Icon", view.Icon);
    passive_parts::Find(view.Transform(), "Text", view.Text);
    return view;
}

void WndItemEquipEffectMono::SetData(const EquipEffectData* effect) {
    if (!effect) {
        GameObject().SetActive(false);
        return;
    }
    engine::UiImage* icon = Icon.TryGet();
    if (effect->Type == EquipEffectType::PassiveData) {
        CommonFunction::SetObjActive(icon ? &icon->GameObject() : nullptr, true);
        // A passive id without a row keeps whatever icon the line showed.
        if (const PassiveData* passive = RefPassiveList::Instance().Get(effect->Value))
            CommonFunction::SetIcon(icon, passive->Icon_Id);
    } else {
        CommonFunction::SetObjActive(icon ? &icon->GameObject() : nullptr, false);
    }
    std::string desc;
    // A description that does not format is logged and leaves `desc` empty, so the line still
    // appears, without the text of the effect it showed before.
    try {
        desc = effect->GetDesc();
    } catch (const engine::FormatError& error) {
        engine::log::Error("equipment effect {}: description does not format: {}", effect->Id, error.what());
    }
    CommonFunction::SetText(Text.TryGet(), std::move(desc));
    GameObject().SetActive(true);
}

}  // namespace game
