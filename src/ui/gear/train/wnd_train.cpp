#include "ui/gear/train/wnd_train.h"

namespace game {

void WndTrainMono::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

}  // namespace game
