// Text for the interface in the window: the glyphs of the interface's font face rasterised on
// demand into one atlas texture, at the pixel size they are drawn at, so text stays crisp at any
// window size. Where the glyphs go is the text layout's (engine/ui/text_layout.h), which code
// without a window measures with too. When the atlas is full it starts over (at the next frame
// when it is nearly full), and every glyph is rasterised again as it is next used.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/sdl_gl/gl_api.h"
#include "engine/core/math.h"
#include "engine/ui/font_face.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine::glr {

/// One glyph of one pixel size in the atlas.
struct Glyph {
    float advance = 0;                  ///< pen advance, pixels
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  ///< bitmap box from the pen on the baseline, pixels, y down
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  ///< atlas coordinates
    bool visible = false;               ///< has pixels (a space has none)
};

/// A glyph placed by the layout.
struct PlacedGlyph {
    const Glyph* glyph = nullptr;  ///< the glyph (owned by the font)
    float x = 0, y = 0;            ///< pen position on the baseline, pixels from the rectangle's top-left, y down
    Color color;                   ///< colour of its run
};

/// A font face with its glyph atlas.
class Font {
public:
    /// Draws with `face` (which outlives the font); makes the atlas texture.
    explicit Font(FontFace& face);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Glyph of `codepoint` at `pixelSize` (em size in pixels), rasterised when first needed; a
    /// code point the font lacks draws as its missing-glyph box.
    const Glyph& glyph(std::uint32_t codepoint, int pixelSize);
    /// The face the glyphs come from.
    FontFace& face() { return face_; }
    /// The atlas texture (single channel coverage).
    GLuint texture() const { return texture_; }
    /// Starts the atlas over when it is more than three quarters full (call before drawing a frame).
    void beginFrame();

    /// The atlas glyphs of a laid-out block (text_layout.h), where the layout put them.
    std::vector<PlacedGlyph> glyphsOf(const TextBlock& block);

private:
    void reset();
    Glyph rasterise(std::uint32_t codepoint, int pixelSize);

    FontFace& face_;
    GLuint texture_ = 0;
    int atlasSize_ = 2048;
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;
    bool full_ = false;
    std::map<std::uint64_t, Glyph> glyphs_;
    std::deque<Glyph> overflow_;  // blanks handed out while the atlas is full, until the next frame
};

}  // namespace engine::glr
