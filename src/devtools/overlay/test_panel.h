#pragma once
/// The skill test panel of a fight: buttons that give the hero a set of skills in place of the
/// last set, and one that opens the level-up choice in its test form. Only `--dev` puts it into
/// the fight (key F4 shows it).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "ui/framework/base_mono.h"

namespace engine {
class InputField;
class Label;
}  // namespace engine

namespace game::dev {

class TestPanel final : public BaseMono {
public:
    static constexpr std::string_view kLayout = "UI/Layouts/Dev/TestPanel";

    struct EquipBtnParam {
        engine::Ref<engine::GameObject> Btn;
        std::vector<std::string> EquipSkillId;
    };

    engine::Ref<engine::InputField> Input;
    engine::Ref<engine::GameObject> TestBtn;
    engine::Ref<engine::Label> HpText, DamageText, SkillText;
    std::vector<EquipBtnParam> EquipBtns;

    /// Takes the last button's skills off the hero and gives it `button`'s.
    void Equip(engine::GameObject* button);
    void ShowLevelUp();
    const std::vector<std::string>& EquippedIds() const { return _ids; }

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
    void Start() override;
    void Update() override;

private:
    std::vector<std::string> _ids;
};

}  // namespace game::dev
