// Where the characters of interface text go in their rectangle, in pixels: coloured runs broken
// into lines at '\n' and, when wrapping, between words that would pass the right edge (greedy: a
// word longer than the whole line stays on a line of its own and overflows); each line placed by
// the alignment and the block of lines too. The window draws what this lays out, and a label with
// best fit is drawn at the largest whole pixel size, from its own size down to its smallest, at
// which every inked pixel lies inside its rectangle.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/font_face.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// One character placed by the layout.
struct PlacedChar {
    std::uint32_t codepoint = 0;          ///< what is drawn (a tab is drawn as a space)
    const GlyphMetrics* metrics = nullptr;  ///< its metrics at the block's size (owned by the face)
    float x = 0, y = 0;                   ///< pen on the baseline, pixels from the rectangle's top-left, y down
    Color color;                          ///< colour of its run
};

/// Text laid out in a rectangle.
struct TextBlock {
    int pixelSize = 0;             ///< em size the text is laid out at, pixels
    std::vector<PlacedChar> chars; ///< the characters that have ink, in reading order
    /// Box of every inked pixel, from the rectangle's top-left, y down; zero-sized without ink.
    Rect ink;
    /// True when some character has ink.
    bool inked() const { return !chars.empty(); }
    /// True when every inked pixel lies inside a `width` x `height` rectangle (give or take the
    /// pixel by which glyph boxes round outward).
    bool inside(float width, float height) const;
};

/// Lays out `runs` at `pixelSize` in a `width` x `height` pixel rectangle.
TextBlock layOutText(FontFace& face, const std::vector<TextRun>& runs, int pixelSize, float width, float height,
                     TextAlignment alignment, bool wrap);

/// The label's text as drawn in a `width` x `height` pixel rectangle where one canvas unit is
/// `unitsToPixels` pixels: at its own size, or with best fit at the size that fits.
TextBlock layOutLabel(FontFace& face, const Label& label, float width, float height, float unitsToPixels);

}  // namespace engine
