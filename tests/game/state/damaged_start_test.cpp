// Start-ups of the whole game on a damaged save beside a good backup, one row per kind of damage.
// The player's save (a wallet of 555555, several cars, the springs of all 98 cars tuned) is made
// once per program by the real game and its pauses; each row copies it into a fresh folder,
// damages it, starts the game (the start-up sequence, the real store), saves once (a pause) and
// then walks through the garage, the map page and a timed run. Every row must leave the
// progress whole in save.kx3 or still in save.kx3.bak, and no handler may fail on the way.
//
// A row is a `damagedStart`: a name, what it does to the folder, and what it must show besides
// the common checks. More kinds of damage are added as more rows of `kRows`.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/save_password.h"
#include "game/car_setup/tuning_core.h"
#include "support/game/flow_fixture.h"
#include "game/state/save_file.h"
#include "support/game/save_patch.h"

namespace {

using game::OrderedMap;

constexpr std::int32_t kWallet = 555555;  // the player's credits
const std::vector<std::string> kOwnedCars = {"hachiroku_stage_1_drift", "kanjo", "sharp_stage_2_racing"};

// The player's spring rates: the middle of the workshop's range for each car's stage.
float playerSpring(const std::string& carKey, game::tuningSliderIndex slider) {
    const game::tuningRange r = game::tuningRangesOf(game::tuningStageOf(carKey))[slider];
    return (r.min + r.max) / 2;
}

class DamagedStartTest;

// Reads one key of save.kx3 in the row's folder (the test fails when it does not read).
template <typename T>
T mainValue(const DamagedStartTest& t, const std::string& key);

/// One damaged start-up: what is done to the folder (holding the player's save.kx3 and its good
/// save.kx3.bak) before the game starts, and what the row must show after the start and one save
/// besides the checks every row makes.
struct damagedStart {
    std::string name;                              ///< the row's name: letters, digits and '_'
    std::function<void(DamagedStartTest&)> damage; ///< spoils the folder
    std::function<void(DamagedStartTest&)> check;  ///< the row's own checks; may be empty
    /// False when the damage leaves some of the progress in neither file (the backup spoilt too),
    /// so only the row's own checks apply to it.
    bool progressSomewhere = true;
};

/// How a start-up went, from its log and the files it left.
struct startOutcome {
    bool restoredWhole = false;   ///< the store put the backup in place of the file
    bool memberFallback = false;  ///< some key or entry came from the backup or a default
    bool damageInBackup = false;  ///< the first save made save.kx3.bak the damaged file
    std::string fileProblem;      ///< why save.kx3 does not hold the progress (empty: it does)
    std::string backupProblem;    ///< why save.kx3.bak does not hold the progress (empty: it does)
};

class DamagedStartTest : public flow_test::GameFlowTest {
public:
    using GameFlowTest::dataDir;  // the rows' damage works on the folder

    /// Puts the player's save and its backup into the (emptied) folder.
    void writePlayerSave() {
        const playerFiles& files = playerSave();
        for (const auto& entry : std::filesystem::directory_iterator(dataDir)) std::filesystem::remove_all(entry.path());
        engine::DataFolder folder(dataDir);
        folder.write("save.kx3", files.save);
        folder.write("save.kx3.bak", files.backup);
    }

