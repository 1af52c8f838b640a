/*
 * Checks that a Lease holds only for the loan it was made in, ending with EndLease or the object's
 * death, and that TakeBack succeeds once at most.
 */
#include "engine/core/lease.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Spark : Tracked, Leasable {
    void End() { MarkDead(); }
};

}  // namespace

TEST(Lease, GoesDeadWhenTheObjectIsReturnedAndLentAgain) {
    Spark spark;
    spark.BeginLease();
    Lease<Spark> first(spark);
    EXPECT_TRUE(first);
    spark.EndLease();
    EXPECT_FALSE(first) << "returned";
    spark.BeginLease();
    Lease<Spark> second(spark);
    EXPECT_FALSE(first) << "a stale lease stays dead when the object is lent again";
    EXPECT_TRUE(second);
    EXPECT_THROW(first.Get(), DeadRefError);
    spark.End();
    EXPECT_FALSE(second) << "an ended object";
}

TEST(Lease, ReturnsTheObjectAtMostOnce) {
    Spark spark;
    spark.BeginLease();
    Lease<Spark> lease(spark);
    Lease<Spark> copy = lease;
    EXPECT_TRUE(lease.TakeBack());
    EXPECT_FALSE(lease.TakeBack()) << "a second return through the same lease";
    // Stands in for the pool: TakeBack only answers whether the caller may return the object, and
    // EndLease makes the remaining copy stale.
    spark.EndLease();
    EXPECT_FALSE(copy.TakeBack()) << "a late return through a copy, after the pool took it back";
}
