// Stored progress survives every kind of bad file the start-up load can meet: a damaged file, a
// damaged file without a backup, missing keys, values that do not parse, missing per-car tables
// and a file of another build.
#include "game/car_setup/car_parameters.h"
#include "state_fixture.h"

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
        state.carColors_Data.set("hachiroku", "blueChrome");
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
        EXPECT_EQ(state.carColors_Data.at("hachiroku"), "blueChrome");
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

TEST_F(SaveRecoveryRulesTest, MissingAndUnparsableKeysKeepDefaultsAndTheLoadGoesOn) {
    playAndPause();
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
    // The file with the unreadable values is copied aside once before anything replaces it.
    EXPECT_EQ(bytesOf("save.kx3.unparsed"), patched);
    EXPECT_FALSE(listing().count("save.kx3.unparsed-2"));
}

TEST_F(SaveRecoveryRulesTest, MissingOrUnparsablePerCarTablesAreFilledFromFactoryRecords) {
    playAndPause();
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
    setValueText("brakeTorque_Data", "{\"hachiroku\":oops}");
    restart();

    core& state = wake(/*withAssets=*/false);  // no factory records to fill from
    EXPECT_TRUE(state.brakeTorque_Data.empty());
    expectProgress(state);
    eng().applicationPause(true);
    EXPECT_EQ(document().find("brakeTorque_Data")->valueText, "{\"hachiroku\":oops}");
    EXPECT_TRUE(logged("'brakeTorque_Data' is empty and not written"));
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
