// The game in a window as a user starts it from a terminal (under the tests' Xvfb): Ctrl-C ends
// it through the quit save with the same exit code as a headless run, and a machine without a
// sound card gets one log line and silence, with no sound library's complaints on the terminal;
// a script's screenshot is the game as the lines before it left it, without the lines after; and
// without any display a window run says so in one line and exits with 4.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/run_game.h"
#include "support/window_fixture.h"

namespace {

// Starts the windowed game with `extra` arguments, standard error to `errPath`; returns its pid.
pid_t startWindowed(const std::string& dir, const std::string& errPath, const std::vector<std::string>& extra) {
    pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen(errPath.c_str(), "w", stderr)) _exit(126);
        unsetenv("SDL_AUDIODRIVER");  // the machine's own sound, whatever it has
        std::string bin = SLIPANGLE_BINARY;
        std::vector<std::string> args = {bin, "--data-dir", dir + "/data", "--log", dir + "/log.txt"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(bin.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

bool waitForLog(const std::string& log, const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (testing_support::readFile(log).find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TEST(WindowRun, CtrlCEndsAWindowRunLikeAHeadlessOne) {
    if (!wintest::displayAvailable()) GTEST_SKIP() << "no display";
    const testing_support::TempDir tmp("slipangle-window-signal");
    const std::string& dir = tmp.path();
    const pid_t pid = startWindowed(dir, dir + "/err", {});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(waitForLog(dir + "/log.txt", "Loaded scene 'Garage'"));
    ASSERT_EQ(kill(pid, SIGINT), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGINT) << "as a headless run";
    EXPECT_NE(testing_support::readFile(dir + "/err").find("progress saved"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir + "/data/save.kx3"));
}

TEST(WindowRun, NoSoundCardIsOneLogLineAndNoLibraryNoise) {
    if (!wintest::displayAvailable()) GTEST_SKIP() << "no display";
    const testing_support::TempDir tmp("slipangle-window-sound");
    const std::string& dir = tmp.path();
    // The log on standard error, as a player's terminal shows it.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (!std::freopen((dir + "/err").c_str(), "w", stderr)) _exit(126);
        setenv("SDL_AUDIODRIVER", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", (dir + "/no-cards.conf").c_str(), 1);  // a machine with no card
        std::string bin = SLIPANGLE_BINARY;
        std::vector<std::string> args = {bin, "--data-dir", dir + "/data", "--seconds", "1"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(bin.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string err = testing_support::readFile(dir + "/err");
    std::size_t soundLines = 0, otherLines = 0;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);) {
        if (line.find("sound:") != std::string::npos) ++soundLines;
        else if (line.rfind("[", 0) != 0) ++otherLines;  // not one of the game's log lines
    }
    EXPECT_EQ(soundLines, 1u) << err;
    EXPECT_NE(err.find("runs silently"), std::string::npos) << err;
    EXPECT_EQ(otherLines, 0u) << err;
}

TEST(WindowRun, AScriptScreenshotShowsTheGameAtItsLine) {
    if (!wintest::displayAvailable()) GTEST_SKIP() << "no display";
    const testing_support::TempDir tmp("slipangle-window-shot");
    const std::string& dir = tmp.path();
    const std::string a = dir + "/dealership.png", b = dir + "/settings.png";
    // Two pictures asked for with no wait between them, a page change between.
    testing_support::writeFile(dir + "/script.txt", "wait-for-scene Garage\nscreenshot " + a + "\ntap navigation_bar(settings_panel)\n" +
                                                         "screenshot " + b + "\nquit\n");
    auto r = testing_support::runGame({"--data-dir", dir + "/data", "--script", dir + "/script.txt", "--seconds", "60"},
                                      std::vector<testing_support::EnvChange>{{"SDL_AUDIODRIVER", "dummy"}});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string first = testing_support::readFile(a), second = testing_support::readFile(b);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second) << "the first picture is of the dealership, not of the page the next line opens";
}

TEST(CommandLine, WithoutADisplayAWindowRunSaysSoAndExitsWith4) {
    const testing_support::TempDir tmp("slipangle-no-display");
    const std::string& dir = tmp.path();
    auto r = testing_support::runGame({"--seconds", "3", "--data-dir", dir},
                     {{"DISPLAY", "", true}, {"WAYLAND_DISPLAY", "", true}, {"SDL_VIDEODRIVER", "", true}});
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    // A display that names nothing is no display either, and no other display system is probed.
    r = testing_support::runGame({"--seconds", "3", "--data-dir", dir},
                {{"DISPLAY", ":7321"}, {"WAYLAND_DISPLAY", "", true}, {"SDL_VIDEODRIVER", "", true}});
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

}  // namespace
