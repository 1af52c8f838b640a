/*
 * Runs the endless mode's passive choices on top of the chapter panel. `OnOpen` takes the number
 * of choices owed, and `ChoiceNumber` derives from it which choice of the run is on show. That
 * number keys the saved offer, so when `CheckPassiveItem` lowers the owed count, the number rises
 * and the old record no longer matches.
 */
#include "ui/fight/choice/skill_panel_endless.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/mode/game_mode_endless.h"
#include "fight/mode/game_mode_manager.h"
#include "foundation/json/json_helper.h"
#include "profile/save/keys_progress.h"
#include "ui/fight/choice/skill_panel.h"
#include "ui/fight/result/result_reward_grid.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/view_builder.h"

namespace game {

SkillPanel_Endless* SkillPanel_Endless::Create(engine::Transform* parent) {
    SkillPanel_Endless* panel =
        BuildView<SkillPanel_Endless>(std::string(UIFightBase::kLayoutFolder) + "SkillPanel2", parent);
    // Starts hidden, because `OnOpen` fills the cards only while the panel is not open.
    if (panel) panel->GameObject().SetActive(false);
    return panel;
}

// At difficulty level 5 with 3 choices owed this gives 3, then 4 and 5 as the owed count falls to
// 2 and 1.
int SkillPanel_Endless::ChoiceNumber() const { return DiffultLevel() - _passivePoint + 1; }

void SkillPanel_Endless::OnOpen(int chapter) {
    // Sets the owed count instead of adding to it, and has to precede `ShowItem`, whose offers
    // depend on `ChoiceNumber`.
    _passivePoint = chapter;
    // The older choice panel holds the scene's reference to the confirmation.
    if (!SkillConfirmPanel)
        if (UIFightBase* root = FightRoot(); root && root->SkillPanel)
            SkillConfirmPanel = root->SkillPanel->SkillConfirmPanel;
    OpenCommon();
    if (!IsOpen()) ShowItem(true);
}

void SkillPanel_Endless::ShowItem(bool show) {
    if (!show) {
        SkillPanel2::Close();
        return;
    }
    if (!InitItems(GetPassives(3))) return;
    if (engine::Transform* sheet = Transform().Find("Panel")) PopInOnScreen(*sheet);
}

std::vector<PassiveData*> SkillPanel_Endless::GetPassives(int n) {
    const int number = ChoiceNumber();
    const std::string saved = GameDataManager::EndlessChoosen.Get();
    try {
        // A record saved for choice 3 is not reused for choice 4, even if its passives are still
        // valid.
        if (std::optional<SkillChooseData> record = JsonHelperPlus::FromJson<SkillChooseData>(saved);
            record && record->Level == number)
            if (std::optional<std::vector<PassiveData*>> rows = ParseChoosen(record->Passives, n))
                return *rows;
    } catch (const std::exception&) {
        // A record that does not parse is replaced by a new draw.
    }
    std::vector<PassiveData*> drawn = GetRandomPassives(n, true, true);
    GameDataManager::EndlessChoosen.Set(
        JsonHelperPlus::ToJson(SkillChooseData{number, GetChoosenStr(drawn)}));
    return drawn;
}

}  // namespace game
