/*
 * Binds and fills the card that the passive popups share. Named parts arrive one node at a time
 * through `BindCard`, the icon parts come from one search in `FindCard`, and `FillCard` writes a
 * passive into them, so both binding steps have to come first.
 */
#include "ui/framework/passives/passive_detail_base.h"

#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/passives/passive_parts.h"

namespace game {

bool PassiveDetailMonoBase::BindCard(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The chain stops at the first match, so a node fills at most one field, and the result tells
    // a derived view whether the name is already taken.
    return Keep(name, object, "Txt_Title", Txt_Title) ||
           Keep(name, object, "CombineSkillName", CombineSkillName) ||
           Keep(name, object, "CombineSkillDesc", CombineSkillDesc) ||
           Keep(name, object, "CloseBtn", CloseBtn) || Keep(name, object, "objCloseBg", objCloseBg);
}

void PassiveDetailMonoBase::FindCard() {
    passive_parts::FindTile(Transform(), {&Icon, &Quality_Icon, &QualityBG_Icon, &Empty});
}

void PassiveDetailMonoBase::FillCard(int titleText, const PassiveData& passive, bool isLock,
                                     std::span<const std::string> values) {
    CommonFunction::SetText(Txt_Title.TryGet(), titleText);
    passive_parts::FillDetail({.name = CombineSkillName.TryGet(),
                               .desc = CombineSkillDesc.TryGet(),
                               .icon = Icon.TryGet(),
                               .frame = Quality_Icon.TryGet(),
                               .background = QualityBG_Icon.TryGet(),
                               .empty = Empty.TryGet()},
                              passive, isLock, values);
}

}  // namespace game
