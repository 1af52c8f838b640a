#pragma once
/// The bases of every skill and passive configuration. A configuration is one class per id:
/// made once by the registry's content lists (`SkillConfigBase_Abs::Make`), it builds its data
/// record and registers itself (`InitConfig`), and for every cast it builds a fresh main skill
/// whose first step is its `GetFirstSkillBase`.
///
///     class Skill_20000013 : public SkillConfigBase_Abs {
///         void InitConfig() override {
///             _id = "20000013";
///             _dt = std::make_shared<RuneSkillData>(...);
///             Register();
///             RegisterPassive(ConditionType::Reborn, std::make_unique<SkillTriggerCondition_NoParam>(100),
///             true);
///         }
///         SubSkillQueue GetFirstSkillBase(CharacterBaseCtrl& ctrl) override { ... }
///     };
#include <memory>
#include <string>

#include "fight/messages/fight_msg.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/trigger_condition.h"

namespace game {
class CharacterBaseCtrl;
class SkillMain;
}  // namespace game

namespace game::SkillTrigger {

class ISkillConfig {
public:
    virtual ~ISkillConfig() = default;
    virtual void InitConfig() = 0;
    virtual std::shared_ptr<SkillMain> GetSkillMain(const std::string& ownerId) = 0;
    virtual SubSkillQueue GetFirstSkillBase(CharacterBaseCtrl& ctrl) = 0;
    virtual SubSkillQueue GetSecondSkillBase(CharacterBaseCtrl& ctrl) = 0;
    virtual SubSkillQueue GetThirdSkillBase(CharacterBaseCtrl& ctrl) = 0;
};

class SkillConfigBase_Abs : public ISkillConfig, public std::enable_shared_from_this<SkillConfigBase_Abs> {
public:
    /// Makes a configuration and registers it: the constructor, then the most derived
    /// `InitConfig`.
    template <class T, class... Args>
    static std::shared_ptr<T> Make(Args&&... args) {
        auto config = std::make_shared<T>(std::forward<Args>(args)...);
        config->InitConfig();
        return config;
    }

    const std::string& Id() const { return _id; }
    const std::shared_ptr<RuneSkillData>& Dt() const { return _dt; }

    /// Sets the id, builds the data record and registers (`Register`, `RegisterPassive`).
    void InitConfig() override = 0;
    /// A new main skill for the room's fighter `ownerId`, with `GetFirstSkillBase` as its
    /// first step; null when the room has no such fighter.
    std::shared_ptr<SkillMain> GetSkillMain(const std::string& ownerId) override;
    SubSkillQueue GetFirstSkillBase(CharacterBaseCtrl& ctrl) override = 0;
    /// None (empty) for every configuration.
    SubSkillQueue GetSecondSkillBase(CharacterBaseCtrl& ctrl) override;
    SubSkillQueue GetThirdSkillBase(CharacterBaseCtrl& ctrl) override;

protected:
    /// The data record under the id, then the configuration itself. A record whose id is
    /// taken already is logged and not stored.
    void Register();
    /// The passive item of the id (steps between the two of `Register` in the content's
    /// order do not matter: the three maps are independent).
    void RegisterPassive(ConditionType type, ConditionPtr condition, bool canCancelSkill);
    /// Fills a main skill made by a derived `GetSkillMain`: id, not passive, first step.
    void FillSkillMain(SkillMain& main, CharacterBaseCtrl& ctrl);
    /// A plain ring (orbit type `Normal`, no slot key) for the room's fighter `ownerId`, filled
    /// as `GetSkillMain` fills its main skill; null when the room has no such fighter.
    std::shared_ptr<SkillMain> MakePlainRing(const std::string& ownerId);

    std::string _id;
    std::shared_ptr<RuneSkillData> _dt;
};

}  // namespace game::SkillTrigger
