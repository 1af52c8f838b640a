/*
 * Finds the parts of passive cells and popups by object name and fills the card that the detail
 * popups share. The Find overloads differ in the type of the field they set: an object, a label on
 * the found object or below it, or an image that is added when there is none. FindTile does the
 * same with a search that skips some branches. FillDetail then writes a passive, or its locked
 * look, into parts that were found before. An added image starts disabled, and SetPassiveIcon is
 * what turns it on here.
 */
#include "ui/framework/passives/passive_parts.h"

#include "config/passive/ref_passive_list.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/passives/wnd_ability_sub_item.h"

namespace game::passive_parts {

namespace {

/// The first object of that name below `root`, not looking into the close button or templates.
engine::GameObject* FindOutsideTemplates(const engine::Transform& root, std::string_view name) {
    for (engine::Transform* child : root.Children()) {
        const std::string& childName = child->GameObject().Name();
        // The test comes before the name match and before the descent, so a skipped object hides
        // its whole branch. An "Icon" below "CloseBtn" is passed over, and the search goes on with
        // the next sibling.
        if (childName == "CloseBtn" || childName == "ItemTemplate" || childName == "Plus") continue;
        if (childName == name) return &child->GameObject();
        if (engine::GameObject* found = FindOutsideTemplates(*child, name)) return found;
    }
    return nullptr;
}

// Null stays null, so a missing part ends as an empty reference and not as a new object. An added
// image is disabled and takes no raycasts, so it neither shows nor catches presses before it gets
// an icon.
engine::UiImage* ImageOn(engine::GameObject* object) {
    if (!object) return nullptr;
    if (auto* image = object->GetComponent<engine::UiImage>()) return image;
    engine::UiImage& image = object->AddComponent<engine::UiImage>();
    image.SetRaycastTarget(false);
    image.SetEnabled(false);
    return &image;
}

}  // namespace

engine::GameObject* FindObject(const engine::Transform& root, std::string_view name) {
    // A child is compared before its own children, and its whole branch is searched before the
    // next sibling. With the children "Row" (holding an "Icon") and "Icon", the one inside "Row"
    // is returned, so the order in the layout decides between equal names.
    for (engine::Transform* child : root.Children()) {
        if (child->GameObject().Name() == name) return &child->GameObject();
        if (engine::GameObject* found = FindObject(*child, name)) return found;
    }
    return nullptr;
}

void Find(const engine::Transform& root, std::string_view name, engine::Ref<engine::GameObject>& field) {
    // The field is overwritten even when nothing is found, so a repeated search leaves no
    // reference from an earlier one.
    field = engine::Ref<engine::GameObject>(FindObject(root, name));
}

void Find(const engine::Transform& root, std::string_view name, engine::Ref<engine::Label>& field) {
    engine::GameObject* object = FindObject(root, name);
    field =
        engine::Ref<engine::Label>(object ? object->GetComponentInChildren<engine::Label>(true) : nullptr);
}

void Find(const engine::Transform& root, std::string_view name, engine::Ref<engine::UiImage>& field) {
    field = engine::Ref<engine::UiImage>(ImageOn(FindObject(root, name)));
}

void FindTile(const engine::Transform& root, const TileParts& parts) {
    *parts.icon = engine::Ref<engine::UiImage>(ImageOn(FindOutsideTemplates(root, "Icon")));
    *parts.frame = engine::Ref<engine::UiImage>(ImageOn(FindOutsideTemplates(root, "Quality_Icon")));
    *parts.background = engine::Ref<engine::UiImage>(ImageOn(FindOutsideTemplates(root, "QualityBG_Icon")));
    *parts.empty = engine::Ref<engine::GameObject>(FindOutsideTemplates(root, "Empty"));
}

void SetPassiveIcon(engine::UiImage* image, std::string_view iconId) {
    if (!image) return;
    // The load only tests whether the sprite exists; its result is not used further. The id "abc"
    // would be set as the path "Sprite/abc".
    if (CommonFunction::loadSprite(iconId))
        // By path, so that a copy of the cell shows it too.
        image->SetSpritePath("Sprite/" + std::string(iconId));
    else
        image->SetSprite(nullptr);
    // Needed in both cases, because an image added by ImageOn starts disabled and would stay
    // invisible with its sprite set.
    image->SetEnabled(true);
}

engine::GameObject* FrameOf(const engine::Ref<engine::UiImage>& icon) {
    // An empty reference and an icon without a parent both give null.
    const engine::UiImage* image = icon.TryGet();
    engine::Transform* parent = image ? image->Transform().Parent() : nullptr;
    return parent ? &parent->GameObject() : nullptr;
}

}  // namespace game::passive_parts

namespace game::passive_parts {

void FillDetail(const DetailParts& parts, const PassiveData& passive, bool isLock,
                std::span<const std::string> values) {
    using CommonFunction::SetIcon;
    engine::GameObject* iconFrame = parts.icon && parts.icon->Transform().Parent()
                                        ? &parts.icon->Transform().Parent()->GameObject()
                                        : nullptr;
    // The locked look returns before the table is asked and reads nothing from the passive, so its
    // name and quality do not show through.
    if (isLock) {
        if (parts.name) {
            parts.name->SetText(std::string(WndAbilitySubItem::kLockedName));
            parts.name->SetColor(engine::Color::White());
        }
        CommonFunction::SetText(parts.desc, std::string());
        CommonFunction::SetObjActive(iconFrame, false);
        SetIcon(parts.frame, WndAbilitySubItem::FrameName(1));
        SetIcon(parts.background, WndAbilitySubItem::BackgroundName(1));
        CommonFunction::SetObjActive(parts.empty, true);
        return;
    }
    RefPassiveList& table = RefPassiveList::Instance();
    if (parts.name) {
        parts.name->SetText(table.GetName(passive));
        // The colour scale starts two steps above the passive qualities: quality 1 takes colour 3.
        parts.name->SetColor(CommonFunction::GetQualityColor(passive.Quality + 2));
    }
    std::string desc;
    // Only a format error is caught. It costs the values in the text, while the icon, frame and
    // background below are still filled.
    try {
        desc = table.GetDesc(passive, values);
    } catch (const engine::FormatError& error) {
        // A text that wants more arguments than it is given is shown as written.
        engine::log::Warning("passive {}: {}", passive.Id, error.what());
        desc = passive.Desc_Local();
    }
    CommonFunction::SetText(parts.desc, std::move(desc));
    CommonFunction::SetObjActive(iconFrame, true);
    CommonFunction::SetObjActive(parts.empty, false);
    SetPassiveIcon(parts.icon, passive.Icon_Id);
    // The frame uses the quality as it is, the background keeps it to 1..3. Quality 4 would ask
    // for "Quality_4" and "nine_skill_item_bg_3".
    SetIcon(parts.frame, WndAbilitySubItem::FrameName(passive.Quality));
    SetIcon(parts.background, WndAbilitySubItem::BackgroundName(passive.Quality));
}

}  // namespace game::passive_parts
