/*
 * Lets a tester swap the local hero's skills during a fight and open the level-up choice. BindNode
 * collects the layout's nodes, and Start reads what it stored to set the texts and hook the
 * clicks, so binding must come first. A click on a set button goes to Equip, which finds the
 * clicked object among the bound buttons and keeps the given ids in _ids, so that the next click
 * knows what to take off. When the fight lacks what a click needs, the click logs a warning and
 * changes nothing.
 */
#include "devtools/overlay/test_panel.h"

#include "engine/ui/text_widgets.h"

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "fight/ai/ai_component.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/skill/component/skill_component_normal.h"
#include "ui/fight/choice/skill_panel2.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"

namespace game::dev {
namespace {

// The sets that the panel's buttons give, by the buttons' names in its layout: the hero's
// blade skills, then its field skills.
const std::pair<std::string_view, std::vector<std::string>> kSets[] = {
    {"btnSetBlades", {"20000028", "20000057"}},
    {"btnSetField", {"20000035", "20000036"}},
};

}  // namespace

void TestPanel::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    if (Keep(name, object, "Input", Input) || Keep(name, object, "TestBtn", TestBtn) ||
        Keep(name, object, "HpText", HpText) || Keep(name, object, "DamageText", DamageText) ||
        Keep(name, object, "SkillText", SkillText))
        return;
    // The set buttons share one list: the node's name picks the row of kSets and its ids are
    // stored beside the object. A name that matches no row is ignored.
    for (const auto& [button, ids] : kSets)
        if (name == button) EquipBtns.push_back({engine::Ref<engine::GameObject>(&object), ids});
}

void TestPanel::Start() {
    engine::Transform& root = Transform();
    constexpr std::pair<std::string_view, int> kTexts[] = {{"Panel/Title", 25932},
                                                           {"Panel/Buttons/TestBtn", 25933},
                                                           {"Panel/Buttons/btnSetBlades", 25934},
                                                           {"Panel/Buttons/btnSetField", 25935},
                                                           {"Panel/Input/Placeholder", 25936}};
    // A path that the layout does not have is skipped.
    for (const auto& [path, id] : kTexts)
        if (engine::Transform* node = root.Find(path))
            CommonFunction::SetText(node->GameObject().GetComponentInChildren<engine::Label>(true), id);
    CommonFunction::SetButtonClick(
        TestBtn.TryGet(),
        CommonFunction::VoidDelegate::Owned(*this, [this](engine::GameObject*) { ShowLevelUp(); }));
    for (const EquipBtnParam& entry : EquipBtns)
        CommonFunction::SetButtonClick(
            entry.Btn.TryGet(),
            CommonFunction::VoidDelegate::Owned(*this, [this](engine::GameObject* go) { Equip(go); }));
}

// Takes off what _ids lists before adding anything: going from btnSetBlades to btnSetField removes
// 20000028 and 20000057, then adds 20000035 and 20000036. An object that matches no bound button
// leaves the hero with neither set.
void TestPanel::Equip(engine::GameObject* button) {
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (!hero || !hero->SkillComponent()) {
        engine::log::Warning("skill test: no hero in the fight");
        return;
    }
    SkillComponentBase& skills = *hero->SkillComponent();
    for (const std::string& id : _ids) skills.RemoveSkill(id);
    _ids.clear();
    for (const EquipBtnParam& entry : EquipBtns) {
        if (entry.Btn.TryGet() != button) continue;
        _ids = entry.EquipSkillId;
        if (auto* normal = dynamic_cast<SkillComponent_Normal*>(&skills))
            for (const std::string& id : _ids) normal->AddSkill(id, false);
    }
    // Comes after the skill changes, so the AI is initialised again with the new set in place.
    if (AIComponent* ai = hero->AiComponent()) ai->Init(*hero, "");
    if (SkillText) {
        std::string shown;
        // The first id gets no space before it, so the field set shows as "20000035 20000036".
        for (const std::string& id : _ids) shown += (shown.empty() ? "" : " ") + id;
        SkillText->SetText(shown);
    }
}

// Any link from the mode manager to the panel may be null, so the chain is walked step by step and
// a gap ends in the same warning.
void TestPanel::ShowLevelUp() {
    GameModeManager* modes = GameModeManager::Instance();
    UIFightBase* fight = modes ? modes->uiFightBase.TryGet() : nullptr;
    SkillPanel2* panel = fight ? fight->SkillPanel2.TryGet() : nullptr;
    if (!panel) {
        engine::log::Warning("skill test: the fight has no level-up choice");
        return;
    }
    panel->OnOpen(true);
}

void TestPanel::Update() {
    // The key B is read while the hero stands, and does nothing more.
    if (PlayerCtrl::LocalPlayerInstance())
        (void)engine::World::Current().Get<engine::Input>().KeyPressed("b");
}

}  // namespace game::dev
