#include "support/run_game.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {

StartedGame startGame(const std::vector<std::string>& args, const GameLaunch& launch) {
    StartedGame game;
    game.runDir = makeTempDir("slipangle-run");
    const std::string outPath = game.runDir + "/out";
    const std::string errPath = game.runDir + "/err";
    pid_t pid = fork();
    if (pid == 0) {
        FILE* o = std::freopen(outPath.c_str(), "w", stdout);
        FILE* e = std::freopen(errPath.c_str(), "w", stderr);
        (void)o;
        (void)e;
        if (launch.fileSizeLimit >= 0) {
            // An ignored signal stays ignored across exec, so the write fails instead of killing.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{static_cast<rlim_t>(launch.fileSizeLimit), static_cast<rlim_t>(launch.fileSizeLimit)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
        }
        std::vector<char*> argv;
        std::string bin = SLIPANGLE_BINARY;
        argv.push_back(bin.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(bin.c_str(), argv.data());
        _exit(127);
    }
    EXPECT_GT(pid, 0) << "fork failed";
    game.pid = pid;
    return game;
}

std::string outputSoFar(const StartedGame& game) { return readFile(game.runDir + "/out"); }

GameRun finishGame(StartedGame& game) {
    GameRun r;
    int status = 0;
    if (game.pid > 0 && waitpid(game.pid, &status, 0) == game.pid)
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    game.pid = -1;
    r.out = readFile(game.runDir + "/out");
    r.err = readFile(game.runDir + "/err");
    std::error_code ec;
    std::filesystem::remove_all(game.runDir, ec);
    return r;
}

GameRun runGame(const std::vector<std::string>& args, const GameLaunch& launch) {
    StartedGame game = startGame(args, launch);
    return finishGame(game);
}

std::string makeTempDir(const std::string& prefix) {
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/" + prefix + "-XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    char* d = mkdtemp(buf.data());
    EXPECT_NE(d, nullptr) << "mkdtemp failed";
    return d ? std::string(d) : std::string();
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
