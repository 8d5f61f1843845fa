// A canvas is the root of a tree of interface widgets drawn over the scene. Its space is laid out
// in reference pixels (1920 x 1080 by default) and scaled to the render resolution by a factor
// between the width ratio and the height ratio (blended logarithmically by `matchWidthOrHeight`),
// so a 16:9 screen sees exactly the reference layout and other shapes keep it undistorted; or, in
// the expand mode, by the smaller ratio, so the whole reference rectangle stays on any screen.
//
// Drawing order, which is also the order hit tests search backwards: canvases by sort order
// (lower first), and within one sort order the hierarchy order of the scene (roots in order, each
// object before its children, components in order): what comes later is drawn on top.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Graphic;

/// How a canvas's scale follows a screen whose shape differs from the reference resolution's.
enum class CanvasScaleMode {
    MatchWidthOrHeight,  ///< blend of the width and height ratios by `matchWidthOrHeight`
    Expand,              ///< the smaller ratio: the whole reference rectangle is always on the screen
};

/// The root of an interface tree (or a nested canvas with its own sort order).
class Canvas : public Component {
public:
    /// Layout size of the canvas at which one canvas unit is one screen pixel, pixels.
    Vector2 referenceResolution{1920, 1080};
    /// How the scale follows the screen's shape.
    CanvasScaleMode scaleMode = CanvasScaleMode::MatchWidthOrHeight;
    /// 0 scales by the width ratio, 1 by the height ratio, between blends them (logarithmically).
    float matchWidthOrHeight = 0.5f;
    /// Drawing order against other canvases: higher is drawn later, on top.
    int sortOrder = 0;

    /// Makes sure the event system runs, so a scene with a canvas answers touches.
    void awake() override;
    /// True when no canvas sits above this one.
    bool isRootCanvas() const;
    /// The topmost canvas at or above this one.
    Canvas* rootCanvas();
    /// Screen pixels per canvas unit, from the root canvas's settings and the render resolution.
    float scaleFactor() const;
    /// Size of the root canvas in canvas units: the render resolution divided by the scale factor.
    Vector2 size() const;
};

/// Every active, enabled graphic on an enabled canvas, in drawing order (first drawn first).
std::vector<Graphic*> graphicsInDrawOrder();

}  // namespace engine
