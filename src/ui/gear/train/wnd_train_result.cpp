#include "ui/gear/train/wnd_train_result.h"

namespace game {

void WndTrainResultMono::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

}  // namespace game
