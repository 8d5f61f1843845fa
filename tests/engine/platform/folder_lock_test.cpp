// The exclusive claim on a data folder: one holder at a time, nothing written, and no stale claim
// after the holder dies, even by kill -9.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/folder_lock.h"
#include "support/run_game.h"

using engine::DataFolder;
using engine::FolderLock;

namespace {

class FolderLockTest : public ::testing::Test {
protected:
    testing_support::TempDir folder{"slipangle-lock"};
    std::filesystem::path root = folder.path();
};

TEST_F(FolderLockTest, OneHolderAtATimeAndTheLockFileIsNeverWritten) {
    DataFolder folder(root);
    testing_support::writeFile((root / "game.lock").string(), "left by an older game");
    {
        auto first = FolderLock::tryClaim(folder, "game.lock");
        ASSERT_TRUE(first);
        EXPECT_FALSE(FolderLock::tryClaim(folder, "game.lock"));
        FolderLock moved = std::move(*first);  // the claim moves with its holder
        first.reset();
        EXPECT_FALSE(FolderLock::tryClaim(folder, "game.lock"));
    }
    EXPECT_TRUE(FolderLock::tryClaim(folder, "game.lock"));
    EXPECT_EQ(testing_support::readFile((root / "game.lock").string()), "left by an older game");
}

TEST_F(FolderLockTest, AKilledHolderLeavesNoStaleClaim) {
    DataFolder folder(root);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        auto lock = FolderLock::tryClaim(folder, "game.lock");
        char c = lock ? 'y' : 'n';
        if (::write(ready[1], &c, 1) != 1) _exit(1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(c, 'y');
    EXPECT_FALSE(FolderLock::tryClaim(folder, "game.lock"));
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(FolderLock::tryClaim(folder, "game.lock"));
}

TEST_F(FolderLockTest, AFolderThatRefusesTheLockFileIsAnError) {
    DataFolder folder(root);
    std::filesystem::create_directory(root / "game.lock");  // a folder cannot be opened as the lock file
    EXPECT_THROW(FolderLock::tryClaim(folder, "game.lock"), engine::FileError);
}

}  // namespace
