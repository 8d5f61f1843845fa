// The layout rectangle of an interface widget, in the manner of anchored layouts: the anchors are
// fractions of the parent's rectangle (bottom-left 0,0 to top-right 1,1), the pivot a fraction of
// the widget's own rectangle, the anchored position the pivot's offset from the anchor point, and
// the size delta what the widget adds to the span between its anchors. Units are canvas units
// (reference pixels of the canvas, 1920 x 1080 by default).
//
// The anchored position is the truth: each read of the layout writes the matching local position
// into the object's transform, so a change of the parent's size or of the anchors moves the widget
// as it should. Code that moves the transform directly (a world-space slide) is noticed at the next
// read, because the transform no longer holds what was last written, and the anchored position is
// taken from the new local position.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/canvas.h"

namespace engine {

class Canvas;

/// An axis-aligned rectangle: x, y of the bottom-left corner, width and height.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  ///< corner and size
    constexpr bool operator==(const Rect&) const = default;
    /// Right edge.
    constexpr float xMax() const { return x + width; }
    /// Top edge.
    constexpr float yMax() const { return y + height; }
    /// Centre point.
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// True when `p` lies inside or on the edge.
    constexpr bool contains(const Vector2& p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
};

/// Layout rectangle of a widget; every interface object carries one.
class RectTransform : public Component {
public:
    /// Lower-left anchor, fraction of the parent's rectangle.
    Vector2 anchorMin{0.5f, 0.5f};
    /// Upper-right anchor, fraction of the parent's rectangle.
    Vector2 anchorMax{0.5f, 0.5f};
    /// The point the widget is placed and turned about, fraction of its own rectangle.
    Vector2 pivot{0.5f, 0.5f};
    /// Size beyond the span between the anchors, canvas units (the size itself for equal anchors).
    Vector2 sizeDelta{100, 100};

    /// Sets both anchors to `a` (a corner, edge centre or centre of the parent).
    void setAnchors(const Vector2& a) { anchorMin = a; anchorMax = a; }
    /// Offset of the pivot from the anchor point, canvas units.
    Vector2 anchoredPosition();
    /// Sets the offset of the pivot from the anchor point, canvas units.
    void setAnchoredPosition(const Vector2& p);
    /// Position in the parent's space (the transform's local position), canvas units.
    Vector3 localPosition();
    /// Sets the position in the parent's space; the anchored position follows.
    void setLocalPosition(const Vector3& p);
    /// Width and height, canvas units.
    Vector2 size() const;
    /// The rectangle in the widget's own space: the pivot at the origin.
    Rect rect() const;
    /// The rectangle on its root canvas, canvas units from the canvas's bottom-left corner (the
    /// bounding box when the widget is turned); empty when the widget is on no canvas.
    Rect canvasRect();
    /// The same rectangle in screen pixels from the bottom-left corner of the render resolution.
    Rect screenRect();
    /// The nearest canvas at or above this object, or null.
    Canvas* canvas() const;
    /// Brings the transform's local position in line with the layout (see the file note).
    void sync();

private:
    bool drivenByCanvas() const;
    Vector2 anchorReference() const;
    Rect layOutOnCanvas(Canvas& root);
    bool layoutCurrent() const;
    void rememberLayout(Canvas& root, const Rect& onCanvas, float scale);

    Vector2 anchored_{0, 0};
    Vector3 lastWritten_;
    bool synced_ = false;

    // The last canvas rectangle and scale worked out, with everything they came from: each object
    // from this one up to the world root (its transform and, where it has one, its layout), the
    // root canvas's settings, the screen size and the tree's structure version. A press of a
    // button asks for its rectangle again and again while nothing of this changes.
    struct LayoutLevel {
        const GameObject* object = nullptr;
        const RectTransform* rect = nullptr;  // null for an object without a layout rectangle
        Vector3 localPosition, localScale;
        Quaternion localRotation;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Vector3 lastWritten;
        bool synced = false;
    };
    struct LayoutCache {
        bool valid = false;
        std::uint64_t structureVersion = 0;
        const Canvas* root = nullptr;
        Vector2 referenceResolution;
        float matchWidthOrHeight = 0;
        CanvasScaleMode scaleMode = CanvasScaleMode::MatchWidthOrHeight;
        int screenWidth = 0, screenHeight = 0;
        Rect onCanvas;
        float scale = 1;
        std::vector<LayoutLevel> chain;
    };
    LayoutCache layout_;
};

}  // namespace engine
