// What a location asks of the scene flow and of the advertising controller. Each call stands
// behind one function here, so the run code reads the same whether those subsystems are present.
#pragma once
#include <functional>
#include <string>

namespace game {

class core_of_location;

/// Changes scene through the animated loading panel by display name ("GARAGE" for the garage).
void loadThroughAnimatedLoader(const std::string& displayName);

/// Tells the advertising controller that the player returns to the garage (its `onGarageEnter`),
/// so the garage may greet with its interstitial.
void markGarageEnterForAds();

/// Asks the advertising controller to show the reward advert (`showIncreaseRewardVideo`).
void showIncreaseRewardAdvert();

/// Passes a try-again through the advertising controller's retry count, which ends in
/// `applyTryAgainBttn` of `run`.
void tryAgainThroughRetryCount(core_of_location& run);

/// What the delayed return to the garage does at once to `run`'s location: hides its finish and
/// pause panels (a failure naming the run controller once it is gone).
std::function<void()> runPanelsHider(core_of_location& run);

/// Pauses (true) or resumes (false) all audio: the global listener's pause.
void setAudioPaused(bool paused);

}  // namespace game
