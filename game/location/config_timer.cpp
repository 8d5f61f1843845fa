/*
 * Adds up frame time while the run counts, then picks the place mark from the accumulated time,
 * whether running or stopped.
 */
#include "game/location/config_timer.h"

#include "engine/core/time.h"
#include "game/location/core_of_location.h"
#include "game/location/run_rewards.h"
#include "game/location/timer_text.h"

namespace game {

void config_timer::update() {
    if (timer_running) {
        time_counter += engine::Time::deltaTime();
        timer_text->text = timer(time_counter);
    }
    runPlace p = placeForTime(time_counter, coreOfLocation->firstPlaceTime, coreOfLocation->secondPlaceTime,
                              coreOfLocation->thirdPlaceTime);
    // The order must match the scene's list of marks; since the place has one value, exactly one
    // mark is active.
    const runPlace order[] = {runPlace::first, runPlace::second, runPlace::third, runPlace::none};
    for (std::size_t i = 0; i < 4; ++i) stars.at(i)->setActive(order[i] == p);
}

std::string config_timer::timer(float t) {
    if (timer_running) {
        // The fields are stored so that a call after the stop can format them again.
        timerFields f = runningTimerFields(t, time_counter);
        minutes = f.minutes;
        seconds = f.seconds;
        millisecond = f.millisecond;
    }
    return timerFieldsText({minutes, seconds, millisecond});
}

}  // namespace game
