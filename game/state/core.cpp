/*
 * Defines the class-wide part of the game state, its wake and the lookups that turn car names into
 * templates. awake records what the load relies on and then calls loadGameState, which reads the
 * save into this object.
 */
#include "game/state/core.h"

#include "engine/core/engine.h"
#include "engine/render/screen.h"
#include "game/common/car_key.h"
#include "game/common/instance.h"
#include "game/common/static_resets.h"

namespace game {

bool core::is_garage = true;
bool core::isGyro = false;
bool core::isUiButtons = true;
bool core::isAutomaticGear = true;
bool core::isSpecialCar = false;
std::string core::specialCarName;
std::string core::graphicsQualityLevel(kDefaultQualityLevel);
std::string core::treesValue(kDefaultTreeLevel);
std::int32_t core::frameRate = kDefaultFrameRate;
screenResolution core::currentResolution;
engine::Ref<core> core::instance;
SaveStoreOptions core::saveStoreOptions;

namespace {
// Registers the reset during static initialisation, before main code can ask for it.
const bool registered = registerStaticReset(&core::resetStatics);
}

// Repeats the initial values of the definitions above; a new class-wide field needs a line in both
// places, or its value carries over from one test to the next.
void core::resetStatics() {
    is_garage = true;
    isGyro = false;
    isUiButtons = true;
    isAutomaticGear = true;
    isSpecialCar = false;
    specialCarName.clear();
    graphicsQualityLevel = kDefaultQualityLevel;
    treesValue = kDefaultTreeLevel;
    frameRate = kDefaultFrameRate;
    currentResolution = {};
    instance = nullptr;
    saveStoreOptions = {};
}

core* core::Instance() { return instanceOf(instance); }

const engine::Template* core::get_car(const std::string& carKey) {
    return engine::Engine::current().resources().loadTemplate(carTemplatePath(carKey));
}

const engine::Template* core::get_special_car(const std::string& name) {
    return engine::Engine::current().resources().loadTemplate("SpecialCars/" + name);
}

void core::awake() {
    (void)registered;
    // Set before the load, so that Instance() already finds this object while the save is being
    // applied. The resolution is also recorded first, because screenPercentRes is a percentage of
    // it.
    instance = this;
    auto r = engine::Engine::current().service<engine::Screen>().currentResolution();
    currentResolution = {r.width, r.height, r.refreshRate};
    loadGameState();
}

}  // namespace game
