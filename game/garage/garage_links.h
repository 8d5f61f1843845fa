// The garage's calls into the subsystems beside it: the advertising controller (test drive and
// the interstitial on arriving from a location) and the animated scene loader that START uses.
// Those services report back through what the garage hands them, never by including its code.
#pragma once
#include <string>

namespace game {

class garage_ui;

/// Hands the garage screen to the services that report to it (the adverts controller, the
/// workshop's purchases); the screen does this first when it wakes.
void handGarageToServices(garage_ui& screen);

/// Asks the advertising controller to show the test-drive advert, handing it the scene loader
/// that opens the test drive's map once the advert is watched.
void requestTestDriveAdvert();

/// True when the player came back from a location by its button and no garage interstitial has
/// ended since (the advertising controller's `onGarageEnter`).
bool garageEnterAdvertPending();

/// Asks the advertising controller to show the garage interstitial when it is due.
void showGarageEnterAdvert();

/// Leaves the garage for the scene of a map display name through the animated scene loader.
void loadSceneThroughLoader(const std::string& displayName);

}  // namespace game
