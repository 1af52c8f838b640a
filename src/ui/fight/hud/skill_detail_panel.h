#pragma once
/// The notice of a combined passive: its name, description and icon pop up over the fight and
/// go again after a few seconds of wall-clock time (so also over a paused fight).
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/timers/timer_system.h"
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
    /// The band that pops in.
    engine::Ref<engine::GameObject> Band;
    /// The backgrounds behind the band, every node named "ImageBgs"; they keep the state the
    /// layout gives them.
    std::vector<engine::Ref<engine::GameObject>> ImageBgs;

    /// How long the notice stays, in milliseconds.
    static constexpr int kShowMillis = 2500;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;

private:
    TimerSystem::TimerHandle _hideTimer;
};

}  // namespace game
