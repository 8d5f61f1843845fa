// The first scene's only behaviour: after 1.5 s it creates the two objects that live for the whole
// run (the game state and the advertising controller), and 3 s later it opens the garage.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace game {

class game_loader : public engine::Component {
public:
    /// The object carrying the progress circle picture; set with the scene.
    engine::Ref<engine::GameObject> progressCircle;

    /// Starts the start-up routine.
    void awake() override;
    /// Turns the progress circle by -250 degrees per second of scaled time.
    void update() override;

    /// The start-up routine: wait 1.5 s, create the persistent objects, wait 3 s, load "Garage".
    engine::Routine startUpSequence();
    /// Creates "core" with the game state and "ovaroAdsCoreObject" with the advertising
    /// controller, and marks both to survive scene changes.
    void createPersistentObjects();
};

}  // namespace game
