#pragma once
/// One offer of a passive choice: icon, quality frame and background, name and description,
/// the level that taking it reaches, and the mark of a worn item that gives this passive extra
/// copies. Tapping it hands the passive to the confirmation.
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Label;
class UiImage;
}  // namespace engine

namespace game {

struct PassiveData;
class SkillPanelBase;

class UIPassiveItem : public engine::Component {
public:
    /// Finds the item's parts among its children (by name).
    void BindParts();
    virtual void Init(const PassiveData& data, SkillPanelBase& owner);
    virtual void OnClick(engine::GameObject* go);

    const PassiveData* Dt() const { return dt; }

    engine::Ref<engine::UiImage> Image, ImageBg, ImageBgBg, imgEquipQuality, imgEquipIcon;
    engine::Ref<engine::Label> NameTxt, DescTxt;
    /// "Lv. 1" for a passive new to the run, "Lv. 1 → 2" for one the hero holds; absent on
    /// items whose layout has no level line.
    engine::Ref<engine::Label> LevelTxt;
    engine::Ref<engine::GameObject> goAddition;

protected:
    /// Shows the equipment mark when a worn item gives this passive.
    void CheckAddition(const PassiveData& passive);
    void ShowLevel(const PassiveData& passive);
    /// Sets the sprite of that name; an empty name leaves the image as it is.
    static void SetSprite(const engine::Ref<engine::UiImage>& image, const std::string& name);

    const PassiveData* dt = nullptr;
    engine::Ref<SkillPanelBase> panel;
};

}  // namespace game
