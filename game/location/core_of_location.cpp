/*
 * Runs one visit to a driving location. awake and both ways of starting over go through
 * settings_definition, which reads the selected map's tables, replaces the car and adapts the
 * environment without reloading the scene. During a timed run the segment checks open and close
 * drift scoring, and pausing stops time and sound. For the reward, getRewardsVelues computes and
 * stores a total, which separate calls then add to the wallet.
 */
#include "game/location/core_of_location.h"

#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/common/comma_list.h"
#include "game/common/config_names.h"
#include "game/common/instance.h"
#include "game/common/static_resets.h"
#include "game/location/car_canvas_core.h"
#include "game/location/car_input.h"
#include "game/location/config_timer.h"
#include "game/location/drift_points.h"
#include "game/location/drift_scoring.h"
#include "game/location/environment_detail.h"
#include "game/location/finish_panel_core.h"
#include "game/location/location_links.h"
#include "game/location/post_process_manager.h"
#include "game/location/run_rewards.h"
#include "game/state/core.h"

namespace game {

engine::Ref<core_of_location> core_of_location::instance;

namespace {

// The registration runs as a side effect of this initialiser; awake names the constant only so
// that it counts as used.
const bool registered = registerStaticReset(&core_of_location::resetStatics);

// The tables of the game state that the set-up reads for one map; null where the map has none.
struct mapTables {
    const OrderedMap<engine::Vector3>* position = nullptr;
    const OrderedMap<engine::Quaternion>* rotation = nullptr;
    const OrderedMap<std::string>* times = nullptr;
    const OrderedMap<std::string>* prizes = nullptr;
    const OrderedMap<std::string>* segments = nullptr;
};

// Training base and drift school fill just the two pose tables; the null rest tells
// readConfigTables that there are no time limits, prizes or segments to read. The pointers refer
// into the game state and copy nothing.
mapTables tablesOf(const core& state, const std::string& map) {
    if (map == kFujiMount)
        return {&state.fuji_mount_configs_position, &state.fuji_mount_configs_rotation, &state.fuji_mount_configs_time,
                &state.fuji_mount_prize_reward, &state.fuji_mount_allowed_colliders};
    if (map == kRavikCity)
        return {&state.ravik_city_configs_position, &state.ravik_city_configs_rotation, &state.ravik_city_configs_time,
                &state.ravik_city_prize_reward, &state.ravik_city_allowed_colliders};
    if (map == kVelocityHill)
        return {&state.velocity_hill_configs_position, &state.velocity_hill_configs_rotation, &state.velocity_hill_configs_time,
                &state.velocity_hill_prize_reward, &state.velocity_hill_allowed_colliders};
    if (map == kTrainingBase) return {&state.training_base_configs_position, &state.training_base_configs_rotation};
    if (map == kDriftSchool) return {&state.driftSchool_configs_position, &state.driftSchool_configs_rotation};
    return {};
}

core& gameState() {
    core* state = core::Instance();
    if (!state) throw std::runtime_error("no game state");
    return *state;
}

// A float as a 32-bit parse of a decimal part ("11" of "11,14,18").
float parseFloatPart(const std::string& part) {
    std::size_t used = 0;
    float v = std::stof(part, &used);
    // stof stops at the first character it cannot use, so the count is compared with the length:
    // "11s" throws instead of passing as 11.
    if (used != part.size()) throw std::invalid_argument("not a number: \"" + part + "\"");
    return v;
}

// Exactly three parts, as the place-time and prize lists always hold.
std::vector<std::string> threeParts(const std::string& text) {
    auto parts = splitCommaParts(text);
    // Callers index parts 0 to 2 without a check of their own, so a shorter list has to stop here.
    // Further parts are passed on and not read.
    if (parts.size() < 3) throw std::out_of_range("a place list needs three parts: \"" + text + "\"");
    return parts;
}

void setActive(const engine::Ref<engine::GameObject>& obj, bool on) { obj->setActive(on); }

engine::GameObject* liveWithTag(const std::string& tag) { return engine::Engine::current().findLiveWithTag(tag); }

}  // namespace

void core_of_location::resetStatics() { instance = nullptr; }

core_of_location* core_of_location::Instance() { return instanceOf(instance); }

void core_of_location::awake() {
    (void)registered;
    ovaroAdsCore::runController.handIn(*this);
    postProcessManager* blur = postProcessManager::Instance();
    // Tested before settings_definition, so a scene without the switch fails before a car is
    // spawned.
    if (!blur) throw std::runtime_error("the location has no depth-of-field switch");
    blur->setDepthOfFieldActive(false);
    core::is_garage = false;
    settings_definition();
    setActive(carCanvasCore->finish_panel, false);
    setActive(carCanvasCore->pause_panel, false);
    setActive(carCanvasCore->car_controll_bttns_panel, true);
    setActive(carCanvasCore->car_dashboard_panel, true);
    const std::string& config = gameState().selected_config;
    // The timer panel and the credits panel exclude each other, and any other kind of run shows
    // neither.
    if (isTimedRun(config)) {
        setActive(carCanvasCore->timer_and_drift_pts_panel, true);
        setActive(carCanvasCore->creditsAndPoints_panel, false);
    } else if (isDriftSchool(config)) {
        setActive(carCanvasCore->timer_and_drift_pts_panel, false);
        setActive(carCanvasCore->creditsAndPoints_panel, true);
    } else {
        setActive(carCanvasCore->timer_and_drift_pts_panel, false);
        setActive(carCanvasCore->creditsAndPoints_panel, false);
    }
    setActive(pasueBttn, true);
}

// Fills the spawn pose and, for timed runs, the place limits, prizes and segments. Each early
// return leaves the remaining members at their earlier values; only allowedColliders has been
// emptied by the caller.
void core_of_location::readConfigTables() {
    core& state = gameState();
    const std::string& map = state.selected_map;
    const std::string& config = state.selected_config;
    mapTables tables = tablesOf(state, map);
    if (!tables.position) return;  // a map name the tables do not know: nothing
    // In the drift school, only the free ride and configs whose name contains the kCreditsForDrift
    // text go on to read a pose.
    if (map == kDriftSchool && !isFreeRide(config) && config.find(kCreditsForDrift) == std::string::npos) return;
    // TRAINING BASE has one pose, its free ride's, whatever the config.
    const std::string poseKey = map == kTrainingBase ? std::string(kFreeRide) : config;
    carSpawnPosition = tables.position->at(poseKey);
    carSpawnRotation = tables.rotation->at(poseKey);
    // tablesOf sets times, prizes and segments together, so testing one pointer covers all three.
    if (!tables.times || isFreeRide(config)) return;
    // A text of "11,14,18" gives limits of 11, 14 and 18 for first, second and third place.
    auto times = threeParts(tables.times->at(config));
    firstPlaceTime = parseFloatPart(times[0]);
    secondPlaceTime = parseFloatPart(times[1]);
    thirdPlaceTime = parseFloatPart(times[2]);
    auto prizes = threeParts(tables.prizes->at(config));
    firstPlaceReward = parseInt32(prizes[0]);
    secondPlaceReward = parseInt32(prizes[1]);
    thirdPlaceReward = parseInt32(prizes[2]);
    for (const std::string& part : splitCommaParts(tables.segments->at(config))) {
        std::int32_t index = parseInt32(part);
        // The value false means not yet driven through. emplace leaves an existing entry alone and
        // reports it, which is how a repeated index is noticed.
        if (!allowedColliders.emplace(index, false).second)
            throw std::invalid_argument("segment " + part + " is listed twice");
    }
}

void core_of_location::settings_definition() {
    // Has to come before the tables are read: on a restart the previous run's segments are still
    // listed, and adding the same indices again would throw.
    allowedColliders.clear();
    readConfigTables();
    core& state = gameState();
    const std::string& config = state.selected_config;
    // In a free ride the config objects keep whatever activity they have.
    if (!isFreeRide(config))
        for (auto& obj : configs_holder) obj->setActive(obj->name == config);
    // car_dashboard and car_input find the car by this tag, and that search passes over an object
    // on its way out. Destroying the old car first lets them find the new one.
    if (engine::GameObject* old = liveWithTag("car")) engine::Engine::current().destroy(old);
    spawnCar();
    carInput->reset_input = true;
    const std::string& map = state.selected_map;
    // Other maps have no branch here, so their environment pieces stay untouched.
    if (map == kFujiMount) setEnvObjForFM();
    else if (map == kTrainingBase) setEnvObjForTB();
    else if (map == kRavikCity) setEnvObjForRC();
}

// Needs the pose from readConfigTables. With neither flag set the player's current_car is spawned;
// the special flag alone selects specialCarName, and the test-drive flag alone selects
// testDriveCarName.
void core_of_location::spawnCar() {
    core& state = gameState();
    const engine::Template* carTemplate = nullptr;
    if (!core::isSpecialCar && !state.isCarTestDrive) carTemplate = core::get_car(state.current_car);
    else if (core::isSpecialCar && !state.isCarTestDrive) carTemplate = core::get_special_car(core::specialCarName);
    else if (!core::isSpecialCar && state.isCarTestDrive) carTemplate = core::get_car(state.testDriveCarName);
    else return;  // both flags: no car
    if (!carTemplate) throw std::runtime_error("no car template to spawn");
    engine::Engine::current().instantiate(*carTemplate, carSpawnPosition, carSpawnRotation);
}

// Entry i governs piece i of envObj. An entry without a value leaves its piece as it is, whereas
// false hides it.
void core_of_location::applyEnvironment(const std::vector<std::optional<bool>>& activity) {
    for (std::size_t i = 0; i < activity.size(); ++i)
        if (activity[i]) envObj->envObj[i]->setActive(*activity[i]);
}

void core_of_location::setEnvObjForFM() { applyEnvironment(fujiMountDetail(core::treesValue, envObj->envObj.size())); }

void core_of_location::setEnvObjForRC() { applyEnvironment(ravikCityDetail(core::treesValue, envObj->envObj.size())); }

void core_of_location::setEnvObjForTB() {
    applyEnvironment(trainingBaseDetail(core::treesValue, core::graphicsQualityLevel, envObj->envObj.size()));
}

// --- Rewards ---------------------------------------------------------------------------------

void core_of_location::getRewardsVelues() {
    // This method must run before applyRewardsValues or applyIncreasedReward, since both work from
    // the total stored at its end.
    drift_pts = driftPoints->driftPoints;
    total_time = configTimer->time_counter;
    drift_reward_value = driftRewardOf(drift_pts);
    // The rule and limits are those config_timer uses for its marks, so equal times earn equal
    // places in both.
    runPlace place = placeForTime(total_time, firstPlaceTime, secondPlaceTime, thirdPlaceTime);
    time_reward_value = prizeForPlace(place, firstPlaceReward, secondPlaceReward, thirdPlaceReward);
    finish_panel_core& panel = *finishPanelCore;
    panel.full_star_label->setActive(place == runPlace::first);
    panel.half_star_label->setActive(place == runPlace::second);
    panel.empty_star_label->setActive(place == runPlace::third);
    panel.failed_star_label->setActive(place == runPlace::none);
    total_rewards_values = addCredits(drift_reward_value, time_reward_value);
}

// The total is not cleared afterwards, so each call pays it once more.
void core_of_location::applyRewardsValues() {
    core& state = gameState();
    state.wallet = addCredits(state.wallet, total_rewards_values);
}

// Pays increaseOf the stored total, not the total itself, and does not depend on
// applyRewardsValues having run.
void core_of_location::applyIncreasedReward() {
    core& state = gameState();
    state.wallet = addCredits(state.wallet, increaseOf(total_rewards_values));
}

// --- Segments --------------------------------------------------------------------------------

void core_of_location::check_index_enter(std::int32_t index) {
    if (!isTimedRun(gameState().selected_config)) return;
    auto it = allowedColliders.find(index);
    // A segment counts only if it is listed and has not been left before. With 4 and 5 listed,
    // entering 4 allows scoring; entering 4 again after leaving it stops scoring and shows the
    // warning.
    bool onTrack = it != allowedColliders.end() && !it->second;
    driftPoints->access_to_drifting = onTrack;
    setActive(carCanvasCore->out_trajectory_label, !onTrack);
    // Kept so that resume_bttn can bring back the warning that pausing hides.
    isOutTrajectory = !onTrack;
}

void core_of_location::check_index_exit(std::int32_t index) {
    if (!isTimedRun(gameState().selected_config)) return;
    auto it = allowedColliders.find(index);
    // The mark is set on leaving, not on entering, so the segment stays valid while the car is on
    // it. Scoring access does not change here; the next entry decides it.
    if (it != allowedColliders.end() && !it->second) it->second = true;
}

// --- Pause, restart, try again, leaving ------------------------------------------------------

void core_of_location::showRunPanels(bool timerPanel) {
    setActive(carCanvasCore->pause_panel, false);
    setActive(carCanvasCore->finish_panel, false);
    setActive(carCanvasCore->car_controll_bttns_panel, true);
    setActive(carCanvasCore->car_dashboard_panel, true);
    setActive(carCanvasCore->timer_and_drift_pts_panel, timerPanel);
}

void core_of_location::pause_bttn() {
    // With the pause panel already open, the same button resumes the run.
    if (carCanvasCore->pause_panel->activeSelf()) {
        resume_bttn();
        return;
    }
    isPause = true;
    setActive(carCanvasCore->finish_panel, false);
    setActive(carCanvasCore->car_controll_bttns_panel, false);
    setActive(carCanvasCore->car_dashboard_panel, false);
    setActive(carCanvasCore->timer_and_drift_pts_panel, false);
    setActive(carCanvasCore->out_trajectory_label, false);
    setActive(pasueBttn, false);
    setActive(carCanvasCore->pause_panel, true);
    // config_timer adds scaled frame time, so at scale 0 the run time stands still.
    engine::Time::setTimeScale(0);
    setAudioPaused(true);
    postProcessManager::Instance()->setDepthOfFieldActive(true);
}

void core_of_location::resume_bttn() {
    // Without this test a call outside a pause would close the finish panel and bring the driving
    // controls back.
    if (!carCanvasCore->pause_panel->activeSelf()) return;
    isPause = false;
    showRunPanels(isTimedRun(gameState().selected_config));
    setActive(carCanvasCore->out_trajectory_label, isOutTrajectory);
    setActive(pasueBttn, true);
    engine::Time::setTimeScale(1);
    setAudioPaused(false);
    postProcessManager::Instance()->setDepthOfFieldActive(false);
}

void core_of_location::restart_bttn() {
    // Time, sound and blur are reset without asking for the pause state, so a restart works from a
    // paused run as well as a moving one.
    engine::Time::setTimeScale(1);
    setAudioPaused(false);
    postProcessManager::Instance()->setDepthOfFieldActive(false);
    isPause = false;
    settings_definition();
    // settings_definition renews the car and the limits but not the counters, so time and points
    // are zeroed here.
    configTimer->time_counter = 0;
    driftPoints->driftPoints = 0;
    showRunPanels(isTimedRun(gameState().selected_config));
    setActive(pasueBttn, true);
    // Written directly because config_timer refreshes this label only while it is running.
    configTimer->timer_text->text = "00:00:00";
    driftPoints->drift_points_text->text = "0 PTS";
    // Counting and scoring stay off until the new run turns them on; for scoring that is the entry
    // into a listed segment.
    configTimer->timer_running = false;
    driftPoints->access_to_drifting = false;
}

// Differs from restart_bttn in two ways: the timer panel is shown whatever the config, and the
// pause, timer and scoring flags keep their values.
void core_of_location::applyTryAgainBttn() {
    engine::Time::setTimeScale(1);
    setAudioPaused(false);
    postProcessManager::Instance()->setDepthOfFieldActive(false);
    settings_definition();
    configTimer->time_counter = 0;
    driftPoints->driftPoints = 0;
    showRunPanels(true);
    setActive(pasueBttn, true);
    configTimer->timer_text->text = "00:00:00";
    driftPoints->drift_points_text->text = "0 PTS";
}

void core_of_location::try_again_bttn() { tryAgainThroughRetryCount(*this); }

void core_of_location::back_to_garage_bttn() {
    // Time scale and audio pause are not tied to this object, so leaving from the pause panel
    // without these resets would carry the stopped clock and silence into the garage.
    engine::Time::setTimeScale(1);
    setActive(carCanvasCore->creditsAndPoints_panel, false);
    setAudioPaused(false);
    // spawnCar chooses by these two flags; with both cleared the next run uses current_car unless
    // one is set again.
    core::isSpecialCar = false;
    gameState().isCarTestDrive = false;
    markGarageEnterForAds();
    loadThroughAnimatedLoader(std::string(kGarage));
}

}  // namespace game
