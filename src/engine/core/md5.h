#pragma once
/// MD5 digests, as the lower-case hexadecimal text of their 16 bytes.
///
/// For signatures that a server checks; MD5 is not a protection against forgery.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Of the bytes of a text (UTF-8, as it stands).
std::string Md5Hex(std::string_view text);
std::string Md5Hex(const void* data, size_t size);

}  // namespace engine
