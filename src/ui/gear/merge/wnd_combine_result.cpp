#include "ui/gear/merge/wnd_combine_result.h"

namespace game {

void WndCombineResultMono::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

}  // namespace game
