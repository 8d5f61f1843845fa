// A paint bought in the garage and the game then killed (SIGKILL, no pause or quit event): the next
// start has the paint and the wallet without its price, so a crash can neither hand the paint over
// for free nor take the money for nothing.
#include <signal.h>

#include <filesystem>

#include "support/game/state_fixture.h"
#include "support/run_game.h"

namespace state_test {
namespace {

constexpr std::int32_t kWallet = 4000;
constexpr std::int32_t kGoldChromePrice = 1500;

TEST_F(StateTest, KilledAfterAPaintPurchaseTheNextStartHasThePaintAndTheLowerWallet) {
    wake().wallet = kWallet;
    eng().applicationPause(true);
    restart();

    const testing_support::TempDir tmp("slipangle-purchase-kill");
    const std::string& work = tmp.path();
    testing_support::writeFile(work + "/script.txt",
                               "wait-for-scene Garage\n"
                               "tap navigation_bar(garage_panel)\n"
                               "tap carPaintPanel_setActive()\n"
                               "tap paint_goldChrome\n"
                               "tap buyBttnForGarage\n"
                               "say bought\n"
                               "wait 600\n"
                               "quit\n");
    testing_support::RunningGame game = testing_support::startGame(
        {"--headless", "--seconds", "900", "--data-dir", root.string(), "--script", work + "/script.txt", "--log", work + "/log.txt"});
    const bool bought = testing_support::waitForOutput(game, "bought", 60);
    const testing_support::GameRun run = testing_support::finishGame(game, SIGKILL);
    const std::string log = testing_support::readFile(work + "/log.txt");
    ASSERT_TRUE(bought) << run.out << run.err;
    ASSERT_EQ(run.exitCode, 128 + SIGKILL) << "the game must die by the kill, not save on its way out";
    EXPECT_EQ(log.find("Exception"), std::string::npos) << log;

    game::core& state = wake();
    EXPECT_EQ(state.carColors_Data.at("hachiroku"), "goldChrome");
    EXPECT_EQ(state.wallet, kWallet - kGoldChromePrice);
}

}  // namespace
}  // namespace state_test
