#include "engine/backend/sdl_gl/font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace engine::glr {

std::vector<std::uint32_t> decodeUtf8(std::string_view text) {
    std::vector<std::uint32_t> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        std::uint32_t cp = extra == 0 ? b : b & (0x3Fu >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

namespace {
stbtt_fontinfo& infoOf(void* p) { return *static_cast<stbtt_fontinfo*>(p); }
}  // namespace

Font::Font(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read font '" + path + "'");
    data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    auto* info = new stbtt_fontinfo;
    if (data_.empty() || !stbtt_InitFont(info, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0))) {
        delete info;
        throw std::runtime_error("cannot parse font '" + path + "'");
    }
    info_ = info;
    gl::GenTextures(1, &texture_);
    gl::BindTexture(GL_TEXTURE_2D, texture_);
    std::vector<unsigned char> zero(static_cast<std::size_t>(atlasSize_) * static_cast<std::size_t>(atlasSize_), 0);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlasSize_, atlasSize_, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Font::~Font() {
    if (texture_) gl::DeleteTextures(1, &texture_);
    delete static_cast<stbtt_fontinfo*>(info_);
}

bool Font::hasGlyph(std::uint32_t codepoint) const {
    return stbtt_FindGlyphIndex(&infoOf(info_), static_cast<int>(codepoint)) != 0;
}

float Font::lineHeight(int pixelSize) const {
    int a, d, g;
    stbtt_GetFontVMetrics(&infoOf(info_), &a, &d, &g);
    return static_cast<float>(a - d + g) * stbtt_ScaleForMappingEmToPixels(&infoOf(info_), static_cast<float>(pixelSize));
}

float Font::ascent(int pixelSize) const {
    int a, d, g;
    stbtt_GetFontVMetrics(&infoOf(info_), &a, &d, &g);
    return static_cast<float>(a) * stbtt_ScaleForMappingEmToPixels(&infoOf(info_), static_cast<float>(pixelSize));
}

void Font::reset() {
    glyphs_.clear();
    penX_ = penY_ = rowHeight_ = 0;
    full_ = false;
}

void Font::beginFrame() {
    overflow_.clear();
    if (full_ || penY_ > atlasSize_ * 3 / 4) reset();
}

Glyph Font::rasterise(std::uint32_t codepoint, int pixelSize) {
    stbtt_fontinfo& info = infoOf(info_);
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
    const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
    Glyph g;
    int advance, bearing;
    stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
    g.advance = static_cast<float>(advance) * scale;
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0 || w + 2 > atlasSize_ || h + 2 > atlasSize_) return g;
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
    stbtt_MakeGlyphBitmap(&info, bitmap.data(), w, h, w, scale, scale, index);
    gl::BindTexture(GL_TEXTURE_2D, texture_);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexSubImage2D(GL_TEXTURE_2D, 0, penX_, penY_, w, h, GL_RED, GL_UNSIGNED_BYTE, bitmap.data());
    const float s = static_cast<float>(atlasSize_);
    g.x0 = static_cast<float>(x0);
    g.y0 = static_cast<float>(y0);
    g.x1 = static_cast<float>(x1);
    g.y1 = static_cast<float>(y1);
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
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    Glyph g = rasterise(codepoint, pixelSize);
    if (full_ && !g.visible) {
        overflow_.push_back(g);  // not kept: rasterised properly once the atlas starts over
        return overflow_.back();
    }
    return glyphs_.emplace(key, g).first->second;
}

std::vector<PlacedGlyph> Font::layout(const std::vector<TextRun>& runs, int pixelSize, float width, float height,
                                      TextAlignment alignment, bool wrap) {
    struct Item {
        std::uint32_t cp;
        Color color;
        const Glyph* glyph;
    };
    std::vector<std::vector<Item>> lines(1);
    std::vector<float> widths(1, 0.0f);
    // Greedy word wrap: a word that would pass the right edge starts a new line (a word longer
    // than the whole line stays on a line of its own and overflows).
    std::vector<Item> word;
    float wordWidth = 0;
    auto flushWord = [&] {
        if (word.empty()) return;
        if (wrap && !lines.back().empty() && widths.back() + wordWidth > width) {
            while (!lines.back().empty() && lines.back().back().cp == ' ') {
                widths.back() -= lines.back().back().glyph->advance;
                lines.back().pop_back();
            }
            lines.emplace_back();
            widths.push_back(0);
        }
        lines.back().insert(lines.back().end(), word.begin(), word.end());
        widths.back() += wordWidth;
        word.clear();
        wordWidth = 0;
    };
    for (const TextRun& run : runs) {
        for (std::uint32_t cp : decodeUtf8(run.text)) {
            if (cp == '\r') continue;
            if (cp == '\n') {
                flushWord();
                lines.emplace_back();
                widths.push_back(0);
                continue;
            }
            const Glyph* g = &glyph(cp == '\t' ? ' ' : cp, pixelSize);
            if (cp == ' ' || cp == '\t') {
                flushWord();
                if (wrap && lines.back().empty() && lines.size() > 1) continue;  // no leading space on a wrapped line
                lines.back().push_back({' ', run.color, g});
                widths.back() += g->advance;
                continue;
            }
            word.push_back({cp, run.color, g});
            wordWidth += g->advance;
        }
    }
    flushWord();

    const float lh = lineHeight(pixelSize);
    const float block = lh * static_cast<float>(lines.size());
    const int v = static_cast<int>(alignment) / 3, hz = static_cast<int>(alignment) % 3;
    float top = v == 0 ? 0 : v == 1 ? (height - block) * 0.5f : height - block;
    std::vector<PlacedGlyph> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        float w = widths[i];
        for (auto it = lines[i].rbegin(); it != lines[i].rend() && it->cp == ' '; ++it) w -= it->glyph->advance;
        float x = hz == 0 ? 0 : hz == 1 ? (width - w) * 0.5f : width - w;
        const float baseline = top + ascent(pixelSize) + lh * static_cast<float>(i);
        for (const Item& item : lines[i]) {
            if (item.glyph->visible) out.push_back({item.glyph, std::round(x), std::round(baseline), item.color});
            x += item.glyph->advance;
        }
    }
    return out;
}

}  // namespace engine::glr
