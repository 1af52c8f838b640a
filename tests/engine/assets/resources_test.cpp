/*
 * Checks how Resources finds, reads and keeps assets: by a path without extension, below a content
 * root, and from a second, built root for what the first lacks. ResourcesTest loads the sample
 * files, while TwoRoots writes its own into a temporary folder. A loaded asset belongs to the
 * Resources object, which hands out plain pointers: the same one for a repeated load, a new one
 * after the root changes, with the earlier one still valid. A failed load gives null and an error
 * naming the file.
 */
#include "engine/assets/resources.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "asset_test_root.h"
#include "support/log_guard.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

// A settings type needs no registration: defaults and a Fields method are enough for Load to fill
// it from a .json file.
struct GlobalParams {
    int32_t StartGold = 0;
    int32_t EnergyCap = 0;
    std::string Nickname;
    void Fields(FieldVisitor& v) { v("StartGold", StartGold)("EnergyCap", EnergyCap)("Nickname", Nickname); }
};

struct Wallet {
    int32_t Gold = 0;
    void Fields(FieldVisitor& v) { v("Gold", Gold); }
};

// A content folder and the build tree's copy beside it, with files written into either.
class TwoRoots {
public:
    // Only the paths are set here. The folders come into being when Content or Built writes a
    // file, so a test that writes to just one side leaves the other absent.
    TwoRoots() {
        resources.SetRoot(folder.Path() / "data");
        resources.SetBuiltRoot(folder.Path() / "build/data");
    }
    void Content(const std::string& file, const std::string& text) const { Write("data/" + file, text); }
    void Built(const std::string& file, const std::string& text) const { Write("build/data/" + file, text); }

    // Declared before resources, so the folder is created first and outlives the object that reads
    // from it.
    test::TempFolder folder;
    Resources resources;

private:
    void Write(const std::string& file, const std::string& text) const {
        const std::filesystem::path path = folder.Path() / file;
        // Writing a file does not create its folders, so the parents have to exist first.
        std::filesystem::create_directories(path.parent_path());
        test::WriteBytes(path.string(), text);
    }
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { resources.SetRoot(test::AssetTestRoot()); }
    Resources resources;
};

}  // namespace

TEST_F(ResourcesTest, LoadsTextAndSettingsByPathOnce) {
    const TextAsset* greeting = resources.Load<TextAsset>("Texts/Greeting");
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->Text(), "Welcome, blade-bearer.\n");
    // Compares addresses, not contents: a second read of the same file would give equal text at
    // another address.
    EXPECT_EQ(resources.Load<TextAsset>("Texts/Greeting"), greeting) << "cached";

    const GlobalParams* global = resources.Load<GlobalParams>("Settings/Global");
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->StartGold, 1000);
    EXPECT_EQ(global->Nickname, "Wanderer");
    EXPECT_EQ(resources.Load<GlobalParams>("Settings/Global"), global);

    // The same path is already loaded as GlobalParams, so the type has to count along with the
    // path when a kept asset is looked up.
    const TextAsset* raw = resources.Load<TextAsset>("Settings/Global");
    ASSERT_NE(raw, nullptr) << "a JSON file is also a text";
    EXPECT_NE(raw->Text().find("\"EnergyCap\""), std::string::npos);

    const Wallet* wallet = resources.Load<Wallet>("Settings/Bom");
    ASSERT_NE(wallet, nullptr) << "a byte order mark is skipped";
    EXPECT_EQ(wallet->Gold, 1000);
}

TEST_F(ResourcesTest, MissingOtherTypeAndMalformedGiveNullWithFileAndReason) {
    {
        test::ExpectError expected("data/Texts/Farewell: no such text (looked for .txt, .json");
        EXPECT_EQ(resources.Load<TextAsset>("Texts/Farewell"), nullptr);
    }
    {
        // The file exists but has an extension that is not read as text, so the message names the
        // file found instead of saying that there is none.
        test::ExpectError expected("data/Art/Crest.svg: is not a text");
        EXPECT_EQ(resources.Load<TextAsset>("Art/Crest"), nullptr);
    }
    {
        test::ExpectError expected(
            "data/Settings/Broken.json: StartGold: expected an integer, found text \"plenty\"");
        // One wrong member makes the whole asset null; a caller never gets settings that are
        // partly filled.
        EXPECT_EQ(resources.Load<GlobalParams>("Settings/Broken"), nullptr);
    }
    {
        test::ExpectError expected("data/Texts/Greeting.txt: is not a settings asset (which is .json)");
        EXPECT_EQ(resources.Load<GlobalParams>("Texts/Greeting"), nullptr);
    }
}

// The second path would lead back to an existing file: Texts/.. is the root, and ../data enters it
// again. It is refused all the same, because the parts of the path are judged and not the place
// where it ends.
TEST_F(ResourcesTest, RefusesPathsThatLeaveTheRoot) {
    const struct {
        const char* path;
        const char* reason;
    } cases[] = {
        {"../resources_test", "may not hold \".\" or \"..\""},
        {"Texts/../../data/Texts/Greeting", "may not hold \".\" or \"..\""},
        {"./Texts/Greeting", "may not hold \".\" or \"..\""},
        {"/etc/hostname", "not absolute"},
        {"Texts//Greeting", "empty part"},
        {"", "the resource path is empty"},
    };
    for (const auto& c : cases) {
        test::ExpectError expected(c.reason);
        EXPECT_EQ(resources.Load<TextAsset>(c.path), nullptr) << c.path;
    }
}

