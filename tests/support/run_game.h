// Runs the game binary as a child process and collects its exit code and output.
#pragma once
#include <string>
#include <vector>

namespace testing_support {

struct GameRun {
    int exitCode = -1;    ///< the process's exit code (128 + signal when killed)
    std::string out;      ///< standard output
    std::string err;      ///< standard error
};

/// Runs build/slipangle with `args`; fails the test when it cannot be started.
GameRun runGame(const std::vector<std::string>& args);

/// The game binary running in the background, its output going to files.
struct RunningGame {
    int pid = -1;          ///< the child's process id
    std::string dir;       ///< folder of the output files, removed when the run is finished
    std::string outPath;   ///< where its standard output goes
    std::string errPath;   ///< where its standard error goes
};

/// Starts build/slipangle with `args` and returns at once.
RunningGame startGame(const std::vector<std::string>& args);

/// Waits until the game's standard output holds `text` (true), or until it ended or `seconds` of
/// wall time passed (false).
bool waitForOutput(const RunningGame& game, const std::string& text, double seconds);

/// Sends `signal` unless it is 0, waits for the game to end, collects its output and removes the
/// output folder.
GameRun finishGame(RunningGame& game, int signal = 0);

/// A fresh empty folder under the system's temporary folder.
std::string makeTempDir(const std::string& prefix = "slipangle-test");

/// Reads a whole file (empty when missing).
std::string readFile(const std::string& path);

/// Writes a whole file.
void writeFile(const std::string& path, const std::string& text);

}  // namespace testing_support
