#include "ui/framework/common/common_widgets.h"

#include <fmt/format.h>

#include "engine/ui/graphic.h"
#include "foundation/core/debug_game.h"
#include "foundation/decor/motion_helpers.h"

namespace game::CommonFunction {
namespace {

// The tint of a greyed image; the grey look itself comes from the graphic's grey drawing.
constexpr engine::Color kGreyTint{0, 1, 1, 1};

engine::GameObject* Place(engine::GameObject& item, engine::GameObject& parent) {
    engine::Transform& t = item.Transform();
    t.SetParent(&parent.Transform(), true);
    t.SetLocalScale(engine::Vec3::One());
    const engine::Vec3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, p.y, 0});
    return &item;
}

void LogMissing(const engine::GameObject* parent, const engine::GameObject* other) {
    DebugGame::Log(
        fmt::format("{}  Or    {} Not Found", parent ? parent->Name() : "", other ? other->Name() : ""));
}

}  // namespace

void SetText(engine::Label* label, std::string _content) {
    if (label) label->SetText(std::move(_content));
}

void SetObjActive(engine::GameObject* obj, bool _active) {
    if (obj) obj->SetActive(_active);
}

void SetEnable(engine::Component* component, bool value) {
    if (component) component->SetEnabled(value);
}

void SetColor(engine::Graphic* graphic, engine::Color color) {
    if (graphic) graphic->SetColor(color);
}

void SetGray(engine::UiImage* image, bool isGray) {
    if (!image) return;
    image->SetColor(isGray ? kGreyTint : engine::Color::White());
    image->SetGrey(isGray);
}

void SetGray(engine::GameObject* obj, bool enable, bool child) {
    if (!obj) return;
    if (auto* image = obj->GetComponent<engine::UiImage>()) {
        image->SetRaycastTarget(!enable);
        image->SetGrey(enable);
    }
    if (!child) return;
    std::vector<engine::UiImage*> images;
    obj->GetComponentsInChildren<engine::UiImage>(images);
    for (engine::UiImage* image : images) image->SetGrey(enable);
}

engine::GameObject* GetItemWnd(engine::GameObject* parent, engine::GameObject* prefab) {
    if (!parent || !prefab) {
        LogMissing(parent, prefab);
        return nullptr;
    }
    engine::Ref<engine::GameObject> copy = engine::Instantiate(*prefab);
    return Place(*copy, *parent);
}

engine::GameObject* ResetItemWnd(engine::GameObject* parent, engine::GameObject* existing) {
    if (!parent || !existing) {
        LogMissing(parent, existing);
        return nullptr;
    }
    existing->Transform().SetParent(nullptr, true);
    return Place(*existing, *parent);
}

namespace detail {
engine::GameObject& CloneCell(const engine::GameObject& first, engine::Transform& parent) {
    engine::Ref<engine::GameObject> copy = engine::Instantiate(first, &parent);
    copy->Transform().SetLocalScale(engine::Vec3::One());
    copy->Transform().SetLocalPosition({});
    return *copy;
}
}  // namespace detail

engine::Transform* CreateGuideButton(engine::Transform* target, engine::Transform* parent) {
    if (!target) return nullptr;
    engine::Ref<engine::GameObject> copy = engine::Instantiate(target->GameObject(), parent);
    engine::Transform& t = copy->Transform();
    t.SetPosition(target->Position());
    t.SetLocalScale(engine::Vec3::One());
    copy->AddComponent<KeepPosition>().Target = engine::Ref<engine::Transform>(*target);
    return &t;
}

}  // namespace game::CommonFunction