    /// Why `name` does not hold the player's progress; empty when it does.
    std::string progressProblem(const std::string& name) const {
        try {
            game::SaveStore store(engine::DataFolder(dataDir), name, std::string(engine::savePassword()));
            if (std::int32_t w = store.load<std::int32_t>("wallet"); w != kWallet) return "wallet " + std::to_string(w);
            const auto cars = store.load<OrderedMap<bool>>("purchased_cars");
            for (const auto& car : kOwnedCars)
                if (!cars.contains(car) || !cars.at(car)) return car + " not owned";
            const std::pair<const char*, game::tuningSliderIndex> springs[] = {
                {"frontSuspensionsSpring_Data", game::kFrontSpringSlider},
                {"rearSuspensionsSpring_Data", game::kRearSpringSlider}};
            for (const auto& [key, slider] : springs) {
                const auto table = store.load<OrderedMap<float>>(key);
                if (table.size() != 98) return std::string(key) + " holds " + std::to_string(table.size()) + " cars";
                for (std::size_t i = 0; i < table.size(); ++i)
                    if (table.valueAt(i) != playerSpring(table.keyAt(i), slider))
                        return std::string(key) + " of " + table.keyAt(i) + " is " + std::to_string(table.valueAt(i)) + ", not " + std::to_string(playerSpring(table.keyAt(i), slider));
            }
            return {};
        } catch (const game::SaveError& e) {
            return e.what();
        }
    }

    /// The start-up on the damaged folder, then one save (a pause); what the files then hold.
    startOutcome startAndSave(const damagedStart& row) {
        writePlayerSave();
        row.damage(*this);
        engine::Bytes damaged;
        if (std::filesystem::is_regular_file(dataDir + "/save.kx3")) damaged = engine::DataFolder(dataDir).read("save.kx3");
        restart();
        boot();
        startOutcome out;
        // The pause's first write on its own, to see what it does to the backup.
        state().saveStore().save("wallet", state().wallet);
        out.damageInBackup = !damaged.empty() && engine::DataFolder(dataDir).read("save.kx3.bak") == damaged;
        eng().applicationPause(true);
        out.restoredWhole = eng().log().contains("restored from its backup");
        out.memberFallback = eng().log().contains("took '") || eng().log().contains("keeps its default") ||
                             eng().log().contains("entries kept");
        out.fileProblem = progressProblem("save.kx3");
        out.backupProblem = progressProblem("save.kx3.bak");
        return out;
    }

    /// Rewrites save.kx3 with the front spring of `car` not a number.
    void spoilSpringEntry(const std::string& car) {
        auto table = mainValue<OrderedMap<float>>(*this, "frontSuspensionsSpring_Data");
        std::string text = "{";
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (i) text += ",";
            text += game::quoteSaveString(table.keyAt(i)) + ":" +
                    (table.keyAt(i) == car ? std::string("oops") : game::formatSaveFloat(table.valueAt(i)));
        }
        save_patch::setValueText(dataDir, "frontSuspensionsSpring_Data", text + "}");
    }

    /// True when a line of the developer log holds `text`.
    bool logged(const std::string& text) const { return engine_->log().contains(text); }

    /// After the start-up: the garage is open; then the map page, and a timed run on FUJI MOUNT
    /// from START to its finish panel. No handler on the way may have failed, and no log line
    /// may hold the save password.
    void walkGarageMapAndTimedRun() {
        ASSERT_EQ(scene(), "Garage");
        tap("navigation_bar(map_selection_panel)");
        frames(1);
        EXPECT_TRUE(shown("maps_panel"));
        enterRun("FUJI MOUNT", "config_1");
        crossStartAndFinish();
        EXPECT_TRUE(shown("finish_panel"));
        const std::string password(engine::savePassword());
        for (const std::string& line : eng().log().lines()) {
            EXPECT_EQ(line.find("Exception in"), std::string::npos) << line;
            EXPECT_EQ(line.find(password), std::string::npos) << line;
        }
    }

    /// The player's save as the game leaves it after two pauses (so its backup holds the same
    /// progress), made once per program.
    struct playerFiles {
        engine::Bytes save;    ///< save.kx3
        engine::Bytes backup;  ///< save.kx3.bak
    };
    const playerFiles& playerSave() {
        static playerFiles files;
        if (!files.save.empty()) return files;
        boot();
        game::core& s = state();
        s.wallet = kWallet;
        for (const auto& car : kOwnedCars) s.purchased_cars.set(car, true);
        for (std::size_t i = 0; i < s.frontSuspensionsSpring_Data.size(); ++i) {
            const std::string key = s.frontSuspensionsSpring_Data.keyAt(i);
            s.frontSuspensionsSpring_Data.set(key, playerSpring(key, game::kFrontSpringSlider));
            s.rearSuspensionsSpring_Data.set(key, playerSpring(key, game::kRearSpringSlider));
        }
        eng().applicationPause(true);
        eng().applicationPause(true);
        engine::DataFolder folder(dataDir);
        files = {folder.read("save.kx3"), folder.read("save.kx3.bak")};
        return files;
    }
};

