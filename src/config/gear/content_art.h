#pragma once
/// Whether the art that a table row names is in the content folder, for the tables' content
/// rules. Looks at the files only, so asking logs nothing.
///
/// Icons of things (weapons, relics, chests, materials) are drawn from models; flat icons
/// (currencies, keys) are sprites. An icon name therefore names the sprite "Sprite/<name>" or,
/// when there is none, the model "Models/<name>".
#include <string_view>

namespace game::ContentArt {

bool SpriteExists(std::string_view name);
bool ModelExists(std::string_view name);
/// The sprite or the model of that name exists.
bool IconExists(std::string_view name);

}  // namespace game::ContentArt
