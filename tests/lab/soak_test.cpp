#include "lab/soak.h"

#include <gtest/gtest.h>

#include <sstream>

#include "lab/cli.h"

namespace lab {
namespace {

using Kind = SoakSample::Kind;

// One run's row: the heap, the objects, the resources and the meshes.
SoakSample Row(long long heapKiB, long long objects, long long resources, long long meshes) {
    return {{{"heap KiB", heapKiB, Kind::Memory},
             {"objects", objects, Kind::Count},
             {"resources", resources, Kind::Content},
             {"meshes", meshes, Kind::Content}}};
}

// What counts as growth after the baseline (the second row here), with a slack of 100 KiB.
TEST(Soak, GrowthIsJudgedByEachCountsKind) {
    const struct {
        const char* name;
        std::vector<SoakSample> rows;
        std::vector<std::string> grown;
    } cases[] = {
        {"steady after a first run that fills caches",
         {Row(900, 10, 50, 5), Row(1000, 12, 60, 8), Row(1000, 12, 60, 8), Row(1000, 12, 60, 8)},
         {}},
        {"a count that comes back down",
         {Row(1000, 12, 60, 8), Row(1000, 12, 60, 8), Row(1000, 14, 60, 8), Row(1000, 12, 60, 8)},
         {}},
        {"one object more each run",
         {Row(1000, 12, 60, 8), Row(1000, 12, 60, 8), Row(1000, 13, 60, 8), Row(1000, 14, 60, 8)},
         {"objects: 12 after run 2, 14 after run 4"}},
        {"memory within the slack", {Row(1000, 12, 60, 8), Row(1000, 12, 60, 8), Row(1100, 12, 60, 8)}, {}},
        {"memory past the slack",
         {Row(1000, 12, 60, 8), Row(1000, 12, 60, 8), Row(1101, 12, 60, 8)},
         {"heap KiB: 1000 after run 2, 1101 after run 3"}},
        {"meshes of resources met for the first time",
         {Row(1000, 12, 60, 8), Row(1000, 12, 60, 8), Row(1000, 12, 62, 10), Row(1000, 12, 63, 11)},
         {}},
        {"meshes in a run that loaded nothing new",
         {Row(1000, 12, 60, 8), Row(1000, 12, 60, 8), Row(1000, 12, 61, 9), Row(1000, 12, 61, 10)},
         {"meshes: 9 after run 3, 10 after run 4, with no new resource"}},
        {"no row after the baseline", {Row(1000, 12, 60, 8), Row(5000, 99, 60, 99)}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(SoakGrowth(c.rows, 1, 100), c.grown) << c.name;
}

// The short form of the fifty runs: eight runs of the first chapter, of which the last three
// leave memory, objects, listeners, timers and the rest where the fifth left them.
TEST(Soak, EightRunsLeaveEverythingWhereTheFifthDid) {
    std::ostringstream out, err;
    const int code = RunLab({"soak", "--runs", "8", "--seed", "1", "--date", "2027-01-04T10:00"}, out, err);
    ASSERT_EQ(code, kExitOk) << out.str() << err.str();
    EXPECT_NE(out.str().find("\n   8 "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("8 runs: nothing grew after run 5"), std::string::npos) << out.str();
}

TEST(Soak, TheBaselineMustComeBeforeTheLastRun) {
    std::ostringstream out, err;
    EXPECT_EQ(RunLab({"soak", "--runs", "5", "--baseline", "5"}, out, err), kExitUsage);
    EXPECT_NE(err.str().find("--baseline must be below --runs"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace lab
