// Half an hour of headless play: `--seconds` ends the run on time and a script's waits count the
// same seconds, so a wait that ends after the run never comes and one just before it does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/run_game.h"

namespace {

class LongSession : public ::testing::TestWithParam<int> {};

TEST_P(LongSession, AWaitPastTheEndOfAHalfHourRunIsNeverReached) {
    const testing_support::TempDir tmp("slipangle-long-session");
    const std::string& dir = tmp.path();
    const std::string script = dir + "/waits.txt";
    testing_support::writeFile(script,
                               "wait 1799.5\n"
                               "say before the end\n"
                               "wait 1.5\n"
                               "say after the end\n");
    testing_support::GameRun r = testing_support::runGame({"--headless", "--fps", std::to_string(GetParam()), "--seconds",
                                                           "1800", "--data-dir", dir + "/data", "--script", script,
                                                           "--log", dir + "/log.txt"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("before the end"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("after the end"), std::string::npos) << "a wait 1801 ended inside an 1800 s run";
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, LongSession, ::testing::Values(30, 60, 240));

}  // namespace
