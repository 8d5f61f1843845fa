/*
 * Reads a TrueType file into memory and answers metric and bitmap queries from it through
 * stb_truetype. The parsed info points into data_ instead of copying it, so data_ must stay
 * unchanged as long as the face lives. Sizes pass through clampedSize in each query that takes
 * one, so metrics and rasterise agree on a glyph's box for the same arguments.
 */
#include "engine/ui/font_face.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace engine {

// The lead byte tells how many continuation bytes follow, and each adds six bits: C3 A9 gives 3,
// then 3 * 64 + 41 = 233, U+00E9. After a bad or cut-off sequence only one byte is skipped, so C3
// 41 gives U+FFFD and then the letter A.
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
int clampedSize(int pixelSize) { return std::clamp(pixelSize, 1, 512); }
}  // namespace

FontFace::FontFace(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read font '" + path + "'");
    data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    auto info = std::make_unique<stbtt_fontinfo>();
    // The empty check comes first because the parser reads from the buffer. Until release below,
    // the unique_ptr frees the info if this throws, since the destructor does not run for a
    // half-built object.
    if (data_.empty() || !stbtt_InitFont(info.get(), data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0)))
        throw std::runtime_error("cannot parse font '" + path + "'");
    info_ = info.release();
}

FontFace::~FontFace() { delete static_cast<stbtt_fontinfo*>(info_); }

FontFace& FontFace::interfaceFont() {
    // Built on the first call; if the constructor throws, the next call tries again.
    static FontFace face(kInterfacePath);
    return face;
}

bool FontFace::hasGlyph(std::uint32_t codepoint) const {
    // Glyph index 0 is the font's missing-glyph box.
    return stbtt_FindGlyphIndex(&infoOf(info_), static_cast<int>(codepoint)) != 0;
}

float FontFace::lineHeight(int pixelSize) const {
    int a, d, g;
    stbtt_GetFontVMetrics(&infoOf(info_), &a, &d, &g);
    // The descent `d` is normally negative, below the baseline, so subtracting it adds its depth:
    // 900, -200 and a gap of 50 make 1150 font units before scaling.
    return static_cast<float>(a - d + g) * stbtt_ScaleForMappingEmToPixels(&infoOf(info_), static_cast<float>(clampedSize(pixelSize)));
}

float FontFace::ascent(int pixelSize) const {
    int a, d, g;
    stbtt_GetFontVMetrics(&infoOf(info_), &a, &d, &g);
    return static_cast<float>(a) * stbtt_ScaleForMappingEmToPixels(&infoOf(info_), static_cast<float>(clampedSize(pixelSize)));
}

const GlyphMetrics& FontFace::metrics(std::uint32_t codepoint, int pixelSize) {
    pixelSize = clampedSize(pixelSize);
    // Size in the high 32 bits and code point in the low 32, so no two pairs share a key. The
    // clamped size is used, so 600 and 512 share one entry.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
    auto it = metrics_.find(key);
    if (it != metrics_.end()) return it->second;
    stbtt_fontinfo& info = infoOf(info_);
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
    const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
    GlyphMetrics m;
    int advance, bearing;
    stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
    m.advance = static_cast<float>(advance) * scale;
    stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &m.x0, &m.y0, &m.x1, &m.y1);
    // Map entries do not move when others are added, so the returned reference stays valid for the
    // life of the face.
    return metrics_.emplace(key, m).first->second;
}

void FontFace::rasterise(std::uint32_t codepoint, int pixelSize, unsigned char* out) const {
    pixelSize = clampedSize(pixelSize);
    stbtt_fontinfo& info = infoOf(info_);
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
    const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &x0, &y0, &x1, &y1);
    // A glyph without pixels, such as a space, leaves `out` untouched. Otherwise the caller must
    // provide width times height bytes of the metrics box, as rows are packed without padding.
    if (x1 <= x0 || y1 <= y0) return;
    stbtt_MakeGlyphBitmap(&info, out, x1 - x0, y1 - y0, x1 - x0, scale, scale, index);
}

}  // namespace engine
