// The whole game on a fresh engine, registered as the game registers itself (the seven scenes,
// the car templates, the loading panel and preview pictures, the four advert placements), with a
// save folder of the case's own. A case picks the advert network's mode, boots
// (the start-up creates the persistent objects and opens the garage) and then plays through the
// interface by widget name, the way a script does.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/game_content.h"
#include "engine/core/engine.h"
#include "engine/platform/ads.h"
#include "engine/platform/local_ad_network.h"
#include "game/ads/ovaro_ads_core.h"
#include "game/location/core_of_location.h"
#include "game/state/core.h"
#include "support/game/game_test.h"

namespace flow_test {

/// Hears every advert the network starts and ends. Registered after the advertising controller,
/// so it hears each result right after the controller has handled it.
struct advertLog : engine::AdsListener {
    std::vector<std::string> started;                                  ///< placements, in order
    std::vector<std::pair<std::string, engine::ShowResult>> finished;  ///< placement and result, in order
    /// Runs after each finish has been recorded (a case looks at the scene before the frame goes on).
    std::function<void()> afterFinish;
    /// Adverts of `placement` started so far.
    int starts(const std::string& placement) const;
    /// Readiness is not recorded.
    void onReady(const std::string&) override {}
    /// Errors are not recorded (a refused show also ends with a failed finish).
    void onError(const std::string&) override {}
    /// Records the start.
    void onStart(const std::string& placement) override { started.push_back(placement); }
    /// Records the result, then runs `afterFinish`.
    void onFinish(const std::string& placement, engine::ShowResult r) override {
        finished.emplace_back(placement, r);
        if (afterFinish) afterFinish();
    }
};

/// What one pass through the loading panel looked like, seen from the frame that asked for it.
struct panelPass {
    bool panelShown = false;         ///< a loading panel stood under "Canvas" after the request
    bool carPresentBefore = false;   ///< a car stood in the scene when the change was asked for
    bool carGoneAfterFirstFrame = false;  ///< no car was left after the panel's first frame
    bool fadedBeforeCarGone = false; ///< some blocker had faded while the car was still there
    std::vector<float> firstFade;    ///< per blocker: scaled seconds from the panel's first frame to its first alpha below 1; -1 never
    float loadedAfter = -1;          ///< scaled seconds from the panel's first frame to the frame the new scene replaced it; -1 never
    std::string preview;             ///< name of the panel's preview sprite (empty: none)
    bool previewOnPicture = false;   ///< the preview element shows that sprite
    std::string arrived;             ///< name of the active scene afterwards
    bool persistentAlive = false;    ///< "core" and "ovaroAdsCoreObject" outlived the change
};

class GameFlowTest : public testing_support::GameTest {
protected:
    GameFlowTest() : GameTest("slipangle-flow") {}
    /// Registers the game and the case's save folder; loads nothing.
    void SetUp() override;
    /// Registers the scenes, templates, panel, pictures and placements on the current engine.
    void registerTheGame();

    /// Ends the launch (no quit event, as a killed process) and registers the game on a fresh
    /// engine over the same save folder, as the next launch would find it.
    void restart();

    /// Starts the game with the advert network in `mode` and runs until the garage has run one
    /// frame; `adverts` listens from then on.
    void boot(engine::AdNetworkMode mode = engine::AdNetworkMode::AlwaysReady);

    /// The local advert network.
    engine::LocalAdNetwork& network();
    /// The game state.
    game::core& state() { return *game::core::Instance(); }
    /// The advertising controller.
    game::ovaroAdsCore& ads() { return *game::ovaroAdsCore::Instance(); }
    /// The run controller of the loaded location.
    game::core_of_location& run() { return *game::core_of_location::Instance(); }
    /// Name of the active scene.
    std::string scene() const;

    /// The object named `name`, active or not; throws when absent.
    engine::GameObject& object(const std::string& name);
    /// True when the object named `name` is active in the hierarchy.
    bool shown(const std::string& name);
    /// The text of the label named `name`.
    std::string text(const std::string& name);
    /// True when the button on the object named `name` is interactable.
    bool interactable(const std::string& name);

    /// The car standing in the scene (not on its way out), or null.
    engine::GameObject* car();
    /// Car key of the car standing in the scene (empty when none).
    std::string carKey();

    /// Runs frames of 1/60 s until the scene named `name` is active and has run one frame, at most
    /// `maxSeconds`; false when it never came.
    bool waitForScene(const std::string& name, float maxSeconds = 8);
    /// After a request for a scene change, or just before the frame that makes one (an advert's
    /// end): watches the panel from its first frame through to the new scene.
    panelPass watchPanel(float maxSeconds = 8);
    /// While an advert is on screen: runs frames until the next one ends it.
    void runUntilAdvertEndsNextFrame();

    /// In the garage: opens the map page, picks `map` and `config` (owned beforehand) and taps START.
    void tapStart(const std::string& map, const std::string& config);
    /// From the garage into `map` with `config`: makes both owned, taps START and waits until the
    /// location has run a frame; throws when it never arrives.
    void enterRun(const std::string& map, const std::string& config);
    /// In a location: the pause button, then its garage button; waits until the garage has run a frame.
    void leaveToGarage();
    /// In a location: the car crosses the selected course's start line and, a few frames later,
    /// its finish line, so the finish panel comes up (a timed run).
    void crossStartAndFinish();

    content::gameOptions gameOptions;  ///< what the command line would choose; a fixture sets it before SetUp
    advertLog adverts;   ///< what the network showed
};

/// The display name's build index scene name ("GARAGE" is the scene "Garage").
std::string sceneNameOf(const std::string& displayName);

/// Checks a pass against what every change must look like: the car (when `carExpected` one stood
/// there) gone after the first frame before any fade, blockers 4, 0, 6, 2, 5 fading at 0.5 s
/// spacing and 1 and 3 never, the load 4 s after the start, the target's own preview picture on
/// the panel, the target reached and the persistent objects alive.
void expectPanelPass(const panelPass& p, const std::string& target, bool carExpected = true);

}  // namespace flow_test
