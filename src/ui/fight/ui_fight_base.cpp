#include "ui/fight/ui_fight_base.h"

#include "ui/fight/hud/role_state.h"

// Not built yet: no panel is bound and the book records nothing.

namespace game {

UIFightBase::UIFightBase() = default;
UIFightBase::~UIFightBase() = default;
void UIFightBase::Init() {}
void UIFightBase::AddDic(const PassiveData&, int) {}
void UIFightBase::RemoveLearnSkill(const std::string&) {}

}  // namespace game
