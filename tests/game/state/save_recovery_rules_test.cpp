// Stored progress survives every kind of bad file the start-up load can meet: a damaged file, a
// damaged file without a backup, a folder in the file's place, missing keys and values that do not
// parse (taken from the backup, member by member and entry by entry), missing per-car tables and a
// file of another build.
#include "game/car_setup/car_parameters.h"
#include "game/state/save_format.h"
#include "support/game/save_patch.h"
#include "support/game/state_fixture.h"

namespace state_test {
namespace {

using game::core;

class SaveRecoveryRulesTest : public StateTest {
protected:
    // A first start followed by play: progress that differs from every default, saved by a pause.
    void playAndPause() {
        core& state = wake();
        state.wallet = 4242;
        state.purchased_cars.set("kanjo", true);
        core::frameRate = 30;
        state.gyroSensetive = 2.5f;
        state.rearSuspensionsSpring_Data.set("hachiroku", 39000);
        state.carColors_Data.set("hachiroku", "goldChrome");
        eng().applicationPause(true);
    }
    // Checks that the progress of playAndPause is in the live state.
    void expectProgress(const core& state, bool walletToo = true) {
        if (walletToo) {
            EXPECT_EQ(state.wallet, 4242);
        }
        EXPECT_TRUE(state.purchased_cars.at("kanjo"));
        EXPECT_EQ(core::frameRate, 30);
        EXPECT_EQ(state.gyroSensetive, 2.5f);
        EXPECT_EQ(state.rearSuspensionsSpring_Data.at("hachiroku"), 39000.0f);
        EXPECT_EQ(state.carColors_Data.at("hachiroku"), "goldChrome");
    }
    void corrupt(const std::string& name = "save.kx3") {
        std::string bytes = bytesOf(name);
        for (std::size_t i = 16; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
        writeBytes(name, bytes);
    }
    void writeBytes(const std::string& name, const std::string& bytes) {
        engine::DataFolder(root).write(name, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    }
};

TEST_F(SaveRecoveryRulesTest, DamagedFileIsSetAsideAndItsBackupLoads) {
    playAndPause();
    eng().applicationPause(true);  // the backup now holds the same progress
    corrupt();
    const std::string damaged = bytesOf();
    restart();

    core& state = wake();
    expectProgress(state);
    EXPECT_TRUE(logged("restored from its backup"));
    ASSERT_TRUE(listing().count("save.kx3.damaged-1"));
    EXPECT_EQ(bytesOf("save.kx3.damaged-1"), damaged);
    EXPECT_EQ(keys().size(), 38u);
}

TEST_F(SaveRecoveryRulesTest, DamagedFileWithoutBackupIsKeptAsideAndTheGameStartsAfresh) {
    playAndPause();
    std::filesystem::remove(root / "save.kx3.bak");
    corrupt();
    const std::string damaged = bytesOf();
    restart();

    core& state = wake();
    EXPECT_EQ(state.wallet, 25000);  // a first start
    EXPECT_EQ(keys().size(), 38u);
    EXPECT_EQ(bytesOf("save.kx3.damaged-1"), damaged);  // never deleted nor overwritten
    EXPECT_TRUE(logged("kept damaged file as 'save.kx3.damaged-1'"));
}

TEST_F(SaveRecoveryRulesTest, MissingAndUnparsableKeysComeFromTheBackup) {
    playAndPause();
    eng().applicationPause(true);  // the backup now holds the same progress
    const std::string backup = bytesOf("save.kx3.bak");
    dropKey("current_car");
    setValueText("wallet", "\"lots\"");
    setValueText("frameRate", "30.5");
    const std::string patched = bytesOf();
    restart();

    core& state = wake();
    expectProgress(state);
    EXPECT_TRUE(logged("took 'wallet' from"));
    EXPECT_TRUE(logged("took 'current_car' from"));
    EXPECT_EQ(eng().log().count("save: "), 5) << "one line each, the copy and the recovery check";
    // The file is copied aside once, and the backup stays as it was for the whole launch.
    EXPECT_EQ(bytesOf("save.kx3.unparsed"), patched);
    EXPECT_FALSE(listing().count("save.kx3.unparsed-2"));
    eng().applicationPause(true);
    eng().applicationPause(true);
    EXPECT_EQ(bytesOf("save.kx3.bak"), backup);
    EXPECT_EQ(store().load<std::int32_t>("wallet"), 4242);

    // The next launch reads the file whole and takes its backup again.
    restart();
    expectProgress(wake());
    EXPECT_FALSE(logged("took '"));
    eng().applicationPause(true);
    EXPECT_NE(bytesOf("save.kx3.bak"), backup);
}

TEST_F(SaveRecoveryRulesTest, KeysNeitherFileHoldsKeepDefaultsAndTheLoadGoesOn) {
    playAndPause();
    std::filesystem::remove(root / "save.kx3.bak");
    dropKey("current_car");
    setValueText("wallet", "\"lots\"");
    setValueText("isGyro", "maybe");
    const std::string patched = bytesOf();
    restart();

    core& state = wake();
    EXPECT_EQ(state.wallet, 0);  // construction default
    EXPECT_EQ(state.current_car, "hachiroku");
    EXPECT_FALSE(core::isGyro);
    expectProgress(state, /*walletToo=*/false);
    EXPECT_TRUE(logged("'wallet' keeps its default"));
    EXPECT_TRUE(logged("'current_car' keeps its default"));
    EXPECT_EQ(bytesOf("save.kx3.unparsed"), patched);
}

TEST_F(SaveRecoveryRulesTest, PerCarTablesGoEntryByEntry) {
    playAndPause();
    eng().applicationPause(true);
    // The file's newer tuning of one car, beside an entry that does not read.
    game::OrderedMap<float> springs = store().load<game::OrderedMap<float>>("rearSuspensionsSpring_Data");
    std::string text = "{";
    for (std::size_t i = 0; i < springs.size(); ++i) {
        const std::string& car = springs.keyAt(i);
        const std::string value = car == "kanjo" ? "oops" : car == "sharp" ? "41000" : game::formatSaveFloat(springs.valueAt(i));
        if (i) text += ",";
        text += game::quoteSaveString(car) + ":" + value;
    }
    setValueText("rearSuspensionsSpring_Data", text + "}");
    game::OrderedMap<float> backupSprings = springs;
    backupSprings.set("kanjo", 31000);
    save_patch::setValueText(root, "rearSuspensionsSpring_Data", game::formatSaveValue(game::SaveValue(backupSprings)),
                             "save.kx3.bak");
    restart();

    core& state = wake();
    EXPECT_EQ(state.rearSuspensionsSpring_Data.size(), 98u);
    EXPECT_EQ(state.rearSuspensionsSpring_Data.at("hachiroku"), 39000.0f);  // the file's own entries
    EXPECT_EQ(state.rearSuspensionsSpring_Data.at("sharp"), 41000.0f);
    EXPECT_EQ(state.rearSuspensionsSpring_Data.at("kanjo"), 31000.0f);      // the backup's entry
    EXPECT_TRUE(logged("97 entries kept, 1 taken from"));
    EXPECT_EQ(state.rearSuspensionsSpring_Data.keys(), springs.keys());
}

TEST_F(SaveRecoveryRulesTest, MissingOrUnparsablePerCarTablesAreFilledFromFactoryRecords) {
    playAndPause();
    std::filesystem::remove(root / "save.kx3.bak");
    dropKey("frontSuspensionsSpring_Data");
    setValueText("wheelsOnCars_Data", "42");
    dropKey("carColors_Data");
    setValueText("maxSteerAngle_Data", "{}");  // empty: no car could be driven
    restart();

    core& state = wake();
    auto* record = eng().resources().load<game::carDefaultParameters>("defaultParameters/hachiroku");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(state.frontSuspensionsSpring_Data.size(), 98u);
    EXPECT_EQ(state.frontSuspensionsSpring_Data.at("hachiroku"), record->frontSpring);
    EXPECT_EQ(state.wheelsOnCars_Data.at("hachiroku"), record->currentWheels->wheelName);
    EXPECT_EQ(state.maxSteerAngle_Data.at("hachiroku"), record->maxSteerAngle);
    EXPECT_EQ(state.carColors_Data.size(), 98u);  // the catalogue's starting paints
    EXPECT_EQ(state.rearSuspensionsSpring_Data.at("hachiroku"), 39000.0f);  // stored progress

    eng().applicationPause(true);
    EXPECT_EQ(keys().size(), 38u);
    EXPECT_EQ(store().load<game::OrderedMap<float>>("frontSuspensionsSpring_Data").size(), 98u);
    EXPECT_EQ(store().load<game::OrderedMap<float>>("rearSuspensionsSpring_Data").at("hachiroku"), 39000.0f);
}

TEST_F(SaveRecoveryRulesTest, TableThatCannotBeFilledIsNeverWrittenEmpty) {
    playAndPause();
    std::filesystem::remove(root / "save.kx3.bak");
    setValueText("brakeTorque_Data", "{\"hachiroku\":oops}");
    restart();

    core& state = wake(/*withAssets=*/false);  // no factory records to fill from
    EXPECT_TRUE(state.brakeTorque_Data.empty());
    expectProgress(state);
    eng().applicationPause(true);
    EXPECT_EQ(document().find("brakeTorque_Data")->valueText, "{\"hachiroku\":oops}");
    EXPECT_TRUE(logged("'brakeTorque_Data' is empty and not written"));
}

TEST_F(SaveRecoveryRulesTest, MarkersLostFromTheFileComeFromTheBackupAndAreWrittenBack) {
    playAndPause();
    eng().applicationPause(true);
    dropKey("itsFirstStart");
    dropKey("generalCarSettings_isSet");
    dropKey("buildVersion");
    restart();

    core& state = wake();
    expectProgress(state);  // no first start, no refill from the factory records
    EXPECT_EQ(keys().size(), 38u);
    EXPECT_TRUE(store().keyExists("itsFirstStart"));
    EXPECT_TRUE(store().keyExists("generalCarSettings_isSet"));
    EXPECT_EQ(store().load<std::int32_t>("buildVersion"), 10003);
}

TEST_F(SaveRecoveryRulesTest, MemberThatDoesNotReadIsDroppedFromTheFileAndKeptInTheCopy) {
    playAndPause();
    eng().applicationPause(true);
    writePlain("{\"stray\":{\"value\":1,\"note\":2}," + plainText().substr(1));
    const std::string patched = bytesOf();
    restart();

    expectProgress(wake());
    EXPECT_TRUE(logged("1 member(s) of"));
    EXPECT_EQ(bytesOf("save.kx3.unparsed"), patched);
    eng().applicationPause(true);
    EXPECT_FALSE(store().keyExists("stray"));
    EXPECT_EQ(keys().size(), 38u);
}

TEST_F(SaveRecoveryRulesTest, FolderInPlaceOfTheFileIsSetAsideAndTheBackupLoads) {
    playAndPause();
    eng().applicationPause(true);
    std::filesystem::remove(root / "save.kx3");
    std::filesystem::create_directories(root / "save.kx3" / "inside");
    restart();

    core& state = wake();
    expectProgress(state);
    EXPECT_TRUE(logged("restored from its backup"));
    EXPECT_TRUE(std::filesystem::is_directory(root / "save.kx3.damaged-1" / "inside"));
    eng().applicationPause(true);  // saves work again
    EXPECT_EQ(keys().size(), 38u);
}

TEST_F(SaveRecoveryRulesTest, FileOfAnotherBuildIsCopiedLoadedAndMarkedAsThisBuilds) {
    playAndPause();
    store().save("buildVersion", std::int32_t{10002});
    const std::string foreign = bytesOf();
    restart();

    core& state = wake();
    expectProgress(state);
    EXPECT_EQ(state.buildVersion, 10003);
    EXPECT_EQ(bytesOf("save.kx3.build-10002"), foreign);
    EXPECT_EQ(store().load<std::int32_t>("buildVersion"), 10003);

    // From then on it is a normal start: nothing written, progress loaded.
    const std::string bytes = bytesOf();
    restart();
    expectProgress(wake());
    EXPECT_EQ(bytesOf(), bytes);
}

TEST_F(SaveRecoveryRulesTest, MissingBuildVersionIsWrittenBack) {
    playAndPause();
    dropKey("buildVersion");
    restart();

    expectProgress(wake());
    EXPECT_EQ(store().load<std::int32_t>("buildVersion"), 10003);
    EXPECT_EQ(keys().size(), 38u);
}

}  // namespace
}  // namespace state_test
