#pragma once
/// The notice of a combined passive: its name, description and icon pop up over the fight and
/// fade by the panel's own animation.
#include <string_view>

#include "engine/core/ref.h"
#include "ui/framework/base_mono.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace game {

struct PassiveData;
class HudText;

class SkillDetailPanel : public BaseMono {
public:
    SkillDetailPanel() { isALLWnd = false; }

    /// Shows the passive and starts the panel's animation.
    void OnOpen(const PassiveData& dt);

    engine::Ref<engine::Label> NameTxt;
    engine::Ref<engine::Label> DescTxt;
    engine::Ref<engine::UiImage> Icon;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

}  // namespace game
