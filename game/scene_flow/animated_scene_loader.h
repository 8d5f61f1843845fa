// The loading panel every scene change after start-up passes through: it covers the interface,
// removes the car, slides the target's preview picture to the left, fades its blockers one after
// another (4, 0, 6, 2, 5 at 0.5 s spacing) and loads the target 4 s after it started.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "game/common/ordered_map.h"

namespace game {

class animated_scene_loader : public engine::Component {
public:
    /// The panel's blockers, each carrying a picture; at least seven (indices 0 to 6 are used).
    std::vector<engine::Ref<engine::GameObject>> image_blockers;
    /// Shows the target's preview picture; slides left.
    engine::Ref<engine::Image> preview_image;
    /// The progress circle; turns.
    engine::Ref<engine::Image> progress_circle;
    /// A label of the panel; the loader never writes it.
    engine::Ref<engine::Label> progress_text;
    /// Display name of the scene being loaded (class-wide; read when a panel starts).
    static std::string loadingSceneName;
    /// The target's preview picture once found.
    const engine::Sprite* previewSprite = nullptr;
    /// Display name to preview picture prefix.
    OrderedMap<std::string> sceneImagePrefixes;
    /// Display name to scene build index.
    OrderedMap<std::int32_t> sceneBuildIndices;

    /// Fills the scene table.
    animated_scene_loader();
    /// Shows a loading panel over the current scene's "Canvas" and loads `displayName` 4 s later.
    static void animatedSceneLoader(const std::string& displayName);
    /// Puts the template "Preview Scenes Images/loaderLabel" under "Canvas".
    static void createLoader();
    /// Puts the template "Preview Scenes Images/loaderLabelFromLocation" under "Canvas".
    static void createLoaderFromLocation();

    /// Removes the car, finds the preview picture and starts the load sequence.
    void start() override;
    /// Slides the preview 10 units per second left and turns the circle -250 degrees per second.
    void update() override;
    /// Fades blockers 4, 0, 6, 2, 5 at 0.5 s spacing, then loads `sceneBuildIndex` 2 s later.
    engine::Routine loadSceneSequence(std::int32_t sceneBuildIndex);
    /// Fades one blocker's picture from opaque to clear in about a quarter of a second.
    engine::Routine fadeOutBlocker(int blockerIndex);

    /// Puts the class-wide field back to its default (tests).
    static void resetStatics();
};

}  // namespace game
