/*
 * Fills window widgets and places copies of list items, tolerating widgets that a layout lacks.
 * Most setters check their target and forward one call; the icon setter does more, choosing
 * between a flat sprite and a model picture and undoing whichever was shown before. Item placement
 * sets the parent first and then normalises scale and depth, and the guide button adds a component
 * that keeps the copy on its target.
 */
#include "ui/framework/common/common_widgets.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/core/parse.h"
#include "engine/gfx/sprite.h"
#include "engine/render/model_image.h"
#include "engine/ui/graphic.h"
#include "foundation/core/debug_game.h"
#include "foundation/decor/motion_helpers.h"
#include "ui/framework/click_event_listener.h"
#include "ui/framework/ui_cache.h"

namespace game::CommonFunction {
namespace {

// The tint of a greyed image; the grey look itself comes from the graphic's grey drawing.
constexpr engine::Color kGreyTint{0, 1, 1, 1};

// The parent has to be set first: attaching with the world position kept recomputes the local
// values, which would overwrite a scale or z set earlier. x and y stay as that step left them, and
// z 0 puts the item in the parent's plane.
engine::GameObject* Place(engine::GameObject& item, engine::GameObject& parent) {
    engine::Transform& t = item.Transform();
    t.SetParent(&parent.Transform(), true);
    t.SetLocalScale(engine::Vec3::One());
    const engine::Vec3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, p.y, 0});
    return &item;
}

std::string SpriteFile(std::string_view name, std::string_view extension) {
    return "Sprite/" + std::string(name) + std::string(extension);
}

// Either extension is enough; the name itself carries none.
bool HasSpriteFile(std::string_view name) {
    const engine::Resources& resources = engine::Resources::Current();
    return !resources.Locate(SpriteFile(name, ".svg")).empty() ||
           !resources.Locate(SpriteFile(name, ".png")).empty();
}

bool HasModelFile(std::string_view name) {
    return !engine::Resources::Current().Locate("Models/" + std::string(name) + ".json").empty();
}

// Takes null for either object and prints an empty name for it, so the log line shows which of the
// two was missing.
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

void SetButtonClick(engine::GameObject* obj, VoidDelegate _callback) {
    if (obj) ClickEventListener::Get(*obj).onClick = std::move(_callback);
}

// Each object receives its own copy of the handler, so rebinding one later leaves the other as it
// was.
void SetCloseClick(engine::GameObject* close, engine::GameObject* closeBg, const VoidDelegate& _callback) {
    SetButtonClick(close, _callback);
    SetButtonClick(closeBg, _callback);
}

const engine::Sprite* loadSprite(std::string_view spriteName) {
    if (spriteName.empty()) return nullptr;
    return MgrSprite::Instance().GetSprite(spriteName);
}

void SetIcon(engine::UiImage* image, std::string_view _imageName) {
    if (!image) return;
    // A model icon set earlier would draw over the new picture: it goes first.
    auto* model = image->GetComponent<engine::ModelImage>();
    // Done before the choice below, so the paths for a sprite and for no picture both start
    // without a model.
    if (model && !model->ModelPath().empty()) model->SetModelPath("");
    // Items, currencies and keys are models: their pictures come from the icon atlas.
    if (!_imageName.empty() && !HasSpriteFile(_imageName) && HasModelFile(_imageName)) {
        // Reached when no sprite file has the name, so a sprite wins over a model of the same
        // name. The flat sprite is cleared to keep it from showing together with the model
        // picture.
        image->SetSprite(nullptr);
        // The component is added once and reused by later calls on the same image.
        if (!model) model = &image->GameObject().AddComponent<engine::ModelImage>();
        model->SetModelPath("Models/" + std::string(_imageName));
        image->SetEnabled(true);
        return;
    }
    // An empty name ends here as well, since loadSprite returns null for it: the picture is
    // cleared and the image hidden, not left showing the previous icon.
    if (!loadSprite(_imageName)) {
        image->SetSprite(nullptr);
        image->SetEnabled(false);
        return;
    }
    // By path, so that a copy of the cell shows it too.
    image->SetSpritePath("Sprite/" + std::string(_imageName));
    // Needed when an earlier call without a picture disabled the image.
    image->SetEnabled(true);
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
        // Touches are switched on the object's own image alone; child images turn grey below but
        // go on catching touches as before.
        image->SetRaycastTarget(!enable);
        image->SetGrey(enable);
    }
    if (!child) return;
    std::vector<engine::UiImage*> images;
    obj->GetComponentsInChildren<engine::UiImage>(images);
    for (engine::UiImage* image : images) image->SetGrey(enable);
}

void SetBuffTimeTxt(engine::GameObject* ShowObj, engine::Label* buffTxt, std::string_view remainTime) {
    float left = 0;
    // "0" or "-3" hides the object, while "2.5", "0%" and text that is not a number show it: a
    // percent sign skips the number test, and a failed parse does not count as over.
    const bool over = remainTime.empty() || (remainTime.find('%') == std::string_view::npos &&
                                             engine::TryParse(remainTime, left) && left <= 0);
    SetObjActive(ShowObj, !over);
    if (!over) SetText(buffTxt, std::string(remainTime));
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
    // Detached with its world position kept, so Place starts from where the object was on screen
    // even if it already had this parent.
    existing->Transform().SetParent(nullptr, true);
    return Place(*existing, *parent);
}

namespace detail {
// Unlike Place, this drops the world position and puts the copy at the parent's origin.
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
    t.SetLocalScale(engine::Vec3::One());
    KeepPosition& keep = copy->AddComponent<KeepPosition>();
    keep.Target = engine::Ref<engine::Transform>(*target);
    // Follows once right away, so the copy already sits on its target when it is returned and not
    // first at the next update.
    keep.Follow();
    return &t;
}

}  // namespace game::CommonFunction