template <typename T>
T mainValue(const DamagedStartTest& t, const std::string& key) {
    return game::SaveStore(engine::DataFolder(t.dataDir), "save.kx3", std::string(engine::savePassword())).load<T>(key);
}

const damagedStart kRows[] = {
    {"WalletMissing", [](DamagedStartTest& t) { save_patch::dropKey(t.dataDir, "wallet"); },
     [](DamagedStartTest& t) { EXPECT_EQ(mainValue<std::int32_t>(t, "wallet"), kWallet); }},
    {"WalletStoredAsString", [](DamagedStartTest& t) { save_patch::setValueText(t.dataDir, "wallet", "\"555555\""); },
     [](DamagedStartTest& t) { EXPECT_EQ(mainValue<std::int32_t>(t, "wallet"), kWallet); }},
    {"WalletBeyond32Bits", [](DamagedStartTest& t) { save_patch::setValueText(t.dataDir, "wallet", "5555555555"); },
     [](DamagedStartTest& t) { EXPECT_EQ(mainValue<std::int32_t>(t, "wallet"), kWallet); }},
    {"RawBytesInATypeTag",
     [](DamagedStartTest& t) {
         save_patch::patchFile(t.dataDir, [](std::vector<game::SaveMember>& members) {
             for (auto& m : members)
                 if (m.key == "wallet") m.typeTag = "System.\xC3\x28Int32";  // not UTF-8
         });
     },
     [](DamagedStartTest& t) { EXPECT_EQ(mainValue<std::int32_t>(t, "wallet"), kWallet); }},
    {"OneBadEntryInAPerCarTable",
     [](DamagedStartTest& t) { t.spoilSpringEntry("kanjo"); },
     [](DamagedStartTest& t) {
         EXPECT_EQ(t.progressProblem("save.kx3"), "");
         EXPECT_TRUE(t.logged("97 entries kept, 1 taken from"));
     }},
    {"OneBadEntryAndNoTableInTheBackup",
     [](DamagedStartTest& t) {
         t.spoilSpringEntry("kanjo");
         save_patch::dropKey(t.dataDir, "frontSuspensionsSpring_Data", "save.kx3.bak");
     },
     [](DamagedStartTest& t) {
         auto table = mainValue<OrderedMap<float>>(t, "frontSuspensionsSpring_Data");
         ASSERT_EQ(table.size(), 98u);
         for (std::size_t i = 0; i < table.size(); ++i) {
             if (table.keyAt(i) != "kanjo") {
                 EXPECT_EQ(table.valueAt(i), playerSpring(table.keyAt(i), game::kFrontSpringSlider)) << table.keyAt(i);
             }
         }
         EXPECT_TRUE(t.logged("97 entries kept, 0 taken from"));
         EXPECT_TRUE(t.logged("1 from the defaults"));  // kanjo's factory record
     },
     /*progressSomewhere=*/false},
    {"PerCarTableOfOneBadEntry",
     [](DamagedStartTest& t) { save_patch::setValueText(t.dataDir, "rearSuspensionsSpring_Data", "{\"kanjo\":oops}"); },
     [](DamagedStartTest& t) { EXPECT_EQ(t.progressProblem("save.kx3"), ""); }},
    {"ExtraMemberNameBesideValue",
     [](DamagedStartTest& t) {
         // The file is newer than its backup in one value, which must survive the bad member.
         save_patch::setValueText(t.dataDir, "generalVolume", "0.5");
         std::string text = save_patch::plainText(t.dataDir);
         const std::string head = "\"purchased_cars\":{";
         text.replace(text.find(head), head.size(), head + "\"note\":1,");
         save_patch::writePlain(t.dataDir, text);
     },
     [](DamagedStartTest& t) {
         EXPECT_EQ(mainValue<float>(t, "generalVolume"), 0.5f);
         EXPECT_EQ(t.progressProblem("save.kx3"), "");
     }},
    {"DirectoryNamedLikeTheSave",
     [](DamagedStartTest& t) {
         std::filesystem::remove(t.dataDir + "/save.kx3");
         std::filesystem::create_directories(t.dataDir + "/save.kx3/inside");
     },
     [](DamagedStartTest& t) {
         EXPECT_EQ(t.progressProblem("save.kx3"), "");
         EXPECT_TRUE(std::filesystem::is_directory(t.dataDir + "/save.kx3.damaged-1/inside"));  // set aside, not deleted
     }},
};

