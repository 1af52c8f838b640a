#include <gtest/gtest.h>

#include <cstdlib>

#include "support/log_guard.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    test::InstallLogGuard();
    // The player's own settings (time servers, leaderboard) must not reach the tests: they
    // would open sockets. No configuration folder exists under this name.
    setenv("XDG_CONFIG_HOME", "/nonexistent/whirlsteel-tests", 1);
    return RUN_ALL_TESTS();
}
