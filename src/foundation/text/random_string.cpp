/*
 * Builds the text one draw per character from the running world's generator, so a call needs a
 * current world.
 */
#include "foundation/text/random_string.h"

#include <string_view>

#include "engine/scene/world.h"

namespace game::CommonFunction {

std::string GetRandomString(int length) {
    constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string text;
    for (int i = 0; i < length; ++i) {
        // The end is exclusive: 36 characters give indexes 0 to 35.
        const int at = engine::World::Current().Random().Range(0, static_cast<int>(kCharacters.size()));
        text += kCharacters[static_cast<size_t>(at)];
    }
    return text;
}

}  // namespace game::CommonFunction
