// The whole way through the game binary: from the garage's START to a timed run that the
// autopilot drives by script, the finish panel and the prize in the saved wallet.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/run_game.h"

namespace {

TEST(LocationPlaythrough, AScriptedTimedRunOnFujiMountPaysItsPrize) {
    const testing_support::TempDir tmp("slipangle-playthrough");
    const std::string& dir = tmp.path();
    const std::string script = dir + "/run.txt";
    testing_support::writeFile(script,
                               "wait-for-scene Garage\n"
                               "tap navigation_bar(map_selection_panel)\n"
                               "wait 0.5\n"
                               "tap select_map(FUJI MOUNT)\n"
                               "wait 0.5\n"
                               "tap config_bttn(FUJI MOUNT,config_1,1)\n"
                               "wait 0.5\n"
                               "tap start_bttn\n"
                               "wait 6\n"
                               "print timer_text\n"
                               "autopilot on\n"
                               "wait 25\n"
                               "print finish_panel\n"
                               "print total_rewards_text\n"
                               "state " + dir + "/state.json\n"
                               "quit\n");
    testing_support::GameRun r = testing_support::runGame(
        {"--headless", "--seconds", "60", "--data-dir", dir + "/data", "--script", script, "--log", dir + "/log.txt"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("timer_text: 00:00:00"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("finish_panel: active"), std::string::npos) << r.out;
    // The stock car earns at least the third-place prize of config_1 (100 credits).
    auto state = nlohmann::json::parse(testing_support::readFile(dir + "/state.json"));
    EXPECT_GE(state.at("wallet").get<int>(), 25100);
    EXPECT_EQ(testing_support::readFile(dir + "/log.txt").find("Exception"), std::string::npos);
}

}  // namespace
