/*
 * Runs a one-shot animation with a follow-up action. `OnData` stores the action, sets both icons
 * and switches the object and its animator on; `Ani_ShowResult` takes the stored action, runs it
 * and switches both off.
 */
#include "ui/gear/dormant/up_ani_mono.h"

#include "config/misc/ref_model_list.h"
#include "engine/anim/animator.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"

namespace game {

void UpAniMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    Keep(name, object, "img_Item_R", img_Item_R) || Keep(name, object, "img_Item_L", img_Item_L) ||
        Keep(name, object, "objAni", objAni);
}

// Does nothing when `objAni` is unbound or carries no animator.
void UpAniMono::SetAnimating(bool on) {
    engine::GameObject* ani = objAni.TryGet();
    if (engine::Animator* animator = ani ? ani->GetComponent<engine::Animator>() : nullptr)
        animator->SetEnabled(on);
}

void UpAniMono::OnData(int modelId, Callback<> done) {
    done_ = std::move(done);
    Transform().SetLocalPosition({});
    // An id without a row leaves both icons as they were, and the piece still plays.
    if (const ModelData* row = RefModelList::Instance().Get(modelId)) {
        CommonFunction::SetIcon(img_Item_R.TryGet(), row->IconName);
        CommonFunction::SetIcon(img_Item_L.TryGet(), row->IconName);
    }
    GameObject().SetActive(true);
    SetAnimating(true);
}

void UpAniMono::Ani_ShowResult() {
    // Taken first: the action may start the piece again.
    Callback<> done = std::move(done_);
    // Emptied explicitly, so a second result without a new `OnData` runs no action.
    done_ = {};
    if (done) done();
    GameObject().SetActive(false);
    SetAnimating(false);
}

}  // namespace game
