// The run timer of a timed run: counts scaled game time from the start line to the finish line,
// shows it as "mm:ss:xx" and lights the place mark that the current time would earn.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"

namespace game {

class core_of_location;

class config_timer : public engine::Component {
public:
    engine::Ref<core_of_location> coreOfLocation;       ///< holder of the place time limits
    engine::Ref<engine::Label> timer_text;              ///< the running time
    std::vector<engine::Ref<engine::GameObject>> stars; ///< place marks: first, second, third, no place
    float time_counter = 0;                             ///< run time, seconds
    bool timer_running = false;                         ///< the timer counts
    std::int32_t minutes = 0;                           ///< minutes of the last time text
    std::int32_t seconds = 0;                           ///< seconds of the last time text
    float millisecond = 0;                              ///< third field of the last time text

    /// Every frame: counts and shows the time while running, then sets the place marks.
    void update() override;
    /// The time text of `t` seconds; while stopped, the fields of the last running call.
    std::string timer(float t);
};

}  // namespace game
