#pragma once
/// The bases of the orbit-weapon passives. Their main skill is a ring (`SkillMainAround`);
/// blade count, blade effect, radius and start angle depend on the weapon slot ("Weapon_1",
/// "SubWeapon_1", "Weapon_2", "SubWeapon_2"). The inner ring serves the first inner weapon,
/// the outer ring the other three.
#include <memory>
#include <string>

#include "fight/skill/config/skill_config_base.h"

namespace game {
class SkillMainAround;
}

namespace game::SkillTrigger {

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
    /// The blades of a ring before any slot's extra blades (`GlobalParams::InitBladeCount`).
    static int InitBladeCount();
    /// The kind of ring this weapon's slots get: the plain ring here.
    virtual std::shared_ptr<SkillMainAround> NewRing() const;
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
