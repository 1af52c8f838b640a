/*
 * Shows a talent before and after a level-up or an improvement, with a glow on each quality frame
 * where one exists. `Open` expects the change to be in the record already: it takes the record as
 * the new state and steps back by one for the old. The window holds on to the two glows between
 * openings, replaces them at the next one and forgets them when a view is bound.
 */
#include "ui/gear/train/wnd_train_result.h"

#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/fx/particle_effect.h"
#include "profile/items/talent_data.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/gear/train/train_rules.h"
#include "ui/gear/train/wnd_train.h"

namespace game {

using CommonFunction::SetObjActive;
using CommonFunction::SetText;

namespace {

constexpr std::string_view kGlowFolder = "Effect/UI/";
constexpr std::string_view kFramePrefix = "Quality_";
constexpr std::string_view kGlowPrefix = "Quality_glow_";

// Takes over `made`, which may be null: the frame then merely loses its earlier glow. Without the
// `Destroy`, glows would pile up on a frame with every opening.
void Replace(engine::Ref<engine::GameObject>& fx, engine::GameObject* made) {
    if (fx) engine::Destroy(*fx);
    fx = engine::Ref<engine::GameObject>(made);
}

template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& part) {
    // A missing part becomes a null object, for which `GetQualityFx` makes no glow.
    return part ? &part->GameObject() : nullptr;
}

}  // namespace

void WndTrainResultMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    Keep(name, object, "txtTitle", txtTitle) || Keep(name, object, "btnClose", btnClose) ||
        Keep(name, object, "objCloseBg", objCloseBg) || Keep(name, object, "txtClose", txtClose) ||
        Keep(name, object, "imgQuality_Old", imgQuality_Old) ||
        Keep(name, object, "imgIcon_Old", imgIcon_Old) ||
        Keep(name, object, "imgQuality_New", imgQuality_New) ||
        Keep(name, object, "imgIcon_New", imgIcon_New) || Keep(name, object, "txtAttr", txtAttr) ||
        Keep(name, object, "txtAttr2", txtAttr2) || Keep(name, object, "txtImproveTxt", txtImproveTxt);
}

void WndTrainResult::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndTrainResult::OnInit(WndTrainResultMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndTrainResult::Bind() {
    // The glows of an earlier view went with it.
    fx1 = {};
    fx2 = {};
    if (WndTrainResultMono* view = mono.TryGet())
        CommonFunction::SetCloseClick(
            view->btnClose.TryGet(), view->objCloseBg.TryGet(),
            CommonFunction::VoidDelegate::Bind<&WndTrainResult::OnClickClose>(*this));
}

void WndTrainResult::Open(const WndItemTrain& row, bool isImprove) {
    WndTrainResultMono* view = mono.TryGet();
    const TalentEffectData* data = row.Data();
    const TalentData::Info* info = data ? TalentData::Instance().GetInfo(data->ID) : nullptr;
    // A row without a talent or a record has nothing to compare, so the window is not opened.
    if (!view || !info) return;
    SetText(view->txtTitle.TryGet(), isImprove ? kImproveTitle : kUpgradeTitle);
    SetObjActive(ObjectOf(view->txtImproveTxt), isImprove);
    // A level-up to 21 is compared with level 20 at the same quality; an improvement to quality 3
    // with quality 2 at the same level.
    const int oldLevel = isImprove ? info->Level : info->Level - 1;
    const int oldQuality = isImprove ? info->Quality - 1 : info->Quality;
    SetText(view->txtAttr, train_rules::DescriptionAt(*data, info->Level, info->Quality));
    SetText(view->txtAttr2, train_rules::DescriptionAt(*data, oldLevel, oldQuality));
    CommonFunction::SetIcon(view->imgIcon_Old.TryGet(), data->Icon);
    CommonFunction::SetIcon(view->imgIcon_New.TryGet(), data->Icon);
    CommonFunction::SetIcon(view->imgQuality_Old.TryGet(), CommonFunction::GetQualityImgName(oldQuality));
    CommonFunction::SetIcon(view->imgQuality_New.TryGet(), CommonFunction::GetQualityImgName(info->Quality));
    Replace(fx1, GetQualityFx(ObjectOf(view->imgQuality_Old), oldQuality, kGlowScale));
    Replace(fx2, GetQualityFx(ObjectOf(view->imgQuality_New), info->Quality, kGlowScale));
    OnOpen();
    SetText(view->txtClose.TryGet(), kCloseText);
}

engine::GameObject* WndTrainResult::GetQualityFx(engine::GameObject* parent, int quality, float scale) {
    if (!parent) return nullptr;
    const std::string frame = CommonFunction::GetQualityImgName(quality);
    // The prefix is cut by its length, so the frame name has to begin with it: a frame called
    // `Quality_3` would lead to `Effect/UI/Quality_glow_3`.
    const std::string glow = std::string(kGlowPrefix) + frame.substr(kFramePrefix.size());
    const std::string path = std::string(kGlowFolder) + glow;
    engine::Resources& resources = engine::Resources::Current();
    // A glow that the game lacks is no fault: the frame simply shows none.
    if (resources.Locate(path + ".json").empty()) return nullptr;
    const engine::Template* effect = resources.Load<engine::Template>(path);
    if (!effect) return nullptr;
    engine::Ref<engine::GameObject> copy = effect->Instantiate(&parent->Transform());
    if (!copy) return nullptr;
    // The size goes to the particles, hidden ones included, because the transform's scale is set
    // to one below. A scale of zero or less keeps the template's own sizes.
    if (scale > 0) {
        std::vector<engine::ParticleEffect*> particles;
        copy->GetComponentsInChildren<engine::ParticleEffect>(particles, true);
        for (engine::ParticleEffect* particle : particles) particle->startSizeMultiplier *= scale;
    }
    engine::Transform& placed = copy->Transform();
    // The glow becomes the first of the frame's children, and the position and scale that the
    // template brought along are discarded so that it sits at the frame's origin.
    placed.SetAsFirstSibling();
    placed.SetLocalPosition({});
    placed.SetLocalScale(engine::Vec3::One());
    return copy.TryGet();
}

void WndTrainResult::OnClickClose(engine::GameObject* /*go*/) { OnClose(); }

}  // namespace game
