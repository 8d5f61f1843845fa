// The program's command line and the headless start-up as a player's machine runs it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <regex>
#include <vector>

#include "support/run_game.h"

using testing_support::runGame;

namespace {
// Game time of the first log line containing `text`, or -1.
double timeOf(const std::string& log, const std::string& text) {
    std::istringstream in(log);
    std::string line;
    // Matches a leading stamp such as "[ 1.5]", with optional padding after the bracket, and
    // captures the number alone.
    static const std::regex stamp(R"(^\[\s*([0-9.]+)\])");
    while (std::getline(in, line)) {
        if (line.find(text) == std::string::npos) continue;
        std::smatch m;
        // A line that has the text but no stamp is passed over, and the search goes on to later
        // lines.
        if (std::regex_search(line, m, stamp)) return std::stod(m[1]);
    }
    // Being negative, this also fails the time checks below, so a missing line cannot pass as one
    // logged at 0.
    return -1;
}
}  // namespace

// One rejected command line: the arguments, and the text its error message has to contain.
struct BadLine {
    std::vector<std::string> args;
    std::string mentions;
};

class BadCommandLine : public ::testing::TestWithParam<BadLine> {};

// Counting newlines in the error output makes a second message, or usage text printed after the
// first, fail the test.
TEST_P(BadCommandLine, OneClearLineAndExitCode2) {
    auto r = runGame(GetParam().args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(GetParam().mentions), std::string::npos) << r.err;
}

// The rows cover an unknown option, a missing value, a value that is not a number, a zero rate, a
// word outside the accepted ones, and a value given to a flag that takes none.
INSTANTIATE_TEST_SUITE_P(Table, BadCommandLine,
                         ::testing::Values(BadLine{{"--bogus"}, "--bogus"}, BadLine{{"--seconds"}, "--seconds"},
                                           BadLine{{"--seconds", "abc"}, "--seconds"},
                                           BadLine{{"--fps", "0"}, "--fps"}, BadLine{{"--ads", "sometimes"}, "--ads"},
                                           BadLine{{"--headless=yes"}, "--headless"}));

