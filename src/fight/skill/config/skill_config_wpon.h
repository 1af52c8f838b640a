#pragma once
/// The bases of the orbit-weapon passives. Their main skill is a ring (`SkillMainAround`);
/// blade count, blade effect, radius and start angle depend on the weapon slot ("Weapon_1",
/// "SubWeapon_1", "Weapon_2", "SubWeapon_2"). The inner ring serves the first inner weapon,
/// the outer ring the other three.
#include <functional>
#include <memory>
#include <string>

#include "fight/skill/config/skill_config_base.h"

namespace game {
class SkillMainAround;
}

namespace game::SkillTrigger {

/// The hero's extra blades and blade effects of its four weapon slots, as the equipment
/// component holds them (1 "Weapon_1", 2 the first inner weapon, 3 "Weapon_2", 4
/// "SubWeapon_2").
struct WponRingValues {
    int Wpon1AddBlade = 0;
    int Wpon2AddBlade = 0;
    int Wpon3AddBlade = 0;
    int Wpon4AddBlade = 0;
    std::string Wpon1FxName;
    std::string Wpon2FxName;
    std::string Wpon3FxName;
    std::string Wpon4FxName;
};

/// Where the rings read the hero's slot values at the moment of a call; the equipment
/// connects it. While nothing is connected there are no extra blades and no effect names.
struct WponRingSource {
    std::function<WponRingValues()> Read;
    WponRingValues Get() const { return Read ? Read() : WponRingValues{}; }
};

class SkillConfigWpon : public SkillConfigBase_Abs {
public:
    static constexpr const char* Weapon_1 = "Weapon_1";
    static constexpr const char* SubWeapon_1 = "SubWeapon_1";
    static constexpr const char* Weapon_2 = "Weapon_2";
    static constexpr const char* SubWeapon_2 = "SubWeapon_2";

    /// A plain ring (orbit type `Normal`, no slot key).
    std::shared_ptr<SkillMain> GetSkillMain(const std::string& ownerId) override;
    virtual std::shared_ptr<PointerDt> GetPointer() = 0;
    virtual std::shared_ptr<BuffRuneData> GetBuff() = 0;
    /// The ring of slot `key`, its first step `GetFirstSkillBase(ctrl, key)`.
    virtual std::shared_ptr<SkillMain> GetSkillMain(const std::string& ownerId, const std::string& key);
    /// The blades of slot `key`; none in this class.
    virtual SubSkillQueue GetFirstSkillBase(CharacterBaseCtrl& ctrl, const std::string& key);
    virtual int GetBladeCount(const std::string& key) = 0;
    virtual std::string GetWponFx(const std::string& key) = 0;
    virtual float GetRadius(const std::string& key, float defDis) = 0;

    using SkillConfigBase_Abs::GetFirstSkillBase;

    /// The registration of a weapon passive: record, passive item (`Reborn`, sure to hold,
    /// cancellable), configuration.
    void SaveSkill();

protected:
    std::shared_ptr<SkillMainAround> MakeRing(const std::string& ownerId, const std::string& key);
};

class SkillConfigWpon_In : public SkillConfigWpon {
public:
    using SkillConfigWpon::GetSkillMain;
    std::shared_ptr<SkillMain> GetSkillMain(const std::string& ownerId, const std::string& key) override;
    std::shared_ptr<PointerDt> GetPointer() override;
    std::shared_ptr<BuffRuneData> GetBuff() override;
    int GetBladeCount(const std::string& key) override;
    std::string GetWponFx(const std::string& key) override;
    float GetRadius(const std::string& key, float defDis) override;
};

class SkillConfigWpon_Out : public SkillConfigWpon {
public:
    using SkillConfigWpon::GetSkillMain;
    std::shared_ptr<SkillMain> GetSkillMain(const std::string& ownerId, const std::string& key) override;
    std::shared_ptr<PointerDt> GetPointer() override;
    std::shared_ptr<BuffRuneData> GetBuff() override;
    int GetBladeCount(const std::string& key) override;
    std::string GetWponFx(const std::string& key) override;
    float GetRadius(const std::string& key, float defDis) override;
    /// The start-angle offset of the first build: "Weapon_2" 40, "SubWeapon_2" 20, else 0.
    float GetAngleOffset(const std::string& key) const;
};

}  // namespace game::SkillTrigger
