#pragma once
/// The AI component that every fighter gets. It builds the entries from the fighter's AI id
/// text, adds an automatic casting entry for each of the fighter's skills marked automatic,
/// and for fighters whose record asks for automatic skills steps every entry whose
/// conditions hold, every frame, in place of the one-entry decision loop. For the hero,
/// which has no table entries, this is what fires its automatic skills at enemies in range.
#include <array>
#include <string>
#include <string_view>

#include "fight/ai/ai_component.h"

namespace game {

class SkillEntityBase;

class AIComponent_Player : public AIComponent {
public:
    /// Skills that never get an automatic entry: the knight laser and its element editions,
    /// which only the knights fire.
    static constexpr std::array<std::string_view, 5> kExcludedSkillIds{"21000052", "22000052", "23000052",
                                                                       "24000052", "20000052"};

    /// Rebuilds the entries from scratch (a repeated call listens to the mode state again).
    void Init(CharacterBaseCtrl& ctrl, const std::string& actions) override;
    /// The automatic entries of the fighter's active skills (with `AutoSkillAI` only).
    void AddSkillAI() override;
    void OnUpdate() override;

    /// One automatic entry for the skill unless one exists.
    void AddSkill(const SkillEntityBase& entity) override;
    void AddSkill(const std::string& skillId);
    /// Some entry's action parameter is this skill id.
    bool Contain(const std::string& skillId) const;
    /// Removes the first automatic casting entry of the skill.
    void RemoveSkillAI(const std::string& skillId);

    /// The row of an automatic entry for a skill of this fighter.
    AIActionData AutoSkillRow(const std::string& skillId) const;
    static bool IsExcluded(const std::string& skillId);
};

}  // namespace game
