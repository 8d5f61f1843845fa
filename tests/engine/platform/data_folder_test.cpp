// The persistent data folder: where it lives by default, and the file operations the save store
// builds on (whole-file I/O, atomic and durable replacement, renames that never replace, backups).
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>

#include "engine/platform/data_folder.h"
#include "support/scratch_mount.h"
#include "support/temp_dir.h"

using engine::Bytes;
using engine::DataFolder;

namespace {

// Exercises DataFolder against real files in a temporary folder. It covers the default and the
// chosen root, plain reads and writes, and then the save pattern: linkBackup gives the current
// file a second name, and writeDurable puts a new file in its place. Threads repeat that pattern
// to look for gaps and clashes, and a table of arranged failures checks that a failed write leaves
// the old file whole. Many tests end by listing the folder, since a leftover temporary name would
// show there.
Bytes bytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// GoogleTest builds a new fixture for each test, so files do not carry over. root is initialised
// from folder and must stay declared after it.
class DataFolderTest : public ::testing::Test {
protected:
    testing_support::TempDir folder{"slipangle-folder"};
    std::filesystem::path root = folder.path();
};

// The names in a folder.
std::set<std::string> namesIn(const std::filesystem::path& dir) {
    // A set, because directory_iterator gives entries in no fixed order.
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable for the scope.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, because the pointer from getenv may not survive the setenv below.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    // A variable that was unset is removed again rather than set to an empty string, which a
    // reader could tell apart.
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Just the pointer is kept, so the name must outlive this object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(DataFolderTest, DefaultRootFollowsXdgDataHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(DataFolder::defaultRoot(), std::filesystem::path("/data/xdg/slipangle"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/dir");  // ignored, as the XDG rules say
        EXPECT_EQ(DataFolder::defaultRoot(), std::filesystem::path("/home/player/.local/share/slipangle"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(DataFolder::defaultRoot(), std::filesystem::path("/home/player/.local/share/slipangle"));
    }
}

TEST_F(DataFolderTest, PersistentFolderIsCreatedWhereStartUpSetIt) {
    // Neither a nor b exists yet, so the missing parent has to be created too.
    DataFolder::setPersistentRoot(root / "a" / "b");
    DataFolder folder = DataFolder::persistent();
    EXPECT_EQ(folder.root(), root / "a" / "b");
    EXPECT_TRUE(std::filesystem::is_directory(root / "a" / "b"));
}

TEST_F(DataFolderTest, WholeFileReadWriteExistsRemove) {
    DataFolder f(root);
    EXPECT_FALSE(f.exists("x"));
    f.write("x", bytes("hello"));
    EXPECT_TRUE(f.exists("x"));
    EXPECT_EQ(f.read("x"), bytes("hello"));
    f.write("x", bytes("hi"));  // a shorter write leaves nothing of the old content
    EXPECT_EQ(f.read("x"), bytes("hi"));
    EXPECT_TRUE(f.remove("x"));
    // Removing a missing file is an answer of false, while reading one throws.
    EXPECT_FALSE(f.remove("x"));
    try {
        f.read("x");
        FAIL() << "no failure";
    } catch (const engine::FileError& e) {
        EXPECT_TRUE(e.notFound());
    }
}

TEST_F(DataFolderTest, LargeFileReadsWhole) {
    DataFolder f(root);
    Bytes big(300000);
    // Modulo 256, i * 7 takes all 256 values before repeating (36 gives 252, 37 gives 3), so a
    // shifted or misplaced piece is likely to show.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
    f.writeDurable("big", big);
    EXPECT_EQ(f.read("big"), big);
}

TEST_F(DataFolderTest, DurableWriteReplacesAndLeavesNoTemporaryFile) {
    DataFolder f(root);
    f.write("save", bytes("old content that is long"));
    // Both the old file and the stale temporary file are longer than the new content, so a missing
    // truncation would leave a visible tail.
    f.write("save.tmp", bytes("junk left by a crash, longer than the new content"));
    for (bool sync : {true, false}) {
        f.writeDurable("save", bytes("new"), sync);
        EXPECT_EQ(f.read("save"), bytes("new"));
        EXPECT_FALSE(f.exists("save.tmp"));
    }
    struct stat st;
    ASSERT_EQ(::stat(f.pathOf("save").c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0600u);  // the player's data is not for other users
}

TEST_F(DataFolderTest, RenameReplacesRenameNoReplaceRefuses) {
    DataFolder f(root);
    f.write("a", bytes("A"));
    f.write("b", bytes("B"));
    // An existing target is reported as false with both files untouched, while a missing source in
    // rename below throws.
    EXPECT_FALSE(f.renameNoReplace("a", "b"));
    EXPECT_EQ(f.read("a"), bytes("A"));
    EXPECT_EQ(f.read("b"), bytes("B"));
    EXPECT_TRUE(f.renameNoReplace("a", "c"));
    EXPECT_FALSE(f.exists("a"));
    f.rename("c", "b");
    EXPECT_EQ(f.read("b"), bytes("A"));
    EXPECT_THROW(f.rename("missing", "b"), engine::FileError);
}

TEST_F(DataFolderTest, BackupKeepsTheContentBeforeTheReplacement) {
    DataFolder f(root);
    f.writeDurable("save", bytes("first"));
    f.linkBackup("save", "save.bak");
    f.writeDurable("save", bytes("second"));
    // The backup is another name for the old file. It keeps its content because writeDurable
    // replaces the file instead of writing into it.
    EXPECT_EQ(f.read("save.bak"), bytes("first"));
    f.linkBackup("save", "save.bak");  // replaces the older backup
    f.writeDurable("save", bytes("third"));
    EXPECT_EQ(f.read("save.bak"), bytes("second"));
    EXPECT_EQ(f.read("save"), bytes("third"));
    EXPECT_THROW(f.linkBackup("missing", "save.bak"), engine::FileError);
}

TEST_F(DataFolderTest, BackupIsReplacedInOneStep) {
    // While one writer replaces the backup over and over, the backup never goes missing.
    DataFolder f(root);
    f.writeDurable("save", bytes("0"), false);
    // The backup must exist before the watcher starts, or its absence would be counted as a gap.
    f.linkBackup("save", "save.bak");
    std::atomic<bool> done{false};
    std::atomic<int> missing{0};
    // Polls the name without pause to catch a replacement done as remove and then create. It ends
    // when done is set, so that must happen before the join.
    std::thread watcher([&] {
        while (!done) {
            struct stat st;
            if (::stat(f.pathOf("save.bak").c_str(), &st) != 0) ++missing;
        }
    });
    for (int i = 1; i <= 2000; ++i) {
        f.linkBackup("save", "save.bak");
        f.writeDurable("save", bytes(std::to_string(i)), false);
    }
    done = true;
    watcher.join();
    EXPECT_EQ(missing, 0);
    // Round 2000 links the file written by round 1999 and then writes 2000.
    EXPECT_EQ(f.read("save.bak"), bytes("1999"));
    EXPECT_EQ(namesIn(root), (std::set<std::string>{"save", "save.bak"}));
}

TEST_F(DataFolderTest, BackupOfAFileAlreadyBackedUpLeavesNoTemporaryLink) {
    // A save that failed after its backup was taken: the next backup links the same file again.
    DataFolder f(root);
    f.writeDurable("save", bytes("kept"));
    f.linkBackup("save", "save.bak");
    // Under POSIX, renaming one hard link onto another of the same file does nothing and leaves
    // both names, so the temporary link has to be removed separately.
    f.linkBackup("save", "save.bak");
    EXPECT_EQ(f.read("save.bak"), bytes("kept"));
    EXPECT_EQ(namesIn(root), (std::set<std::string>{"save", "save.bak"}));
}

TEST_F(DataFolderTest, TwoWritersSavingAtOnceNeverFail) {
    DataFolder f(root);
    f.writeDurable("save", bytes("start"), false);
    std::atomic<int> failures{0};
    std::string firstFailure;
    std::mutex failureMutex;
    // Both threads use the same file names, so neither may trip over the other's temporary files.
    // Exceptions are caught here because one that escapes a thread ends the process.
    auto writer = [&](char who) {
        for (int i = 0; i < 500; ++i) {
            try {
                f.linkBackup("save", "save.bak");
                f.writeDurable("save", bytes(std::string(1, who).append(std::to_string(i))), false);
            } catch (const std::exception& e) {
                std::lock_guard lock(failureMutex);
                // The lock covers the count and the message together, so the text kept is that of
                // the first failure; it is read after both joins.
                if (failures++ == 0) firstFailure = e.what();
            }
        }
    };
    std::thread a(writer, 'a'), b(writer, 'b');
    a.join();
    b.join();
    EXPECT_EQ(failures, 0) << firstFailure;
    EXPECT_EQ(namesIn(root), (std::set<std::string>{"save", "save.bak"}));
}

// A way to make the next durable write of "save" fail after its temporary file exists.
struct FailingWrite {
    const char* name;
    std::function<void(DataFolder&)> arrange;  // makes the write fail
    std::function<void()> restore;             // undoes what `arrange` did to the process
};

// Makes GoogleTest name the case in its messages instead of dumping the bytes of the struct.
void PrintTo(const FailingWrite& w, std::ostream* os) { *os << w.name; }

class DurableWriteFailure : public DataFolderTest, public ::testing::WithParamInterface<FailingWrite> {};

TEST_P(DurableWriteFailure, LeavesThePreviousFileWholeAndNoTemporaryFile) {
    DataFolder f(root);
    GetParam().arrange(f);
    EXPECT_THROW(f.writeDurable("save", Bytes(64 * 1024, 'n')), engine::FileError);
    // Restored before the checks, so that the lowered limit cannot affect them. EXPECT_THROW does
    // not leave the test, so this line is reached even when it fails.
    GetParam().restore();
    EXPECT_FALSE(f.exists("save.tmp"));
    // When the target is a folder there is no previous content to compare.
    if (std::filesystem::is_regular_file(f.pathOf("save"))) {
        EXPECT_EQ(f.read("save"), bytes("previous"));
    }
}

// At namespace scope because arrange saves it and restore reads it, and those lambdas capture
// nothing.
rlimit savedFileSizeLimit;

INSTANTIATE_TEST_SUITE_P(
    Table, DurableWriteFailure,
    ::testing::Values(
        FailingWrite{"FileSizeLimit",
                     [](DataFolder& f) {
                         // Written while the limit is still the old one, so that there is a
                         // previous file to keep.
                         f.writeDurable("save", bytes("previous"));
                         ::getrlimit(RLIMIT_FSIZE, &savedFileSizeLimit);
                         // Exceeding the limit raises SIGXFSZ, which ends the process by default;
                         // when it is ignored, the write returns an error instead.
                         std::signal(SIGXFSZ, SIG_IGN);
                         // Just the soft limit drops, to 4096 bytes against a write of 65536. The
                         // hard limit stays, since an unprivileged process could not raise it
                         // again.
                         rlimit small{4096, savedFileSizeLimit.rlim_max};
                         ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
                     },
                     [] {
                         ::setrlimit(RLIMIT_FSIZE, &savedFileSizeLimit);
                         std::signal(SIGXFSZ, SIG_DFL);
                     }},
        FailingWrite{"TargetIsAFolder",
                     [](DataFolder& f) {
                         std::filesystem::create_directory(f.pathOf("save"));
                         // DataFolder refuses names with a slash, so the file is made beside the
                         // folder and then moved in. A folder that is not empty cannot be replaced
                         // by a rename.
                         f.write("save.in-the-way", bytes("x"));
                         std::filesystem::rename(f.pathOf("save.in-the-way"), f.pathOf("save") / "x");
                     },
                     [] {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFolderTest, WriteCheckLeavesNothingBehind) {
    DataFolder f(root);
    f.checkWritable();
    EXPECT_TRUE(namesIn(root).empty());
}

TEST(DataFolderWriteCheck, FailsOnAReadOnlyFileSystem) {
    testing_support::ScratchMount mount(64, true);
    // Where the mount cannot be made the test is skipped, not failed.
    if (!mount.mounted()) GTEST_SKIP() << mount.why();
    DataFolder f(mount.path());
    EXPECT_THROW(f.checkWritable(), engine::FileError);
}

TEST(DataFolderWriteCheck, FailsOnAFullFileSystem) {
    testing_support::ScratchMount mount(64, false);
    if (!mount.mounted()) GTEST_SKIP() << mount.why();
    mount.fill(0);
    DataFolder f(mount.path());
    EXPECT_THROW(f.checkWritable(), engine::FileError);
    // The failed check must also clear away whatever it created, leaving just the file that filled
    // the space.
    EXPECT_EQ(namesIn(mount.path()), (std::set<std::string>{"filler"}));
}

TEST_F(DataFolderTest, NamesCannotLeaveTheFolder) {
    DataFolder f(root);
    // The empty name and the dot would mean the folder itself, and an absolute path would replace
    // the root when joined to it.
    for (const char* bad : {"", ".", "..", "../x", "a/b", "/etc/passwd"})
        EXPECT_THROW(f.pathOf(bad), std::invalid_argument) << bad;
    EXPECT_EQ(f.pathOf("save.kx3"), root / "save.kx3");
}

}  // namespace
