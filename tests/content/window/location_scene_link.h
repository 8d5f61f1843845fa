// FUJI MOUNT as its builder makes it, for window tests that must reach the location while the
// game's build list may still hold a bare scene under that name.
#pragma once
#include <functional>

#include "content/locations/location_scene.h"
#include "engine/core/engine.h"
#include "game_window_fixture.h"

namespace wintest {

/// Appends FUJI MOUNT built by its builder to the build list; returns its build index.
inline int addFujiMount(engine::Engine& engine) {
    engine.addScene({"FUJI MOUNT", [](engine::Scene& s) { content::buildLocationScene(s, "FUJI MOUNT"); }});
    return static_cast<int>(engine.buildList().size()) - 1;
}

/// Loads the FUJI MOUNT added by addFujiMount (the last scene of the list) and steps `frame`
/// until it is up.
inline void enterBuiltFujiMount(engine::Engine& engine, const std::function<void()>& frame) {
    const int index = static_cast<int>(engine.buildList().size()) - 1;
    engine.loadScene(index);
    for (int i = 0; i < 200 && engine.activeScene()->buildIndex() != index; ++i) frame();
    for (int i = 0; i < 10; ++i) frame();
}

}  // namespace wintest
