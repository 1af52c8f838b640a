/*
 * Writes monster captions and reads typed or chosen text back into numbers, turning empty text and
 * parser exceptions into an empty optional so that callers need no try block.
 */
#include "devtools/recording/movie_rules.h"

#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "foundation/core/value_parse_tool.h"

namespace game::dev {

std::string MonsterOption(int id, std::string_view name) { return fmt::format("{0} - {1}", id, name); }

std::optional<int> MonsterIdOfOption(std::string_view caption) {
    // Without a '-' the whole caption is read, since substr up to npos keeps everything.
    const std::string_view head = engine::Trim(caption.substr(0, caption.find('-')));
    if (head.empty()) return std::nullopt;
    try {
        return ValueParseTool::ToInt(head);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<float> SpawnDelayOf(std::string_view text) {
    const std::string_view trimmed = engine::Trim(text);
    if (trimmed.empty()) return std::nullopt;
    try {
        const float seconds = ValueParseTool::ToFloat(trimmed);
        // Infinity and NaN are floats too, but no time to wait for.
        if (!std::isfinite(seconds)) return std::nullopt;
        return seconds;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace game::dev