TEST(CommandLine, HelpListsEveryOption) {
    auto r = runGame({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    // The help is expected on standard output, not the error output. The names are listed by hand,
    // so a new option is checked only once it is added here.
    for (const char* opt : {"--headless", "--data-dir", "--seconds", "--fps", "--script", "--ads", "--log", "--help",
                            "--screenshot", "--dev-overlays"})
        EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

TEST(StartUp, HeadlessSixSecondsFollowsTheStartUpTimeline) {
    const testing_support::TempDir tmp;
    const std::string& dir = tmp.path();
    std::string log = dir + "/dev.log";
    auto r = runGame({"--headless", "--seconds", "6", "--data-dir", dir, "--log", log});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::string text = testing_support::readFile(log);
    // One frame at 60 per second plus a millisecond, about 0.0177 s, is how far a stamp may lie
    // from its expected time.
    const double frame = 1.0 / 60 + 1e-3;
    EXPECT_NEAR(timeOf(text, "Loaded scene 'Starting Scene' (build index 0)"), 0.0, frame) << text;
    EXPECT_NEAR(timeOf(text, "Created object 'core'"), 1.5, frame) << text;
    EXPECT_NEAR(timeOf(text, "Created object 'ovaroAdsCoreObject'"), 1.5, frame) << text;
    // Only the earliest time is fixed here: the line may come any time after the 1.5 s mark.
    EXPECT_GE(timeOf(text, "test mode off"), 1.5) << text;
    EXPECT_NEAR(timeOf(text, "Loaded scene 'Garage' (build index 1)"), 4.5, frame) << text;
}

TEST(StartUp, AScriptWaitsForTheGarageAndRefusesASceneTheGameLacks) {
    const testing_support::TempDir tmp("slipangle-wait-for");
    const std::string& dir = tmp.path();
    // The wallet amount expected below is that of a new game, so the data folder must start out
    // empty.
    testing_support::writeFile(dir + "/up.txt", "wait-for-scene Garage\nprint wallet_text\nquit\n");
    auto r = runGame({"--headless", "--seconds", "30", "--data-dir", dir + "/data", "--script", dir + "/up.txt"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("wallet_text: Cr. 25,000\n"), std::string::npos) << r.out;

    // This script has no quit, so exit code 3 has to come from the refused scene name.
    testing_support::writeFile(dir + "/typo.txt", "wait-for-scene Garag\nprint wallet_text\n");
    r = runGame({"--headless", "--seconds", "30", "--data-dir", dir + "/data", "--script", dir + "/typo.txt"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.err.find("no scene named 'Garag'"), std::string::npos) << r.err;
    // The absent output shows that the print after the bad wait never ran.
    EXPECT_EQ(r.out.find("wallet_text"), std::string::npos) << r.out;
}

TEST(StartUp, ScriptErrorsStopWithExitCode3) {
    const testing_support::TempDir tmp;
    const std::string& dir = tmp.path();
    testing_support::writeFile(dir + "/bad.txt", "wait 0.1\nfly away\n");
    auto r = runGame({"--headless", "--data-dir", dir, "--script", dir + "/bad.txt"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.err.find("unknown command 'fly'"), std::string::npos) << r.err;

    testing_support::writeFile(dir + "/missing.txt", "wait-for-scene Garage\ntap no_such_widget\n");
    // Eight seconds gets past the Garage load, expected at 4.5 s, so the tap is reached and fails
    // on the widget's name.
    r = runGame({"--headless", "--seconds", "8", "--data-dir", dir, "--script", dir + "/missing.txt"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.err.find("no_such_widget"), std::string::npos) << r.err;
}

TEST(CommandLine, AScriptThatCannotBeReadIsAScriptError) {
    const testing_support::TempDir tmp("slipangle-script-file");
    const std::string& dir = tmp.path();
    testing_support::writeFile(dir + "/locked.txt", "wait 1\n");
    std::filesystem::permissions(dir + "/locked.txt", std::filesystem::perms::none);
    // Permission bits do not stop root from reading, so the locked file is a case only for other
    // users.
    const bool rootReadsAnyway = ::geteuid() == 0;
    struct Case { std::string path; const char* why; };
    // The second path is the temporary folder itself, which exists but is no script.
    std::vector<Case> cases = {{dir + "/missing.txt", "no such file"}, {dir, "it is a folder"}};
    if (!rootReadsAnyway) cases.push_back({dir + "/locked.txt", "cannot be read"});
    for (const Case& c : cases) {
        auto r = runGame({"--headless", "--seconds", "1", "--data-dir", dir + "/data", "--script", c.path});
        EXPECT_EQ(r.exitCode, 3) << c.path;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find("script error"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
    }
}

TEST(CommandLine, NonFiniteNumbersInAScriptAreScriptErrors) {
    const testing_support::TempDir tmp("slipangle-script-numbers");
    const std::string& dir = tmp.path();
    // 1e999 is beyond the range of a double, while 1e60 fits a double but exceeds the largest
    // float, about 3.4e38. Both must be refused like a written nan or inf.
    const char* scripts[] = {"wait nan\n", "wait inf\n", "wait -inf\n", "wait 1e999\n",
                             "wait-for-scene Garage\ntap navigation_bar(settings_panel)\nslide VolumeSlider nan\n",
                             "wait-for-scene Garage\ntap navigation_bar(settings_panel)\nslide VolumeSlider inf\n",
                             "tilt nan\n", "tilt -inf\n", "tilt 1e60\n"};
    for (const char* text : scripts) {
        testing_support::writeFile(dir + "/s.txt", text);
        // The slide scripts first wait for the Garage at about 4.5 s, so a shorter run could end
        // before the bad number is used.
        auto r = runGame({"--headless", "--seconds", "7", "--data-dir", dir + "/data", "--script", dir + "/s.txt"});
        EXPECT_EQ(r.exitCode, 3) << text << r.err;
        EXPECT_NE(r.err.find("script error"), std::string::npos) << text << r.err;
    }
    // Finite numbers still go through.
    testing_support::writeFile(dir + "/s.txt", "wait 0.5\ntilt -0.25\nwait 0.1\n");
    // The waits add up to 0.6 s, inside the one second given, and the negative tilt shows that a
    // minus sign alone is no error.
    auto r = runGame({"--headless", "--seconds", "1", "--data-dir", dir + "/data", "--script", dir + "/s.txt"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
}
