// The interface's TrueType face without a graphics context: glyph metrics and coverage bitmaps
// read with stb_truetype, at whole pixel sizes. The window's text atlas rasterises from it and the
// text layout (text_layout.h) measures with it, so code without a window measures text exactly as
// the window will draw it.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The code points of UTF-8 text; a malformed sequence gives U+FFFD and the decoding goes on.
std::vector<std::uint32_t> decodeUtf8(std::string_view text);

/// Size and placement of one glyph at one pixel size.
struct GlyphMetrics {
    float advance = 0;               ///< pen advance, pixels
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  ///< bitmap box from the pen on the baseline, pixels, y down
    /// True when the glyph has pixels (a space has none).
    bool inked() const { return x1 > x0 && y1 > y0; }
};

/// A TrueType font face.
class FontFace {
public:
    /// Reads the font file at `path` (throws std::runtime_error when it cannot be read or parsed).
    explicit FontFace(const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// Metrics of `codepoint` at `pixelSize` (em size in pixels, clamped into 1..512); a code
    /// point the font lacks measures as its missing-glyph box.
    const GlyphMetrics& metrics(std::uint32_t codepoint, int pixelSize);
    /// Distance from one baseline to the next, pixels.
    float lineHeight(int pixelSize) const;
    /// Height of the ascender above the baseline, pixels.
    float ascent(int pixelSize) const;
    /// True when the font has a glyph of its own for `codepoint`.
    bool hasGlyph(std::uint32_t codepoint) const;
    /// Writes the coverage of `codepoint` at `pixelSize` into `out`, one byte a pixel, rows of the
    /// width of its metrics box, as many rows as the box is high.
    void rasterise(std::uint32_t codepoint, int pixelSize, unsigned char* out) const;

    /// Path of the interface font (DejaVu Sans).
    static constexpr const char* kInterfacePath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    /// The interface font, read on first use and kept for the process (throws when it is missing).
    static FontFace& interfaceFont();

private:
    std::vector<unsigned char> data_;
    void* info_ = nullptr;  // stbtt_fontinfo
    std::map<std::uint64_t, GlyphMetrics> metrics_;
};

}  // namespace engine
