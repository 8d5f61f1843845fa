// The start-up check: every combination of a good, damaged or missing file and backup, what the
// store then does, and that no damaged file is ever deleted or written over.
#include <gtest/gtest.h>

#include "save_fixture.h"

using game::SaveRecoveryAction;
using save_test::kFile;
using save_test::SaveFolderTest;

namespace {

// File and backup each take one of these on their own, so the case table below needs 3 x 3 = 9
// rows to be complete.
enum class State { Missing, Good, Damaged };

// The file is made with wallet 1 and the backup with wallet 2, so walletAfter also tells which of
// the two copies survived.
struct RecoveryCase {
    const char* name;
    State file;
    State backup;
    SaveRecoveryAction action;
    int walletAfter;  // value the file holds afterwards, or -1 when there is no file
    std::size_t movedAside;
};

class SaveRecoveryTest : public SaveFolderTest {
protected:
    // A good file holds `wallet`; a damaged one is a good file cut short (as a full disk leaves it).
    engine::Bytes make(const std::string& name, State state, int wallet) {
        // A missing copy writes nothing and hands back empty bytes.
        if (state == State::Missing) return {};
        engine::Bytes bytes = game::sealSaveText(
            "{\"wallet\":{\"__type\":\"std::int32_t\",\"value\":" + std::to_string(wallet) + "}}", save_test::kPassword);
        // The cut is made after sealing, so it damages the sealed bytes and not the JSON inside.
        // The caller gets the shortened bytes, to compare with what is moved aside.
        if (state == State::Damaged) bytes.resize(bytes.size() - 7);
        folder().write(name, bytes);
        return bytes;
    }
};

TEST_F(SaveRecoveryTest, EachCombinationOfFileAndBackup) {
    // A good file always wins, but a damaged backup beside it is still moved aside. Without a good
    // file a good backup is restored. FirstStart needs both to be missing; a damaged copy with
    // nothing good left gives StartedAfresh.
    const RecoveryCase cases[] = {
        {"nothing", State::Missing, State::Missing, SaveRecoveryAction::FirstStart, -1, 0},
        {"good file", State::Good, State::Missing, SaveRecoveryAction::Ready, 1, 0},
        {"good file, good backup", State::Good, State::Good, SaveRecoveryAction::Ready, 1, 0},
        {"good file, damaged backup", State::Good, State::Damaged, SaveRecoveryAction::Ready, 1, 1},
        {"damaged file, good backup", State::Damaged, State::Good, SaveRecoveryAction::RestoredFromBackup, 2, 1},
        {"missing file, good backup", State::Missing, State::Good, SaveRecoveryAction::RestoredFromBackup, 2, 0},
        {"damaged file, no backup", State::Damaged, State::Missing, SaveRecoveryAction::StartedAfresh, -1, 1},
        {"both damaged", State::Damaged, State::Damaged, SaveRecoveryAction::StartedAfresh, -1, 2},
        {"missing file, damaged backup", State::Missing, State::Damaged, SaveRecoveryAction::StartedAfresh, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one folder, so it is emptied each time; a ".damaged-1" left by one row
        // would otherwise still be there in the next.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        auto s = store();
        engine::Bytes fileBytes = make(kFile, c.file, 1);
        engine::Bytes backupBytes = make(s.backupName(), c.backup, 2);

        game::SaveRecoveryReport report = s.recover();
        EXPECT_EQ(report.action, c.action) << report.describe();
        ASSERT_EQ(report.movedAside.size(), c.movedAside) << report.describe();
        // A missing file is no problem in itself: a restore from a good backup with no file leaves
        // the text empty.
        EXPECT_EQ(report.problem.empty(), c.file != State::Damaged && c.backup != State::Damaged);

        // Damaged files are kept byte for byte under their new names.
        for (const auto& moved : report.movedAside) {
            // Either original may match, because the names in the report do not say here which
            // copy they came from.
            engine::Bytes kept = bytesOf(moved);
            EXPECT_TRUE(kept == fileBytes || kept == backupBytes) << moved;
        }
        if (c.walletAfter < 0) {
            // keyExists throws on an unreadable file, so a plain false also shows that the damaged
            // file no longer sits under the save's name.
            EXPECT_FALSE(s.keyExists("wallet"));
        } else {
            EXPECT_EQ(s.load<std::int32_t>("wallet"), c.walletAfter);
        }
        // Whatever happened, the game can save at once.
        s.save("wallet", 3);
        EXPECT_EQ(s.load<std::int32_t>("wallet"), 3);
    }
}

TEST_F(SaveRecoveryTest, SetAsideNeverReplacesAnEarlierDamagedFile) {
    auto s = store();
    engine::Bytes first = make(kFile, State::Damaged, 1);
    EXPECT_EQ(s.recover().movedAside, std::vector<std::string>{kFile + ".damaged-1"});
    // The first recover() moved the file away and there was no backup to restore, so the name is
    // free for a second damaged file.
    engine::Bytes second = make(kFile, State::Damaged, 2);
    EXPECT_EQ(s.recover().movedAside, std::vector<std::string>{kFile + ".damaged-2"});
    EXPECT_EQ(bytesOf(kFile + ".damaged-1"), first);
    EXPECT_EQ(bytesOf(kFile + ".damaged-2"), second);
}

TEST_F(SaveRecoveryTest, FileDamagedAfterASaveFallsBackToTheFileBefore) {
    auto s = store();
    s.save("wallet", 10);
    // The second save is what creates the backup: it now holds 10 while the file holds 20.
    s.save("wallet", 20);
    engine::Bytes bytes = bytesOf();
    bytes[20] ^= 0xFF;  // damage inside the ciphertext: the text no longer parses
    folder().write(kFile, bytes);
    // The refused save must leave the backup alone. Had it gone through, the damaged file would
    // have taken the place of the copy holding 10.
    EXPECT_THROW(s.save("wallet", 30), game::SaveUnreadableError);
    EXPECT_EQ(s.recover().action, SaveRecoveryAction::RestoredFromBackup);
    EXPECT_EQ(s.load<std::int32_t>("wallet"), 10);
}

TEST_F(SaveRecoveryTest, ReportSaysWhatHappenedWithoutThePassword) {
    make(kFile, State::Damaged, 1);
    std::string line = store().recover().describe();
    EXPECT_NE(line.find("save.kx3.damaged-1"), std::string::npos);
    EXPECT_EQ(line.find(save_test::kPassword), std::string::npos);
}

}  // namespace

namespace {

TEST_F(SaveRecoveryTest, AnythingThatCannotBeReadAsAFileCountsAsDamaged) {
    auto s = store();
    make(s.backupName(), State::Good, 2);
    // A folder now has the save's name, so it cannot be opened as a file. The inner folder makes
    // it non-empty and shows later that it was moved whole.
    std::filesystem::create_directories(root / kFile / "inside");
    game::SaveRecoveryReport report = s.recover();
    EXPECT_EQ(report.action, SaveRecoveryAction::RestoredFromBackup) << report.describe();
    EXPECT_EQ(report.movedAside, std::vector<std::string>{kFile + ".damaged-1"});
    EXPECT_TRUE(std::filesystem::is_directory(root / (kFile + ".damaged-1") / "inside"));  // never deleted
    EXPECT_EQ(s.load<std::int32_t>("wallet"), 2);
    s.save("wallet", 3);
    EXPECT_EQ(s.load<std::int32_t>("wallet"), 3);
}

TEST_F(SaveRecoveryTest, AfterAFallbackTheFileIsCopiedOnceAndTheBackupIsKept) {
    auto s = store();
    s.save("wallet", 1);
    s.save("wallet", 2);
    // After the two saves the backup holds 1 and the file holds 2.
    const engine::Bytes backup = bytesOf(s.backupName());
    const engine::Bytes file = bytesOf();
    EXPECT_FALSE(s.keepsBackup());
    EXPECT_EQ(s.noteFallback(), kFile + ".unparsed");
    EXPECT_EQ(s.noteFallback(), "");  // once a launch
    EXPECT_TRUE(s.keepsBackup());
    EXPECT_EQ(bytesOf(kFile + ".unparsed"), file);
    // Normally each save turns the previous file into the backup, so these two would leave 3
    // there. After noteFallback() the backup keeps 1 while the file moves on to 4.
    s.save("wallet", 3);
    s.save("wallet", 4);
    EXPECT_EQ(bytesOf(s.backupName()), backup);
    EXPECT_EQ(s.load<std::int32_t>("wallet"), 4);
    EXPECT_EQ(s.load<std::int32_t>("wallet", game::SaveCopy::Backup), 1);
}

TEST_F(SaveRecoveryTest, FileWithMembersThatDoNotReadIsCopiedAsideAndLoadsTheRest) {
    // The text parses as a whole, so the action is Ready and nothing is moved. Only "a", with a
    // member ahead of its value, does not read; "b" shows that a missing type tag is no obstacle.
    writePlain("{\"a\":{\"note\":1,\"value\":1},\"b\":{\"value\":2}}");
    auto s = store();
    game::SaveRecoveryReport report = s.recover();
    EXPECT_EQ(report.action, SaveRecoveryAction::Ready);
    EXPECT_EQ(report.copiedAside, kFile + ".unparsed");
    EXPECT_NE(report.describe().find("1 member(s)"), std::string::npos) << report.describe();
    EXPECT_TRUE(s.keepsBackup());
    // Being present and being readable are separate: the key is found, yet loading it throws.
    EXPECT_TRUE(s.keyExists("a"));
    EXPECT_THROW(s.load<std::int32_t>("a"), game::SaveValueError);
    EXPECT_EQ(s.load<std::int32_t>("b"), 2);
    s.save("c", 3);
    EXPECT_FALSE(s.keyExists("a"));  // never written back; kept in the copy
    // A file existed before this save, so a backup would normally appear now; keepsBackup() holds
    // that off.
    EXPECT_FALSE(exists(s.backupName()));
}

}  // namespace
