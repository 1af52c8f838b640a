/*
 * Maps the engine's device language to one of three stored language names; both Chinese scripts
 * have their own case, and the default case takes everything else.
 */
#include "profile/common/common_device.h"

#include "config/text/system_language.h"
#include "engine/platform/device.h"

namespace game::CommonFunction {

std::string GetDeviceLanguage() {
    switch (engine::DeviceLanguage()) {
        case engine::SystemLanguage::ChineseSimplified:
            return std::string(Language::Chinese);
        case engine::SystemLanguage::ChineseTraditional:
            return std::string(Language::Chinese2);
        default:
            return std::string(Language::English);
    }
}

}  // namespace game::CommonFunction
