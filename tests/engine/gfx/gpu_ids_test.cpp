#include "engine/gfx/gpu_ids.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Until a renderer first takes the ended ids there is no copy to free, so none is kept: a game
// that runs headless for hours holds no list of every mesh it ever ended. From the first take
// on, each ended id is handed over once.
TEST(GpuIds, EndedIdsAreKeptOnlyOnceARendererTakesThem) {
    GpuIds ids;
    const uint64_t first = ids.Next();
    const uint64_t second = ids.Next();
    ids.Next();
    ids.Release(first);
    EXPECT_EQ(ids.Waiting(), 0u);
    EXPECT_EQ(ids.Live(), 2u);
    EXPECT_TRUE(ids.TakeReleased().empty());

    ids.Release(second);
    EXPECT_EQ(ids.Waiting(), 1u);
    EXPECT_EQ(ids.TakeReleased(), std::vector<uint64_t>{second});
    EXPECT_TRUE(ids.TakeReleased().empty());
    EXPECT_EQ(ids.Live(), 1u);
}

}  // namespace
}  // namespace engine
