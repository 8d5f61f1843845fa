/*
 * Runs the game state over a temporary data folder and inspects or alters its save file from
 * outside. SetUp points the persistent root at that folder, wake creates the state that loads from
 * it, and restart swaps the engine while the files stay. The file helpers go through save_patch
 * with the build's password, so they work whether or not a state is awake. Both restart and
 * TearDown scan the log before its engine goes away.
 */
#include "support/game/state_fixture.h"

#include <cstdlib>

#include "content/game_content.h"
#include "engine/platform/save_password.h"
#include "game/common/static_resets.h"
#include "game/state/save_cipher.h"
#include "game/state/save_format.h"
#include "support/game/game_objects.h"
#include "support/game/save_patch.h"

namespace state_test {

// The names and their order match the first 17 entries of save_sample::pauseSave. Odd spellings
// such as gyroSensetive are part of the stored key, so correcting one here would stop it matching
// the file.
const std::vector<std::string> kGameDataKeys = {
    "wallet", "current_car", "purchased_cars", "purchased_maps", "fuji_mount_purchased_configs",
    "ravik_city_purchased_configs", "velocity_hill_purchased_configs", "driftSchool_purchased_configs",
    "isGyro", "isUiButtons", "isAutomaticGear", "graphicsQualityLevel", "screenPercentRes", "treesValue",
    "frameRate", "generalVolume", "gyroSensetive"};

// These follow the game-data keys in the file: two track widths, thirteen float tables, then three
// string tables.
const std::vector<std::string> kPerCarKeys = {
    "frontTrackWidth_Data", "rearTrackWidth_Data", "frontSuspensionsDistance_Data",
    "rearSuspensionsDistance_Data", "frontCamberAngle_Data", "rearCamberAngle_Data",
    "frontSuspensionsSpring_Data", "rearSuspensionsSpring_Data", "frontSuspensionsDamping_Data",
    "rearSuspensionsDamping_Data", "brakeTorque_Data", "maxSteerAngle_Data", "steeringSensetivity_Data",
    "antiRollFrontHorizontal_Data", "antiRollRearHorizontal_Data", "carColors_Data", "wheelsOnCars_Data",
    "wheelsColorOnCars_Data"};

void StateTest::SetUp() {
    EngineTest::SetUp();
    // Must be in place before wake, because the state loads as soon as it is created. The restart
    // method does not set it again.
    engine::DataFolder::setPersistentRoot(root);
}

void StateTest::TearDown() {
    // The log belongs to the engine, so it has to be read before the base class ends it.
    checkLogHasNoPassword();
    EngineTest::TearDown();
}

void StateTest::checkLogHasNoPassword() {
    const std::string password(engine::savePassword());
    // EXPECT rather than ASSERT, so one failing line does not stop the check of the rest.
    for (const auto& line : engine_->log().lines()) EXPECT_EQ(line.find(password), std::string::npos) << line;
}

game::core& StateTest::wake(bool withAssets) {
    if (withAssets) content::registerResources(*engine_);
    loadEmptyScene();
    return testing_support::createGameState(*engine_);
}

void StateTest::restart() {
    checkLogHasNoPassword();
    // The old engine is destroyed first, while the statics its objects may use are still intact.
    // Assigning the new engine directly would build it before the old one was gone, leaving two
    // alive at once and the statics uncleared between them.
    engine_.reset();
    game::resetAllStatics();
    engine_ = std::make_unique<engine::Engine>();
    engine_->log().setSink(nullptr);
}

game::SaveDocument StateTest::document(const std::string& name) const {
    return game::SaveDocument::parse(plainText(name));
}

std::vector<std::string> StateTest::keys(const std::string& name) const {
    std::vector<std::string> out;
    // Held in a local so that it outlives the loop; a temporary in the range expression could be
    // destroyed before the first pass.
    const game::SaveDocument doc = document(name);
    for (const auto& m : doc.members()) out.push_back(m.key);
    return out;
}

std::string StateTest::plainText(const std::string& name) const { return save_patch::plainText(root, name); }

void StateTest::writePlain(const std::string& text, const std::string& name) const {
    save_patch::writePlain(root, text, name);
}

void StateTest::patchFile(const std::function<void(std::vector<game::SaveMember>&)>& edit) const {
    save_patch::patchFile(root, edit);
}

// The text goes into the file as given, so a string value must bring its own quotes: "high" with
// them, 60 without. An unknown key changes no member, yet the file is still sealed and written
// again.
void StateTest::setValueText(const std::string& key, const std::string& valueText) const {
    save_patch::setValueText(root, key, valueText);
}

void StateTest::dropKey(const std::string& key) const { save_patch::dropKey(root, key); }

std::string StateTest::bytesOf(const std::string& name) const {
    engine::Bytes b = engine::DataFolder(root).read(name);
    return std::string(b.begin(), b.end());
}

std::filesystem::file_time_type StateTest::mtimeOf(const std::string& name) const {
    return std::filesystem::last_write_time(root / name);
}

// Directory iteration has no fixed order; the set sorts the names so that listings can be
// compared. Subfolders would be listed too.
std::set<std::string> StateTest::listing() const {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(root)) names.insert(e.path().filename().string());
    return names;
}

game::SaveStore StateTest::store() const {
    return game::SaveStore(engine::DataFolder(root), "save.kx3", std::string(engine::savePassword()));
}

}  // namespace state_test
