// The run controller of a location scene. When the scene wakes it reads the map and config that
// the garage chose, decides the mode from the config name (free ride, drift school or timed run;
// never stored), takes the spawn pose and, for a timed run, the place times, prizes and allowed
// segments from the game state's tables, shows the config's course objects, spawns the car and
// arranges the driving interface. Afterwards it holds the run's state, which the start and
// finish lines, the segment triggers, the pause and leave handlers and the finish panel update.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/ads/ovaro_ads_core.h"

namespace game {

class car_canvas_core;
class finish_panel_core;
class config_timer;
class drift_points;
class car_input;
class envObjContainer;

class core_of_location : public engine::Component, public adsRunListener {
public:
    engine::Ref<car_canvas_core> carCanvasCore;      ///< the location's driving-interface panels
    engine::Ref<finish_panel_core> finishPanelCore;  ///< the finish panel component
    engine::Ref<config_timer> configTimer;           ///< the run timer
    engine::Ref<drift_points> driftPoints;           ///< drift scoring of the timed runs
    engine::Ref<car_input> carInput;                 ///< the driving controls
    engine::Ref<envObjContainer> envObj;             ///< the environment objects
    engine::Ref<engine::GameObject> pasueBttn;       ///< the on-screen pause button
    std::vector<engine::Ref<engine::GameObject>> configs_holder;  ///< course objects, one per config, named like it
    float firstPlaceTime = 0;                  ///< first-place limit, seconds
    float secondPlaceTime = 0;                 ///< second-place limit, seconds
    float thirdPlaceTime = 0;                  ///< third-place limit, seconds
    std::int32_t firstPlaceReward = 0;         ///< first-place prize, credits
    std::int32_t secondPlaceReward = 0;        ///< second-place prize, credits
    std::int32_t thirdPlaceReward = 0;         ///< third-place prize, credits
    std::int32_t drift_reward_value = 0;       ///< drift reward of the finished run, credits
    std::int32_t time_reward_value = 0;        ///< place prize of the finished run, credits
    std::int32_t total_rewards_values = 0;     ///< total reward of the finished run, credits
    std::int32_t drift_pts = 0;                ///< drift points at the finish
    float total_time = 0;                      ///< run time at the finish, seconds
    bool isOutTrajectory = false;              ///< the car is off the allowed track (segment check)
    bool rewardedVideoSeened = false;          ///< the reward advert of this run has been shown
    bool totalRewardIncreased = false;         ///< the reward advert has raised this run's total
    bool isPause = false;                      ///< the pause panel is up
    engine::Vector3 carSpawnPosition;          ///< spawn position of the selected config, metres
    engine::Quaternion carSpawnRotation;       ///< spawn rotation of the selected config
    std::map<std::int32_t, bool> allowedColliders;  ///< allowed segment index -> already passed
    static engine::Ref<core_of_location> instance;  ///< cache of Instance

    /// The run controller of the loaded location (found by type on the first lookup of each visit).
    static core_of_location* Instance();

    /// Hands itself to the adverts controller, blur off, leaves the garage flag, sets the run up and
    /// arranges the panels for the mode.
    void awake() override;

    /// The run set-up: spawn pose and (timed) limits, prizes and segments; course objects; a fresh
    /// car at the spawn pose; controls reset; environment detail. Also called by restart and try again.
    void settings_definition();
    /// Environment detail of FUJI MOUNT by tree density.
    void setEnvObjForFM();
    /// Environment detail of RAVIK CITY by tree density.
    void setEnvObjForRC();
    /// Environment detail of TRAINING BASE by tree density and graphics level.
    void setEnvObjForTB();

    /// Drift points, time, drift reward, place prize and marks, total: the finish's results.
    void getRewardsVelues();
    /// Pays the total reward into the wallet (in memory).
    void applyRewardsValues();
    /// Pays half the total again after a finished reward advert.
    void applyIncreasedReward();

    /// A segment trigger was entered: on or off track by the allowed segments (timed runs only).
    void check_index_enter(std::int32_t index);
    /// A segment trigger was left: an allowed segment not yet passed becomes passed (timed runs only).
    void check_index_exit(std::int32_t index);

    /// The pause button: pauses, or resumes when the pause panel is already up.
    void pause_bttn();
    /// Back from the pause panel to the run (only while the pause panel is up).
    void resume_bttn();
    /// From the pause panel: the run begins anew, timer and scoring wait for the start line.
    void restart_bttn();
    /// The restart after a finish, reached through the advertising controller's retry count.
    void applyTryAgainBttn();
    /// The finish panel's try-again button: goes through the advertising controller's retry count.
    void try_again_bttn();
    /// Leaves the location for the garage through the animated loader.
    void back_to_garage_bttn();

    // The adverts controller's calls (run_adverts.cpp).
    /// Every frame: the finish panel's reward button offers the advert, or says why not.
    void offerRewardAdvert(bool ready) override;
    /// The reward advert ended: a watched one pays half the total again.
    void rewardAdvertEnded(engine::ShowResult result) override;
    /// The retry count let a try again through: `applyTryAgainBttn`.
    void retryNow() override;

    /// Puts the class-wide fields back to their defaults (tests).
    static void resetStatics();

private:
    void readConfigTables();
    void spawnCar();
    void showRunPanels(bool timerPanel);
    void applyEnvironment(const std::vector<std::optional<bool>>& activity);
};

}  // namespace game
