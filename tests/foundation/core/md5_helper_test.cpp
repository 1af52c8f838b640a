/*
 * Checks the compacting and indenting of JSON text and the MD5 digests built on it. A file is
 * compacted before it is digested, so its layout does not change the result.
 */
#include "foundation/core/md5_helper.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace {

using game::Md5Helper;

TEST(Md5Helper, CompressKeepsWhatStandsInStrings) {
    EXPECT_EQ(Md5Helper::Compress("{ \"hero name\" :\t\"Ash \\\" Vale\" ,\n \"lv\": 3 }"),
              "{\"hero name\":\"Ash \\\" Vale\",\"lv\":3}");
}

TEST(Md5Helper, FormatLaysObjectsOutOnIndentedLines) {
    EXPECT_EQ(Md5Helper::Format("{\"a\":1,\"b\":{\"c\":\"x, y\"},\"e\":{}}"),
              "{\n\t\"a\": 1,\n\t\"b\": {\n\t\t\"c\": \"x, y\"\n\t},\n\t\"e\": {}\n}");
    // A line that opens an array keeps the line after it.
    EXPECT_EQ(Md5Helper::Format("{\"l\":[1,2]}"), "{\n\t\"l\": [1,\n\t\t2\n\t]\n}");
}

TEST(Md5Helper, DigestsTextsAndCompactedFiles) {
    EXPECT_EQ(Md5Helper::GetStringMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The digest is taken over the UTF-8 bytes of the text.
    EXPECT_EQ(Md5Helper::GetStringMD5("刀"), Md5Helper::GetStringMD5("\xE5\x88\x80"));

    test::TempFolder folder;
    const std::string path = folder.File("save.json");
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read.
    std::ofstream(path) << "{ \"gold\" : 10 }\n";
    EXPECT_EQ(Md5Helper::GetFileStringMD5(path), Md5Helper::GetStringMD5("{\"gold\":10}"));
    // A missing file gives an empty string, not the digest of empty text.
    EXPECT_EQ(Md5Helper::GetFileStringMD5(folder.File("missing.json")), "");
}

}  // namespace
