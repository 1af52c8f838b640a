#include "ui/lobby/wnd_challenge.h"

namespace game {

void WndChallengeMono::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

}  // namespace game
