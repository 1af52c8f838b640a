/*
 * Checks the hex digest against known pairs of text and digest, then checks that the input is
 * taken by length and not as a zero-terminated string.
 */
#include "engine/core/md5.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Md5, MatchesTheStandardTestSuite) {
    // The 62-character text is one block long but its padding needs a second (62 + 1 + 8 > 64);
    // the 80-character text crosses a block by itself.
    const struct {
        const char* text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(Md5Hex(c.text), c.digest) << c.text;
}

TEST(Md5, HashesEveryByteIncludingZeros) {
    const unsigned char bytes[] = {'a', 0, 'b'};
    // The view is given its length of 3, because built from the literal alone it would end at the
    // zero and hold just "a".
    EXPECT_EQ(Md5Hex(bytes, sizeof bytes), Md5Hex(std::string_view("a\0b", 3)));
    EXPECT_NE(Md5Hex(bytes, sizeof bytes), Md5Hex("a"));
}
