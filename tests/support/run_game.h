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

/// How startGame sets up the child beyond its arguments.
struct GameLaunch {
    /// Bytes any file the child writes may grow to (RLIMIT_FSIZE, with SIGXFSZ ignored, so a
    /// write past it fails with EFBIG); negative: no limit.
    long long fileSizeLimit = -1;
};

/// A game started by startGame and not yet waited for.
struct StartedGame {
    int pid = -1;        ///< the child's process id
    std::string runDir;  ///< folder holding its captured standard output and error
};

/// Starts build/slipangle with `args`; fails the test when it cannot be started.
StartedGame startGame(const std::vector<std::string>& args, const GameLaunch& launch = {});

/// Standard output the running game has written so far.
std::string outputSoFar(const StartedGame& game);

/// Waits for the game to end and collects its output (removing the capture folder).
GameRun finishGame(StartedGame& game);

/// Runs build/slipangle with `args` to its end; fails the test when it cannot be started.
GameRun runGame(const std::vector<std::string>& args, const GameLaunch& launch = {});

/// A fresh empty folder under the system's temporary folder.
std::string makeTempDir(const std::string& prefix = "slipangle-test");

/// Reads a whole file (empty when missing).
std::string readFile(const std::string& path);

/// Writes a whole file.
void writeFile(const std::string& path, const std::string& text);

}  // namespace testing_support
