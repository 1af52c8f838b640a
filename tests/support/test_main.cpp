#include <gtest/gtest.h>

#include "support/log_guard.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    test::InstallLogGuard();
    return RUN_ALL_TESTS();
}
