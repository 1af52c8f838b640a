#pragma once
/// How the passive cells and popups find their named parts: anywhere below the view, the
/// first match in depth order, so a part may sit inside a frame or a row.
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"

namespace game::passive_parts {

/// The first object named `name` below `root` (not `root` itself), or null.
engine::GameObject* FindObject(const engine::Transform& root, std::string_view name);

void Find(const engine::Transform& root, std::string_view name, engine::Ref<engine::GameObject>& field);
/// A label part may carry its text on a child.
void Find(const engine::Transform& root, std::string_view name, engine::Ref<engine::Label>& field);
/// An image part authored without a picture gets an image that shows nothing until an icon
/// is set.
void Find(const engine::Transform& root, std::string_view name, engine::Ref<engine::UiImage>& field);

/// A passive's icon, set directly: a missing sprite leaves the image empty but enabled.
void SetPassiveIcon(engine::UiImage* image, std::string_view iconId);

/// The parts of a detail popup that share their names with its close button's icon and its
/// templates' parts (which a layout lists once by name): found below `root`, outside those.
struct TileParts {
    engine::Ref<engine::UiImage>* icon;
    engine::Ref<engine::UiImage>* frame;
    engine::Ref<engine::UiImage>* background;
    engine::Ref<engine::GameObject>* empty;
};
void FindTile(const engine::Transform& root, const TileParts& parts);

/// The icon frame: the parent object of an icon image, or null.
engine::GameObject* FrameOf(const engine::Ref<engine::UiImage>& icon);

}  // namespace game::passive_parts

namespace game {
struct PassiveData;
}

namespace game::passive_parts {

/// The parts that both detail popups show of their passive.
struct DetailParts {
    engine::Label* name = nullptr;
    engine::Label* desc = nullptr;
    engine::UiImage* icon = nullptr;
    engine::UiImage* frame = nullptr;
    engine::UiImage* background = nullptr;
    engine::GameObject* empty = nullptr;
};

/// Locked: "? ? ?" in white, no text, no icon, the first frame and background, the
/// placeholder. Otherwise the name in the quality colour, the description with `values`, the
/// icon, frame and background of its quality.
void FillDetail(const DetailParts& parts, const PassiveData& passive, bool isLock,
                std::span<const std::string> values);

}  // namespace game::passive_parts
