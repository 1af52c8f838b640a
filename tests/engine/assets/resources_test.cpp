#include "engine/assets/resources.h"

#include <gtest/gtest.h>

#include "asset_test_root.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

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
    EXPECT_EQ(resources.Load<TextAsset>("Texts/Greeting"), greeting) << "cached";

    const GlobalParams* global = resources.Load<GlobalParams>("Settings/Global");
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->StartGold, 1000);
    EXPECT_EQ(global->Nickname, "Wanderer");
    EXPECT_EQ(resources.Load<GlobalParams>("Settings/Global"), global);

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
        test::ExpectError expected("data/Art/Crest.svg: is not a text");
        EXPECT_EQ(resources.Load<TextAsset>("Art/Crest"), nullptr);
    }
    {
        test::ExpectError expected(
            "data/Settings/Broken.json: StartGold: expected an integer, found text \"plenty\"");
        EXPECT_EQ(resources.Load<GlobalParams>("Settings/Broken"), nullptr);
    }
    {
        test::ExpectError expected("data/Texts/Greeting.txt: is not a settings asset (which is .json)");
        EXPECT_EQ(resources.Load<GlobalParams>("Texts/Greeting"), nullptr);
    }
}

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
    resources.SetRoot(test::AssetTestRoot() / "Texts");
    EXPECT_EQ(greeting->Text(), "Welcome, blade-bearer.\n");
    const TextAsset* again = resources.Load<TextAsset>("Greeting");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, greeting) << "the new root is read afresh";
}
