#pragma once
/// The endless run's passive choice, opened with the number of choices owed. Its offers are
/// saved with the number of the choice, so that a resumed run shows the same offers for it.
#include "ui/fight/choice/skill_panel2.h"

namespace game {

class SkillPanel_Endless : public SkillPanel2, public FightEndlessChoice {
public:
    /// Builds the panel from the chapter choice's layout under `parent`.
    static SkillPanel_Endless* Create(engine::Transform* parent);

    /// `chapter`: the number of choices owed.
    void OnOpen(int chapter) override;
    using SkillPanel2::OnOpen;
    std::vector<PassiveData*> GetPassives(int n) override;
    void ShowItem(bool isShow) override;

protected:
    /// The endless mode's difficulty level minus the choices owed, plus 1.
    int ChoiceNumber() const override;
};

}  // namespace game
