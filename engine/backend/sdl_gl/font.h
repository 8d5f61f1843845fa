// Text for the interface: a TrueType font rasterised on demand into one glyph atlas texture, and
// the layout of coloured runs into lines inside a rectangle (word wrap, alignment). Glyphs are
// rasterised at the pixel size they are drawn at, so text stays crisp at any window size. When the
// atlas is full it starts over (at the next frame when it is nearly full), and every glyph is
// rasterised again as it is next used.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/sdl_gl/gl_api.h"
#include "engine/core/math.h"
#include "engine/ui/graphic.h"

namespace engine::glr {

/// The code points of UTF-8 text; a malformed sequence gives U+FFFD and the decoding goes on.
std::vector<std::uint32_t> decodeUtf8(std::string_view text);

/// One glyph of one pixel size in the atlas.
struct Glyph {
    float advance = 0;                  ///< pen advance, pixels
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  ///< bitmap box from the pen on the baseline, pixels, y down
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  ///< atlas coordinates
    bool visible = false;               ///< has pixels (a space has none)
};

/// A glyph placed by the layout: its top-left corner in the rectangle, pixels from the top-left.
struct PlacedGlyph {
    const Glyph* glyph = nullptr;  ///< the glyph (owned by the font)
    float x = 0, y = 0;            ///< pen position on the baseline, pixels from the rectangle's top-left, y down
    Color color;                   ///< colour of its run
};

/// A TrueType font with its glyph atlas.
class Font {
public:
    /// Loads the font file at `path` (throws std::runtime_error when it cannot be read or parsed).
    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Glyph of `codepoint` at `pixelSize` (em size in pixels), rasterised when first needed; a
    /// code point the font lacks draws as its missing-glyph box.
    const Glyph& glyph(std::uint32_t codepoint, int pixelSize);
    /// Distance from one baseline to the next, pixels.
    float lineHeight(int pixelSize) const;
    /// Height of the ascender above the baseline, pixels.
    float ascent(int pixelSize) const;
    /// The atlas texture (single channel coverage).
    GLuint texture() const { return texture_; }
    /// Starts the atlas over when it is more than three quarters full (call before drawing a frame).
    void beginFrame();
    /// True when the font has a glyph of its own for `codepoint`.
    bool hasGlyph(std::uint32_t codepoint) const;

    /// Lays out coloured runs at `pixelSize` in a `width` x `height` pixel rectangle: lines break
    /// at '\n' and, when `wrap`, between words that would pass the right edge; each line is placed
    /// by `alignment`, and the block of lines too.
    std::vector<PlacedGlyph> layout(const std::vector<TextRun>& runs, int pixelSize, float width, float height,
                                    TextAlignment alignment, bool wrap);

private:
    void reset();
    Glyph rasterise(std::uint32_t codepoint, int pixelSize);

    std::vector<unsigned char> data_;
    void* info_ = nullptr;  // stbtt_fontinfo
    GLuint texture_ = 0;
    int atlasSize_ = 2048;
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;
    bool full_ = false;
    std::map<std::uint64_t, Glyph> glyphs_;
    std::deque<Glyph> overflow_;  // blanks handed out while the atlas is full, until the next frame
};

}  // namespace engine::glr
