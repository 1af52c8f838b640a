/*
 * Checks two sources of flags and the switch between them. The first splits a saved text into
 * pairs and finishes a load inside the call. The second asks the analytics kit for values: the
 * kit's completion merely changes the state, and the next update writes the values to the store
 * and then calls the caller back. The tests therefore tick by hand to carry a fetch to its end.
 */
#include "services/flags/cloud_flag.h"

#include <gtest/gtest.h>

#include <thread>

#include "services/sdk/recording_kits.h"
#include "services/sdk/tolvane_plugin.h"
#include "support/game_world.h"

namespace game::TLPlugin {
namespace {

TEST(TolvaneFlag, ServerExtendIsReadAsPairs) {
    test::GameWorld game;
    // Bars part the items and commas part key from value. Three entries remain, a, b and d: the
    // empty item and the "c" without a value are dropped, the second "a" is ignored, and "extra"
    // is not part of the text of "d".
    ServerExtend.Set("a,1|b,2||c|a,9|d,text,extra");
    TolvaneFlag flags;
    EXPECT_EQ(flags.GetDatas().size(), 3u);
    EXPECT_EQ(flags.GetIntFlag("a"), 1) << "the first of a repeated key holds";
    EXPECT_EQ(flags.GetIntFlag("b", 7), 2);
    EXPECT_EQ(flags.GetIntFlag("c", 7), 7);
    EXPECT_EQ(flags.GetStringFlag("d"), "text");
    EXPECT_EQ(flags.GetIntFlag("d", 5), 5) << "a text reads as the default";

    int completed = 0;
    // A blank text is refused without calling the completion, and the old pairs stay.
    flags.LoadServerFlag("  ", [&] { ++completed; });
    EXPECT_EQ(completed, 0);
    // A new text replaces the whole set and is saved. "a" is gone afterwards and reads as the
    // default 0.
    flags.LoadServerFlag("e,4", [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ServerExtend.Get(), "e,4");
    EXPECT_EQ(flags.GetIntFlag("e"), 4);
    EXPECT_EQ(flags.GetIntFlag("a"), 0);
}

// Members are built in declaration order, and this order matters: the recorders install themselves
// in the running world, and the flags take the analytics recorder. The lambda reads `active`
// through `this`, so a test can change it after construction.
struct FlagGame {
    test::GameWorld game;
    test::RecordingKits kits;
    bool active = true;
    CloudRemoteFlag flags{[this] { return active; }, kits.analytics};

    void Tick() {
        game.World().Step();
        flags.Update();
    }
};

TEST(CloudRemoteFlag, FetchedValuesAreCachedByKindAndBlanksRemoveThem) {
    FlagGame f;
    EXPECT_EQ(f.flags.GetIntFlag("ADS_I_GCD", 300), 300);
    f.game.Store().SetString("FirebaseFlagOld", "stale");
    // The store key is "FirebaseFlag" plus the flag's name. The blank "Old" therefore removes the
    // stale entry set above, and "Big" is 2^32 + 1, whose low 32 bits are 1.
    f.kits.analytics->values = {
        {"ADS_I_GCD", "120"}, {"VideoTest", R"({"cd": 30})"}, {"Old", " "}, {"Big", "4294967297"}};
    // The empty completion checks that a load without a callback is accepted.
    f.flags.LoadServerFlag("ignored", {});
    f.Tick();
    EXPECT_EQ(f.flags.GetIntFlag("ADS_I_GCD", 300), 120);
    EXPECT_EQ(f.game.Store().GetInt("FirebaseFlagADS_I_GCD", -1), 120) << "stored as an integer";
    EXPECT_EQ(f.flags.GetStringFlag("VideoTest"), R"({"cd": 30})");
    EXPECT_EQ(f.flags.GetIntFlag("VideoTest", 5), 5) << "a text flag reads as the default";
    EXPECT_FALSE(f.game.Store().HasKey("FirebaseFlagOld"));
    EXPECT_EQ(f.flags.GetIntFlag("Big"), 1) << "the low 32 bits";
    EXPECT_EQ(f.flags.GetState(), CloudRemoteFlag::State::WriteToLocal);
}

TEST(CloudRemoteFlag, ASecondLoadDuringAFetchIsIgnoredAndTheCompletionComesInTheTick) {
    FlagGame f;
    f.kits.analytics->holdFetch = true;
    int first = 0, second = 0;
    f.flags.LoadServerFlag({}, [&] { ++first; });
    f.flags.LoadServerFlag({}, [&] { ++second; });
    EXPECT_EQ(f.kits.analytics->fetches, 1);
    f.Tick();
    EXPECT_EQ(first, 0) << "nothing before the fetch completes";

    // The kit completes on a worker thread; only the tick writes and completes.
    std::thread worker([&] { f.kits.analytics->FinishFetch(); });
    // Joining puts the worker's writes before the checks below, so the state can be read without a
    // race.
    worker.join();
    EXPECT_EQ(f.flags.GetState(), CloudRemoteFlag::State::FetchComplete);
    EXPECT_EQ(first, 0);
    f.flags.LoadServerFlag({}, [&] { ++second; });  // fetched, not yet written: still ignored
    EXPECT_EQ(f.kits.analytics->fetches, 1);
    f.Tick();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    f.Tick();
    EXPECT_EQ(first, 1) << "called once and forgotten";

    f.kits.analytics->holdFetch = false;
    f.flags.LoadServerFlag({}, [&] { ++second; });  // accepted again after the write
    f.Tick();
    EXPECT_EQ(second, 1);
}

TEST(CloudRemoteFlag, NoFetchWhileTheAnalyticsServiceIsNotReady) {
    FlagGame f;
    f.active = false;
    int completed = 0;
    // The request is dropped while the service is inactive, and its completion is not called.
    f.flags.LoadServerFlag({}, [&] { ++completed; });
    f.Tick();
    EXPECT_EQ(f.kits.analytics->fetches, 0);
    EXPECT_EQ(completed, 0);
}

TEST(CloudRemoteFlag, ALoadConditionStartsAFetchThirtySecondsAfterItHolds) {
    FlagGame f;
    bool ready = false;
    f.flags.SetLoadCondition([&] { return ready; });
    for (int i = 0; i < 60; ++i) f.Tick();
    ready = true;
    // The 60 false ticks do not count. These 1740 ticks are 29 s with the condition true, and the
    // 120 below bring it to 31 s, past the thirty.
    for (int i = 0; i < 29 * 60; ++i) f.Tick();
    EXPECT_EQ(f.kits.analytics->fetches, 0);
    for (int i = 0; i < 2 * 60; ++i) f.Tick();
    EXPECT_EQ(f.kits.analytics->fetches, 1);
}

TEST(CloudFlag, TheFallbackServesUntilTheStartUpSetsTheRemoteSource) {
    test::GameWorld game;
    test::RecordingKits kits;
    game.Write("TolvanePluginAndroid.json", "{}");
    game.Write("AdsPlaySetting.json", R"({"logicUnits": []})");
    EXPECT_NE(dynamic_cast<TolvaneFlag*>(&CloudFlag::Instance()), nullptr);
    TolvanePlugin::InitPlugins();
    // Instance() is asked again because start-up changes the object behind it. The pointer form of
    // dynamic_cast gives null for another type, so this checks the concrete class.
    EXPECT_NE(dynamic_cast<CloudRemoteFlag*>(&CloudFlag::Instance()), nullptr);
    EXPECT_TRUE(CloudFlag::Instance().IsActive());
}

}  // namespace
}  // namespace game::TLPlugin
