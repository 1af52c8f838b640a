#pragma once
/// What the game's common functions read of the device.
#include <string>

namespace game::CommonFunction {

/// The interface language that a first run stores: "Chinese" for simplified Chinese,
/// "Chinese2" for traditional Chinese, "English" for any other device language.
std::string GetDeviceLanguage();

}  // namespace game::CommonFunction
