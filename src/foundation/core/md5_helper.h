#pragma once
/// JSON text compacting and layout, and MD5 digests of texts and files.
#include <string>
#include <string_view>

namespace game {

class Md5Helper {
public:
    Md5Helper() = default;

    /// The text without white space outside double-quoted strings. A quote after a
    /// backslash does not open or close a string.
    static std::string Compress(std::string_view json);
    /// The compacted text on lines, indented with one tab per open bracket.
    static std::string Format(std::string_view json);
    /// The MD5 digest of the text's UTF-8 bytes, as 32 lower-case hexadecimal digits.
    static std::string GetStringMD5(std::string_view content);
    /// The digest of the compacted text of a file; "" when there is no such file.
    static std::string GetFileStringMD5(const std::string& path);
};

}  // namespace game
