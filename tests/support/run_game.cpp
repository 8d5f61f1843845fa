/*
 * Launches the game with fork and exec, sends its output to two files and turns its end into a
 * GameRun. A RunningGame carries the process id and the output folder from startGame through any
 * polling to finishGame, which reaps the child and reads the files. Polling never reaps, so the
 * exit status is still there for finishGame. A RunningGame should be finished before it is
 * dropped, since its destructor removes the folder but does not wait for the child.
 */
#include "support/run_game.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace testing_support {

GameRun runGame(const std::vector<std::string>& args, const GameLaunch& launch) {
    RunningGame game = startGame(args, launch);
    return finishGame(game);
}

GameRun runGame(const std::vector<std::string>& args, const std::vector<EnvChange>& env) {
    return runGame(args, GameLaunch{env});
}

RunningGame startGame(const std::vector<std::string>& args, const GameLaunch& launch) {
    RunningGame g;
    g.outPath = g.dir / "out";
    g.errPath = g.outPath + ".err";
    std::fflush(nullptr);  // a forked child must not inherit unwritten output
    pid_t pid = fork();
    if (pid == 0) {
        // Reopened in the child only, so the test's own streams stay as they were.
        FILE* o = std::freopen(g.outPath.c_str(), "w", stdout);
        FILE* e = std::freopen(g.errPath.c_str(), "w", stderr);
        (void)o;
        (void)e;
        for (const EnvChange& c : launch.env) {
            if (c.unset) unsetenv(c.name.c_str());
            else setenv(c.name.c_str(), c.value.c_str(), 1);
        }
        if (launch.fileSizeLimit >= 0) {
            // An ignored signal stays ignored across exec, so the write fails instead of killing.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{static_cast<rlim_t>(launch.fileSizeLimit), static_cast<rlim_t>(launch.fileSizeLimit)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
        }
        // execv takes pointers to mutable characters and a closing null, so the arguments are
        // copied into strings that live until the call.
        std::vector<char*> argv;
        std::string bin = SLIPANGLE_BINARY;
        argv.push_back(bin.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(bin.c_str(), argv.data());
        // Reached only when exec failed. _exit skips destructors and exit handlers, which would
        // otherwise remove the parent's temporary folder and run the test program's cleanup in the
        // child.
        _exit(127);
    }
    // After a failed fork pid is -1, which finishGame answers with an empty run.
    EXPECT_GT(pid, 0) << "fork failed";
    g.pid = pid;
    return g;
}

std::string outputSoFar(const RunningGame& game) { return readFile(game.outPath); }

bool waitForOutput(const RunningGame& game, const std::string& text, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // With zero seconds the loop body never runs and the result is false, even if the text is
    // already there.
    while (std::chrono::steady_clock::now() < end) {
        if (outputSoFar(game).find(text) != std::string::npos) return true;
        siginfo_t info{};
        // WNOWAIT leaves the ended child to be reaped later. While it still runs, WNOHANG also
        // returns 0 but si_pid stays 0, hence the second test. The output is then read once more,
        // as the text may have arrived between the first read and the exit.
        if (waitid(P_PID, static_cast<id_t>(game.pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == game.pid)
            return outputSoFar(game).find(text) != std::string::npos;  // it ended; finishGame reaps it
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

GameRun finishGame(RunningGame& game, int signal) {
    GameRun r;
    // This guard matters beyond the empty result: kill with -1 would signal every process it may
    // reach, and waitpid with -1 would take any child.
    if (game.pid <= 0) return r;
    if (signal != 0) kill(game.pid, signal);
    int status = 0;
    // A game ended by SIGKILL (9) gives 128 + 9 = 137. If waitpid fails, exitCode stays -1.
    if (waitpid(game.pid, &status, 0) == game.pid)
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    game.pid = -1;
    r.out = readFile(game.outPath);
    r.err = readFile(game.errPath);
    return r;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace testing_support
