// The data folder as a session meets it: a folder the game cannot use stops it before any scene,
// a second game on a folder in use stops without touching it, and a quit save that fails says so
// with its own exit code, leaving the previous save whole and no temporary file. The exit codes
// are the ones the README lists.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <tuple>

#include "engine/platform/data_folder.h"
#include "engine/platform/save_password.h"
#include "game/state/save_file.h"
#include "support/run_game.h"
#include "support/scratch_mount.h"

using testing_support::GameLaunch;
using testing_support::ScratchMount;

namespace {

constexpr int kDataFolderUnusable = 6;
constexpr int kDataFolderInUse = 7;
constexpr int kNotSaved = 8;

// A temporary folder removed at the end of the test; its read-only part is opened up first.
struct Scratch {
    testing_support::TempDir folder{"slipangle-folder"};
    std::string path = folder.path();
    ~Scratch() {
        std::error_code ec;
        std::filesystem::permissions(path + "/ro", std::filesystem::perms::owner_all, ec);
    }
};

long lineCount(const std::string& s) { return std::count(s.begin(), s.end(), '\n'); }

bool exists(const std::string& path) { return std::filesystem::exists(path); }

// Every entry of a folder with what any write would change.
using Snapshot = std::map<std::string, std::tuple<ino_t, off_t, long, long>>;
Snapshot snapshot(const std::string& dir) {
    Snapshot s;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        struct stat st{};
        ::lstat(e.path().c_str(), &st);
        s[e.path().filename().string()] = {st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
    }
    return s;
}

// Kills a started game that a failed assertion left running.
struct StopOnExit {
    testing_support::RunningGame& game;
    ~StopOnExit() {
        if (game.pid > 0) {
            ::kill(game.pid, SIGKILL);
            testing_support::finishGame(game);
        }
    }
};

game::SaveStore storeIn(const std::string& dir) {
    return game::SaveStore(engine::DataFolder(dir), "save.kx3", std::string(engine::savePassword()));
}

// --- Folders the game cannot use.

struct BadFolder {
    const char* name;
    // Makes the folder under `scratch` and returns the --data-dir; sets `skip` when the machine
    // cannot show the case.
    std::function<std::string(const std::string& scratch, std::unique_ptr<ScratchMount>& mount, std::string& skip)> make;
};
void PrintTo(const BadFolder& b, std::ostream* os) { *os << b.name; }

class BadDataFolder : public ::testing::TestWithParam<BadFolder> {};

TEST_P(BadDataFolder, StopsBeforeAnySceneWithOneLineAndItsExitCode) {
    Scratch scratch;
    std::unique_ptr<ScratchMount> mount;
    std::string skip;
    const std::string dir = GetParam().make(scratch.path, mount, skip);
    if (!skip.empty()) GTEST_SKIP() << skip;
    const std::string log = scratch.path + "/dev.log";
    auto r = testing_support::runGame({"--headless", "--seconds", "8", "--data-dir", dir, "--log", log});
    EXPECT_EQ(r.exitCode, kDataFolderUnusable);
    EXPECT_EQ(lineCount(r.err), 1) << r.err;
    EXPECT_EQ(r.err.rfind("slipangle: cannot use the data folder " + dir + ": ", 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
    // The engine never started: no log, no scene, no game state woken on defaults.
    EXPECT_FALSE(exists(log)) << testing_support::readFile(log);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadDataFolder,
    ::testing::Values(
        BadFolder{"AFile",
                  [](const std::string& scratch, std::unique_ptr<ScratchMount>&, std::string&) {
                      testing_support::writeFile(scratch + "/file", "not a folder");
                      return scratch + "/file";
                  }},
        BadFolder{"APathUnderAFile",
                  [](const std::string& scratch, std::unique_ptr<ScratchMount>&, std::string&) {
                      testing_support::writeFile(scratch + "/file", "not a folder");
                      return scratch + "/file/data";
                  }},
        BadFolder{"AReadOnlyFolder",
                  [](const std::string& scratch, std::unique_ptr<ScratchMount>& mount, std::string& skip) {
                      // Permission bits do not stop root: a read-only file system does.
                      mount = std::make_unique<ScratchMount>(64, true);
                      if (mount->mounted()) return mount->path();
                      if (::geteuid() == 0) {
                          skip = "running as root and " + mount->why();
                          return std::string();
                      }
                      std::filesystem::create_directory(scratch + "/ro");
                      std::filesystem::permissions(scratch + "/ro", std::filesystem::perms::owner_read |
                                                                        std::filesystem::perms::owner_exec);
                      return scratch + "/ro";
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Two games on one folder.

TEST(DataFolderSession, ASecondGameStopsWithoutTouchingTheFolderAndTheFirstKeepsItsPurchase) {
    Scratch scratch;
    const std::string data = scratch.path + "/data";
    const std::string script = scratch.path + "/buy.script";
    testing_support::writeFile(script,
                               "wait-for-scene Garage\ntap select_car(hachiroku)\ntap drift_button\ntap stage_1_button\n"
                               "tap buy_button\npause-app\nresume-app\nsay bought and saved\n");
    auto first = testing_support::startGame(
        {"--headless", "--seconds", "1000000", "--data-dir", data, "--script", script, "--log", scratch.path + "/first.log"});
    StopOnExit stop{first};
    ASSERT_TRUE(testing_support::waitForOutput(first, "bought and saved", 60));

    const Snapshot before = snapshot(data);
    const std::string secondLog = scratch.path + "/second.log";
    auto second = testing_support::runGame({"--headless", "--seconds", "8", "--data-dir", data, "--log", secondLog});
    EXPECT_EQ(second.exitCode, kDataFolderInUse);
    EXPECT_EQ(second.err, "slipangle: another game is using " + data + "\n");
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(snapshot(data), before);
    EXPECT_FALSE(exists(secondLog));

    ASSERT_EQ(::kill(first.pid, SIGTERM), 0);
    auto r = testing_support::finishGame(first);
    EXPECT_EQ(r.exitCode, 128 + SIGTERM) << r.err;
    game::SaveStore store = storeIn(data);
    EXPECT_EQ(store.load<std::int32_t>("wallet"), 25000 - 4500);
    EXPECT_TRUE(store.load<game::OrderedMap<bool>>("purchased_cars").at("hachiroku_stage_1_drift"));
    EXPECT_EQ(testing_support::readFile(scratch.path + "/first.log").find("Exception"), std::string::npos);
}

// --- A quit save that fails.

enum class Breakage {
    FullTmpfs,                  // the save's folder is a tmpfs, filled before the second run
    FileSizeLimit,              // files of the second run may not grow to a save's size
    ReadOnlyThenSignal,         // the tmpfs turns read-only during the run, which SIGTERM then ends
};

struct QuitSaveFailure {
    const char* name;
    Breakage breakage;
};
void PrintTo(const QuitSaveFailure& q, std::ostream* os) { *os << q.name; }

class FailingQuitSave : public ::testing::TestWithParam<QuitSaveFailure> {};

TEST_P(FailingQuitSave, ExitsWithItsCodeAndKeepsThePreviousFileWhole) {
    const Breakage breakage = GetParam().breakage;
    Scratch scratch;
    std::unique_ptr<ScratchMount> mount;
    std::string data = scratch.path + "/data";
    if (breakage != Breakage::FileSizeLimit) {
        mount = std::make_unique<ScratchMount>(512, false);
        if (!mount->mounted()) GTEST_SKIP() << mount->why();
        data = mount->path();
    }
    auto made = testing_support::runGame({"--headless", "--seconds", "6", "--data-dir", data, "--log", scratch.path + "/first.log"});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const std::string save = data + "/save.kx3";
    const std::string previous = testing_support::readFile(save);
    ASSERT_FALSE(previous.empty());

    const std::string log = scratch.path + "/second.log";
    testing_support::GameRun r;
    if (breakage == Breakage::ReadOnlyThenSignal) {
        auto game = testing_support::startGame({"--headless", "--seconds", "1000000", "--data-dir", data, "--log", log});
        StopOnExit stop{game};
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (testing_support::readFile(log).find("Loaded scene 'Garage'") == std::string::npos &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!mount->remountReadOnly()) GTEST_SKIP() << "cannot remount the tmpfs read-only";
        ASSERT_EQ(::kill(game.pid, SIGTERM), 0);
        r = testing_support::finishGame(game);
    } else {
        GameLaunch launch;
        if (breakage == Breakage::FullTmpfs) {
            // The backup made the same file as the save, so replacing it frees no room; then only
            // a little room is left: enough for the start-up check, not for a save.
            std::filesystem::remove(save + ".bak");
            std::filesystem::create_hard_link(save, save + ".bak");
            mount->fill(8);
        } else {
            launch.fileSizeLimit = 16 * 1024;
        }
        r = testing_support::runGame({"--headless", "--seconds", "6", "--data-dir", data, "--log", log}, launch);
    }
    EXPECT_EQ(r.exitCode, kNotSaved) << r.err;
    EXPECT_EQ(lineCount(r.err), 1) << r.err;  // and never "progress saved"
    EXPECT_EQ(r.err.rfind("slipangle: progress not saved: ", 0), 0u) << r.err;
    EXPECT_EQ(testing_support::readFile(save), previous);
    EXPECT_FALSE(exists(save + ".tmp"));
}

INSTANTIATE_TEST_SUITE_P(Table, FailingQuitSave,
                         ::testing::Values(QuitSaveFailure{"FullFileSystem", Breakage::FullTmpfs},
                                           // Where no tmpfs can be mounted, the same failing write
                                           // comes from a file-size limit.
                                           QuitSaveFailure{"FileSizeLimit", Breakage::FileSizeLimit},
                                           QuitSaveFailure{"ReadOnlyThenSignal", Breakage::ReadOnlyThenSignal}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
