// Interface drawn from code rather than built as widgets: during the engine's immediate-mode pass
// (onGui) components hand labels to this service, and a backend that draws shows them on top of
// everything else at the end of the frame. The list starts empty at the beginning of every frame,
// so a run without a window never piles labels up.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// How an immediate-mode label is drawn.
struct GuiStyle {
    TextAlignment alignment = TextAlignment::UpperLeft;  ///< placement of the text in its rectangle
    int fontSize = 14;                                   ///< screen pixels
    Color textColor{1, 1, 1, 1};                         ///< colour of the text
};

/// One label handed over in this frame's pass.
struct GuiLabel {
    Rect rect;          ///< screen pixels of the render resolution, x and y from the TOP-left corner
    std::string text;   ///< the characters (no colour tags)
    GuiStyle style;     ///< alignment, size, colour
};

/// The immediate-mode interface of the running engine.
class ImmediateGui : public Service {
public:
    /// Registers the start-of-frame step that empties the list.
    ImmediateGui();
    /// Draws `text` in `rect` (screen pixels from the top-left) with `style` in this frame.
    void label(const Rect& rect, std::string text, const GuiStyle& style);
    /// The labels of this frame, in the order they were handed over.
    const std::vector<GuiLabel>& labels() const { return labels_; }
    /// Empties the list (the start-of-frame step).
    void clear() { labels_.clear(); }

private:
    std::vector<GuiLabel> labels_;
};

}  // namespace engine
