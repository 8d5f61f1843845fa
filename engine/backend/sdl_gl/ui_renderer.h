// Draws the interface: every canvas of the scene and the persistent objects in drawing order
// (images, labels, and the parts of sliders and option selectors that have no graphic of their
// own), the labels of the immediate-mode pass, and plain text for the backend's own panels.
#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/backend/sdl_gl/font.h"
#include "engine/backend/sdl_gl/letterbox.h"
#include "engine/backend/sdl_gl/ui_batch.h"
#include "engine/ui/immediate_gui.h"

namespace engine {
class GameObject;
class RectTransform;
class Image;
class Label;
class Slider;
class OptionSelector;
struct Sprite;
}  // namespace engine

namespace engine::glr {

/// A widget's rectangle in window pixels: corner and the two edge vectors (a turned widget gives
/// turned edges).
struct WidgetFrame {
    Vector2 origin;  ///< bottom-left corner of the widget's rectangle
    Vector2 xEdge;   ///< from the bottom-left to the bottom-right corner
    Vector2 yEdge;   ///< from the bottom-left to the top-left corner
    /// The point at fractions (fx, fy) of the rectangle.
    Vector2 at(float fx, float fy) const { return origin + xEdge * fx + yEdge * fy; }
};

/// How a control's own image changes with its state.
struct ControlTints {
    Color pressed{0.7f, 0.7f, 0.7f, 1};        ///< light controls while a finger or key holds them (times)
    float pressedLighten = 0.4f;               ///< dark controls while held: share of white mixed in
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f}; ///< while it is not interactable
    /// The colour of a held control: a light one darkens, a dark one lightens, so either stands
    /// out clearly against its usual look (a dark button barely darkens any further).
    Color pressedColor(const Color& c) const;
};

/// The interface renderer; needs a current GL context.
class UiRenderer {
public:
    /// Draws with `batch` and writes with `font` (both outlive the renderer).
    UiRenderer(Batch2D& batch, Font& font);
    ~UiRenderer();
    /// Tells whether an object is held down (mouse or key) so its image shows pressed.
    using PressedTest = std::function<bool(const GameObject&)>;
    /// Draws every canvas in drawing order into the letterboxed picture.
    void drawCanvases(const Letterbox& box, const PressedTest& pressed);
    /// Draws the immediate-mode labels (rectangles in render pixels from the top-left).
    void drawGuiLabels(const Letterbox& box, const std::vector<GuiLabel>& labels);
    /// Writes `text` in an axis-aligned window rectangle (x, y from the bottom-left, pixels).
    void drawText(const std::string& text, float x, float y, float w, float h, int pixelSize, const Color& color,
                  TextAlignment alignment);
    /// Number of widgets drawn in the last drawCanvases (tests and measurements).
    int lastWidgetCount() const { return lastWidgets_; }
    /// The tints of pressed and disabled controls.
    ControlTints tints;

private:
    void drawImage(Image& image, const WidgetFrame& f, const Color& color);
    void drawLabel(Label& label, const WidgetFrame& f, float unitsToPixels);
    void drawSlider(Slider& slider, const WidgetFrame& f);
    void drawSelector(OptionSelector& selector, const WidgetFrame& f, float unitsToPixels);
    void drawRuns(const std::vector<TextRun>& runs, const WidgetFrame& f, int pixelSize, TextAlignment alignment, bool wrap);
    void drawBlock(const TextBlock& block, const WidgetFrame& f);
    GLuint spriteTexture(const Sprite& sprite);

    Batch2D& batch_;
    Font& font_;
    std::map<const Sprite*, GLuint> sprites_;
    int lastWidgets_ = 0;
};

/// The frame of `rt` in the window, or false when it is on no canvas.
bool widgetFrame(RectTransform& rt, const Letterbox& box, WidgetFrame& out);

}  // namespace engine::glr