class DamagedStart : public DamagedStartTest, public ::testing::WithParamInterface<damagedStart> {};

TEST_P(DamagedStart, KeepsTheProgressAndPlays) {
    const damagedStart& row = GetParam();
    const startOutcome out = startAndSave(row);
    if (row.progressSomewhere) {
        EXPECT_TRUE(out.fileProblem.empty() || out.backupProblem.empty())
            << "save.kx3: " << out.fileProblem << "; save.kx3.bak: " << out.backupProblem;
    }
    if (row.check) row.check(*this);
    walkGarageMapAndTimedRun();
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedStart, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<damagedStart>& info) { return info.param.name; });

// 100 single-bit flips of save.kx3 (a fixed seed), each a row of its own; the walk runs on every
// row. Prints how the start-ups went.
TEST_F(DamagedStartTest, HundredSingleBitFlipsKeepTheProgress) {
    const std::size_t size = playerSave().save.size();
    std::mt19937 pick(20261231);
    int restored = 0, memberByMember = 0, acceptedWhole = 0, damageInBackup = 0, lost = 0, bothWhole = 0;
    for (int n = 0; n < 100; ++n) {
        const std::size_t byte = std::uniform_int_distribution<std::size_t>(0, size - 1)(pick);
        const int bit = std::uniform_int_distribution<int>(0, 7)(pick);
        const damagedStart row{"flip " + std::to_string(n) + ": byte " + std::to_string(byte) + " bit " + std::to_string(bit),
                               [byte, bit](DamagedStartTest& t) {
                                   engine::DataFolder folder(t.dataDir);
                                   engine::Bytes bytes = folder.read("save.kx3");
                                   bytes[byte] ^= static_cast<std::uint8_t>(1u << bit);
                                   folder.write("save.kx3", bytes);
                               },
                               {}};
        SCOPED_TRACE(row.name);
        const startOutcome out = startAndSave(row);
        restored += out.restoredWhole;
        memberByMember += !out.restoredWhole && out.memberFallback;
        acceptedWhole += !out.restoredWhole && !out.memberFallback;
        damageInBackup += out.damageInBackup;
        lost += !out.fileProblem.empty() && !out.backupProblem.empty();
        bothWhole += out.fileProblem.empty() && out.backupProblem.empty();
        if (!out.fileProblem.empty() || !out.backupProblem.empty())
            std::printf("%s: save.kx3: %s; save.kx3.bak: %s\n", row.name.c_str(), out.fileProblem.c_str(), out.backupProblem.c_str());
        EXPECT_TRUE(out.fileProblem.empty() || out.backupProblem.empty())
            << "save.kx3: " << out.fileProblem << "; save.kx3.bak: " << out.backupProblem;
        walkGarageMapAndTimedRun();
    }
    std::printf("100 flips: %d restored whole from the backup, %d read member by member, %d accepted whole; "
                "the first save linked the damaged file over the backup in %d; after one pause the progress is in "
                "both files in %d, in neither in %d\n",
                restored, memberByMember, acceptedWhole, damageInBackup, bothWhole, lost);
}

}  // namespace
