#include "engine/core/md5.h"

// The system's MD5, not this folder's header of the same name.
#include <md5.h>

#include <cstdint>

namespace engine {

std::string Md5Hex(std::string_view text) { return Md5Hex(text.data(), text.size()); }

std::string Md5Hex(const void* data, size_t size) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, static_cast<const uint8_t*>(data), size);
    uint8_t digest[MD5_DIGEST_LENGTH];
    MD5Final(digest, &context);
    constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * MD5_DIGEST_LENGTH);
    for (uint8_t byte : digest) {
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
    return out;
}

}  // namespace engine
