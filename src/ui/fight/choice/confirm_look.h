#pragma once
/// How both confirmations show one passive: name in its quality's colour, description in
/// white, icon and quality frame.
namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace game {

struct PassiveData;

void ShowConfirmedPassive(const PassiveData& dt, engine::Label* name, engine::Label* desc,
                          engine::UiImage* icon, engine::UiImage* quality);

}  // namespace game
