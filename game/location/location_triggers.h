// The trigger components of a location: the start and finish lines of a timed run, the numbered
// track segments, the off-track zones and the two scenery toggles.
#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

class core_of_location;

/// The start line: starts the timer and opens drift scoring when any collider enters.
class start_call : public engine::Component {
public:
    /// Any collider: timer running, scoring gate open, this run's advert flags cleared.
    void onTriggerEnter(engine::Collider& other) override;
};

/// The finish line: freezes the game and shows the finish panel when any collider enters.
class finish_call : public engine::Component {
public:
    /// Any collider: driving interface hidden, finish panel shown, timer and scoring stopped,
    /// audio paused, time scale 0, then the finish panel's onFinish.
    void onTriggerEnter(engine::Collider& other) override;
};

/// A numbered track segment; its index is the second '_'-part of its object's name.
class trajectories_checker : public engine::Component {
public:
    std::int32_t collider_index = 0;               ///< the segment's index; 0 until the wake parses it
    engine::Ref<core_of_location> coreOfLocation;  ///< the run controller
    /// Parses the index from the object's name (throws, keeping 0, when it is not a number).
    void awake() override;
    /// Any collider entered: the run controller's check_index_enter.
    void onTriggerEnter(engine::Collider& other) override;
    /// Any collider left: the run controller's check_index_exit.
    void onTriggerExit(engine::Collider& other) override;
};

/// An off-track zone beside the road.
class out_trajectory_detector : public engine::Component {
public:
    engine::Ref<core_of_location> coreOfLocation;  ///< the run controller
    /// A collider tagged "car_collider" outside free ride: scoring gate closed, off-track label shown.
    void onTriggerEnter(engine::Collider& other) override;
};

/// Flips two objects each time something drives through.
class on_off_object : public engine::Component {
public:
    engine::Ref<engine::GameObject> object_on;   ///< first object to flip
    engine::Ref<engine::GameObject> object_off;  ///< second object to flip
    /// Any collider: object_on flips, then object_off.
    void onTriggerEnter(engine::Collider& other) override;
};

/// Flips one object each time something drives through.
class on_off_single_object : public engine::Component {
public:
    engine::Ref<engine::GameObject> object_on_off;  ///< the object to flip
    /// Any collider: the object flips.
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
