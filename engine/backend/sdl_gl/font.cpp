/*
 * Keeps a cache of glyphs, packed in rows from the top of one texture. glyph() looks a glyph up
 * and, on a miss, has rasterise() place and upload it; glyphsOf() does this for a whole text block
 * and hands out pointers into the cache. Those pointers last until the atlas starts over, which
 * happens only in beginFrame(), so it must run before a frame's text is laid out and never in the
 * middle.
 */
#include "engine/backend/sdl_gl/font.h"

#include <algorithm>

namespace engine::glr {

Font::Font(FontFace& face) : face_(face) {
    gl::GenTextures(1, &texture_);
    gl::BindTexture(GL_TEXTURE_2D, texture_);
    std::vector<unsigned char> zero(static_cast<std::size_t>(atlasSize_) * static_cast<std::size_t>(atlasSize_), 0);
    // Rows are tightly packed single bytes; the default alignment of 4 would skew bitmaps whose
    // width is not a multiple of 4.
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlasSize_, atlasSize_, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Font::~Font() {
    if (texture_) gl::DeleteTextures(1, &texture_);
}

// Only the bookkeeping starts over and the texture object is kept. Pointers from glyph() are
// invalid afterwards.
void Font::reset() {
    glyphs_.clear();
    penX_ = penY_ = rowHeight_ = 0;
    full_ = false;
}

void Font::beginFrame() {
    overflow_.clear();
    // With 2048 pixels the limit is 1536: a row starting below that restarts the atlas early,
    // before a frame can run out of room.
    if (full_ || penY_ > atlasSize_ * 3 / 4) reset();
}

Glyph Font::rasterise(std::uint32_t codepoint, int pixelSize) {
    const GlyphMetrics& m = face_.metrics(codepoint, pixelSize);
    Glyph g;
    g.advance = m.advance;
    const int w = m.x1 - m.x0, h = m.y1 - m.y0;
    // A space ends here with just its advance, and so does a glyph too big for the atlas.
    if (w <= 0 || h <= 0 || w + 2 > atlasSize_ || h + 2 > atlasSize_) return g;
    // The spare pixel between neighbours and between rows keeps linear filtering from picking up
    // the glyph next door.
    if (penX_ + w + 1 > atlasSize_) {
        penX_ = 0;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + h + 1 > atlasSize_) {
        // Full: this glyph stays blank for the rest of the frame and the atlas starts over at the
        // next one (starting over now would pull glyphs from under a layout in progress).
        full_ = true;
        return g;
    }
    std::vector<unsigned char> bitmap(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    face_.rasterise(codepoint, pixelSize, bitmap.data());
    gl::BindTexture(GL_TEXTURE_2D, texture_);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexSubImage2D(GL_TEXTURE_2D, 0, penX_, penY_, w, h, GL_RED, GL_UNSIGNED_BYTE, bitmap.data());
    const float s = static_cast<float>(atlasSize_);
    g.x0 = static_cast<float>(m.x0);
    g.y0 = static_cast<float>(m.y0);
    g.x1 = static_cast<float>(m.x1);
    g.y1 = static_cast<float>(m.y1);
    g.u0 = static_cast<float>(penX_) / s;
    g.v0 = static_cast<float>(penY_) / s;
    g.u1 = static_cast<float>(penX_ + w) / s;
    g.v1 = static_cast<float>(penY_ + h) / s;
    g.visible = true;
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return g;
}

const Glyph& Font::glyph(std::uint32_t codepoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    // Size above, code point below: 'A' (65) at 24 pixels is 0x1800000041, so each size has its
    // own entry.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    Glyph g = rasterise(codepoint, pixelSize);
    // While the atlas is full, a smaller glyph may still fit and is then cached as usual. Blanks
    // go to the deque, whose push_back leaves earlier references valid.
    if (full_ && !g.visible) {
        overflow_.push_back(g);  // not kept: rasterised properly once the atlas starts over
        return overflow_.back();
    }
    // Map entries do not move when others are added, so the returned reference survives later
    // misses.
    return glyphs_.emplace(key, g).first->second;
}

std::vector<PlacedGlyph> Font::glyphsOf(const TextBlock& block) {
    std::vector<PlacedGlyph> out;
    out.reserve(block.chars.size());
    for (const PlacedChar& c : block.chars) {
        const Glyph& g = glyph(c.codepoint, block.pixelSize);
        if (g.visible) out.push_back({&g, c.x, c.y, c.color});
    }
    return out;
}

}  // namespace engine::glr
