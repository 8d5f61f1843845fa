// Ctrl-C or SIGTERM on a headless run: the game quits as if the player left it (the quit save
// runs) and says so, instead of dying with whatever was unsaved.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/run_game.h"

namespace {

class QuitSignal : public ::testing::TestWithParam<int> {};

TEST_P(QuitSignal, EndsTheRunThroughTheQuitSave) {
    const testing_support::TempDir tmp("slipangle-signal");
    const std::string& dir = tmp.path();
    const std::string errPath = dir + "/err";
    const std::string log = dir + "/log.txt";
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (!std::freopen(errPath.c_str(), "w", stderr)) _exit(126);
        std::string bin = SLIPANGLE_BINARY;
        std::vector<std::string> args = {bin, "--headless", "--seconds", "1000000", "--data-dir", dir + "/data", "--log", log};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(bin.c_str(), argv.data());
        _exit(127);
    }
    // Wait until the garage is up, so the signal comes in the middle of a session.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (testing_support::readFile(log).find("Loaded scene 'Garage'") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(kill(pid, GetParam()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 128 + GetParam());
    EXPECT_NE(testing_support::readFile(errPath).find("progress saved"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir + "/data/save.kx3"));
    EXPECT_EQ(testing_support::readFile(log).find("Exception"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal, ::testing::Values(SIGINT, SIGTERM));

}  // namespace
