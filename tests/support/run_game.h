// Runs the game binary as a child process and collects its exit code and output: to its end, or
// started in the background so that a test can watch its output and stop or kill it.
#pragma once
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace testing_support {

struct GameRun {
    int exitCode = -1;    ///< the process's exit code (128 + signal when killed)
    std::string out;      ///< standard output
    std::string err;      ///< standard error
};

/// One change to the child's environment: `value` set, or the variable removed when `unset`.
struct EnvChange {
    std::string name;   ///< variable name
    std::string value;  ///< its value
    bool unset = false; ///< true: remove the variable instead
};

/// How a game is started beyond its arguments.
struct GameLaunch {
    std::vector<EnvChange> env;  ///< changes to the child's environment
    /// Bytes any file the child writes may grow to (RLIMIT_FSIZE, with SIGXFSZ ignored, so a
    /// write past it fails with EFBIG); negative: no limit.
    long long fileSizeLimit = -1;
};

/// The game binary running in the background, its output going to files.
struct RunningGame {
    int pid = -1;          ///< the child's process id, -1 once it has been waited for
    TempDir dir{"slipangle-run"};  ///< folder of the output files, removed with this object
    std::string outPath;   ///< where its standard output goes
    std::string errPath;   ///< where its standard error goes
};

/// Runs build/slipangle with `args` to its end; fails the test when it cannot be started.
GameRun runGame(const std::vector<std::string>& args, const GameLaunch& launch = {});
/// The same with only the environment changed by `env`.
GameRun runGame(const std::vector<std::string>& args, const std::vector<EnvChange>& env);

/// Starts build/slipangle with `args` and returns at once; fails the test when it cannot start.
RunningGame startGame(const std::vector<std::string>& args, const GameLaunch& launch = {});

/// Standard output the running game has written so far.
std::string outputSoFar(const RunningGame& game);

/// Waits until the game's standard output holds `text` (true), or until it ended or `seconds` of
/// wall time passed (false).
bool waitForOutput(const RunningGame& game, const std::string& text, double seconds);

/// Sends `signal` unless it is 0, waits for the game to end and collects its output. Does nothing
/// but return an empty run for a game already finished.
GameRun finishGame(RunningGame& game, int signal = 0);

/// Reads a whole file (empty when missing).
std::string readFile(const std::string& path);

/// Writes a whole file.
void writeFile(const std::string& path, const std::string& text);

}  // namespace testing_support
