// The switch of the blur behind the pause and finish panels: the depth-of-field override of the
// location's post-processing volume.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class postProcessManager : public engine::Component {
public:
    static engine::Ref<postProcessManager> instance;  ///< cache of Instance

    /// The switch of the loaded location (the cached one while alive, else found by type).
    static postProcessManager* Instance();
    /// Stores itself as the instance.
    void awake() override;
    /// Turns the depth-of-field override of the scene's post-processing volume on or off; throws
    /// when the scene has no volume or its profile no depth-of-field override.
    void setDepthOfFieldActive(bool active);

    /// Puts the class-wide fields back to their defaults (tests).
    static void resetStatics();
};

}  // namespace game