TEST_F(ResourcesTest, EarlierResourcesOutliveAChangeOfRoot) {
    const TextAsset* greeting = resources.Load<TextAsset>("Texts/Greeting");
    ASSERT_NE(greeting, nullptr);
    // With the root one folder deeper, the same file is now called "Greeting". The old asset has
    // to stay in memory for the held pointer to keep working.
    resources.SetRoot(test::AssetTestRoot() / "Texts");
    EXPECT_EQ(greeting->Text(), "Welcome, blade-bearer.\n");
    const TextAsset* again = resources.Load<TextAsset>("Greeting");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, greeting) << "the new root is read afresh";
}

TEST(ResourcesBuiltRoot, ReadsWhatTheContentFolderLacksFromTheBuildTree) {
    TwoRoots roots;
    roots.Built("RefData/Stages.json", "[1, 2]");
    roots.Content("RefData/Rules.json", "content");
    roots.Built("RefData/Rules.json", "built");
    // The content folder's file wins even where the build tree has an extension read before it.
    roots.Content("Texts/Notice.json", "content");
    roots.Built("Texts/Notice.txt", "built");
    roots.Built("Art/Crest.svg", "<svg/>");

    // Each name tests one rule: Stages exists only in the build tree, Rules in both with the same
    // extension, and Notice in both with different ones. For Notice, all extensions must be tried
    // in the content folder before the build tree is looked at.
    const TextAsset* stages = roots.resources.Load<TextAsset>("RefData/Stages");
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(stages->Text(), "[1, 2]");
    ASSERT_NE(roots.resources.Load<TextAsset>("RefData/Rules"), nullptr);
    EXPECT_EQ(roots.resources.Load<TextAsset>("RefData/Rules")->Text(), "content");
    ASSERT_NE(roots.resources.Load<TextAsset>("Texts/Notice"), nullptr);
    EXPECT_EQ(roots.resources.Load<TextAsset>("Texts/Notice")->Text(), "content");
    {
        // This text is also the tail of build/data/Art/Crest.svg, where the file really lies, so
        // the message fits the built root's path.
        test::ExpectError other("data/Art/Crest.svg: is not a text");
        EXPECT_EQ(roots.resources.Load<TextAsset>("Art/Crest"), nullptr);
    }
    {
        test::ExpectError missing("data/RefData/Waves: no such text");
        EXPECT_EQ(roots.resources.Load<TextAsset>("RefData/Waves"), nullptr);
    }

    // A copy of the content folder still finds what the build made.
    roots.resources.SetRoot(roots.folder.Path() / "copy");
    // SetRoot leaves the built root in place. The folder "copy" holds no files, so Rules, which
    // read "content" a moment ago, now comes from the build tree; a kept asset from the old root
    // would show here.
    ASSERT_NE(roots.resources.Load<TextAsset>("RefData/Stages"), nullptr);
    EXPECT_EQ(roots.resources.Load<TextAsset>("RefData/Rules")->Text(), "built");

    // Without a built root only the content folder is read.
    roots.resources.SetRoot(roots.folder.Path() / "data");
    // An empty path switches the second root off. Stages was loaded just before, so the null below
    // also shows that kept assets are not served after the change.
    roots.resources.SetBuiltRoot({});
    test::ExpectError gone("data/RefData/Stages: no such text");
    EXPECT_EQ(roots.resources.Load<TextAsset>("RefData/Stages"), nullptr);
    EXPECT_NE(stages->Text(), "") << "what was loaded before stays valid";
}

// Unlike Load, Locate takes the file name with its extension and returns a path without reading
// the file. An empty path stands for not found, for a folder and for a refused path alike, so
// callers have to test for it.
TEST(ResourcesBuiltRoot, LocatesAFileInTheContentFolderFirst) {
    TwoRoots roots;
    roots.Content("Fonts/Own.txt", "a\tb");
    roots.Built("Fonts/Own.txt", "c\td");
    roots.Built("Audio/Theme.wav", "RIFF");
    const std::filesystem::path data = roots.folder.Path() / "data";
    const std::filesystem::path built = roots.folder.Path() / "build/data";
    EXPECT_EQ(roots.resources.Locate("Fonts/Own.txt"), data / "Fonts/Own.txt");
    EXPECT_EQ(roots.resources.Locate("Audio/Theme.wav"), built / "Audio/Theme.wav");
    EXPECT_EQ(roots.resources.Locate("Audio/Other.wav"), std::filesystem::path());
    // The folder does exist, in the build tree, since writing Theme.wav created it.
    EXPECT_EQ(roots.resources.Locate("Audio"), std::filesystem::path()) << "a folder is no file";
    EXPECT_EQ(roots.resources.Locate("../data/Fonts/Own.txt"), std::filesystem::path()) << "leaves the roots";
    EXPECT_EQ(roots.resources.Locate("/etc/hostname"), std::filesystem::path());
}
