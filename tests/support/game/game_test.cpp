/*
 * Points each case at its own save folder and taps widgets by name, throwing when a tap is
 * impossible.
 */
#include "support/game/game_test.h"

#include <stdexcept>

#include "engine/platform/data_folder.h"
#include "engine/ui/event_system.h"
#include "engine/vehicle/vehicle_global_settings.h"

namespace testing_support {

void GameTest::SetUp() {
    EngineTest::SetUp();
    engine::DataFolder::setPersistentRoot(dataDir);
}

void GameTest::TearDown() {
    // Puts the gear setting back to true, so a case that changed it does not affect the next one.
    engine::VehicleGlobalSettings::automaticGear = true;
    engine::DataFolder::setPersistentRoot({});
    EngineTest::TearDown();
}

void GameTest::tap(const std::string& name) {
    engine::GameObject* g = eng().find(name);
    if (!g) throw std::runtime_error("no active widget named '" + name + "'");
    if (!eng().service<engine::EventSystem>().tap(*g)) throw std::runtime_error("'" + name + "' cannot be tapped");
}

}  // namespace testing_support
