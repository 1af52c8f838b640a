#pragma once
/// Whether the art that a table row names is in the content folder, for the tables' content
/// rules. Looks at the files only, so asking logs nothing.
///
/// Icons of things (weapons, relics, chests, materials, keys) are drawn from models into the
/// icon atlas; an icon name names the model "Models/<name>" or a flat sprite "Sprite/<name>".
#include <string_view>

namespace game::ContentArt {

bool SpriteExists(std::string_view name);
bool ModelExists(std::string_view name);
/// The sprite or the model of that name exists.
bool IconExists(std::string_view name);
/// The template "Sprite/<name>" exists that shows a thing lying in the field (the icon pool's).
bool WorldIconExists(std::string_view name);

}  // namespace game::ContentArt
