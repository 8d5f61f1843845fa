// The program's command line and the headless start-up as a player's machine runs it.
#include <gtest/gtest.h>

#include <regex>

#include "support/run_game.h"

using testing_support::runGame;

namespace {
// Game time of the first log line containing `text`, or -1.
double timeOf(const std::string& log, const std::string& text) {
    std::istringstream in(log);
    std::string line;
    static const std::regex stamp(R"(^\[\s*([0-9.]+)\])");
    while (std::getline(in, line)) {
        if (line.find(text) == std::string::npos) continue;
        std::smatch m;
        if (std::regex_search(line, m, stamp)) return std::stod(m[1]);
    }
    return -1;
}
}  // namespace

struct BadLine {
    std::vector<std::string> args;
    std::string mentions;
};

class BadCommandLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadCommandLine, OneClearLineAndExitCode2) {
    auto r = runGame(GetParam().args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(GetParam().mentions), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Table, BadCommandLine,
                         ::testing::Values(BadLine{{"--bogus"}, "--bogus"}, BadLine{{"--seconds"}, "--seconds"},
                                           BadLine{{"--seconds", "abc"}, "--seconds"},
                                           BadLine{{"--fps", "0"}, "--fps"}, BadLine{{"--ads", "sometimes"}, "--ads"},
                                           BadLine{{"--headless=yes"}, "--headless"}));

TEST(CommandLine, HelpListsEveryOption) {
    auto r = runGame({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* opt : {"--headless", "--data-dir", "--seconds", "--fps", "--script", "--ads", "--log", "--help",
                            "--screenshot", "--dev-overlays"})
        EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

TEST(StartUp, HeadlessSixSecondsFollowsTheStartUpTimeline) {
    std::string dir = testing_support::makeTempDir();
    std::string log = dir + "/dev.log";
    auto r = runGame({"--headless", "--seconds", "6", "--data-dir", dir, "--log", log});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::string text = testing_support::readFile(log);
    const double frame = 1.0 / 60 + 1e-3;
    EXPECT_NEAR(timeOf(text, "Loaded scene 'Starting Scene' (build index 0)"), 0.0, frame) << text;
    EXPECT_NEAR(timeOf(text, "Created object 'core'"), 1.5, frame) << text;
    EXPECT_NEAR(timeOf(text, "Created object 'ovaroAdsCoreObject'"), 1.5, frame) << text;
    EXPECT_GE(timeOf(text, "test mode off"), 1.5) << text;
    EXPECT_NEAR(timeOf(text, "Loaded scene 'Garage' (build index 1)"), 4.5, frame) << text;
}

TEST(StartUp, ScriptErrorsStopWithExitCode3) {
    std::string dir = testing_support::makeTempDir();
    testing_support::writeFile(dir + "/bad.txt", "wait 0.1\nfly away\n");
    auto r = runGame({"--headless", "--data-dir", dir, "--script", dir + "/bad.txt"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.err.find("unknown command 'fly'"), std::string::npos) << r.err;

    testing_support::writeFile(dir + "/missing.txt", "wait 5\ntap no_such_widget\n");
    r = runGame({"--headless", "--seconds", "8", "--data-dir", dir, "--script", dir + "/missing.txt"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.err.find("no_such_widget"), std::string::npos) << r.err;
}
