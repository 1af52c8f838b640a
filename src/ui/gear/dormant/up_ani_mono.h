#pragma once
/// A small animated piece that shows an item's icon twice and tells when its animation has
/// reached its result. Nothing places or starts it.
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "foundation/events/callback.h"
#include "ui/framework/base_mono.h"

namespace game {

class UpAniMono : public BaseMono {
public:
    engine::Ref<engine::UiImage> img_Item_R;
    engine::Ref<engine::UiImage> img_Item_L;
    /// The object whose animator plays.
    engine::Ref<engine::GameObject> objAni;

    /// Shows the icon of model row `modelId` (when there is one) and plays; `done` runs when
    /// the animation reaches its result.
    void OnData(int modelId, Callback<> done);
    /// The animation's result: runs the pending action, then hides and stops.
    void Ani_ShowResult();

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;

private:
    void SetAnimating(bool on);
    Callback<> done_;
};

}  // namespace game
