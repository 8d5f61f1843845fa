/*
 * Breaks coloured runs into lines of measured characters, then walks those lines again to place
 * each pen and gather the box of inked pixels. That box is what inside() tests, and layOutLabel()
 * repeats the whole layout at falling sizes until the test passes. The placed characters keep
 * pointers to metrics owned by the face, so the face must outlive the block.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool TextBlock::inside(float width, float height) const {
    // Without ink the box says nothing about the text's size, so blank text counts as fitting
    // whatever the rectangle.
    if (!inked()) return true;
    // Glyph boxes round outward to whole pixels: a box may reach one pixel past its outline.
    constexpr float kSlack = 1;
    return ink.x >= -kSlack && ink.y >= -kSlack && ink.xMax() <= width + kSlack && ink.yMax() <= height + kSlack;
}

TextBlock layOutText(FontFace& face, const std::vector<TextRun>& runs, int pixelSize, float width, float height,
                     TextAlignment alignment, bool wrap) {
    struct Item {
        std::uint32_t cp;
        Color color;
        const GlyphMetrics* m;
    };
    std::vector<std::vector<Item>> lines(1);
    std::vector<float> widths(1, 0.0f);
    std::vector<Item> word;
    float wordWidth = 0;
    // Moves the pending word to the last line, opening a new line first when it would pass the
    // edge. For a width of 100, a line of 70 that ends in a space of 5 and a word of 40 make 110:
    // the space is dropped, the line ends at 65 and the word starts the next one. Lines and widths
    // must change together, as the placement pairs them by index.
    auto flushWord = [&] {
        if (word.empty()) return;
        if (wrap && !lines.back().empty() && widths.back() + wordWidth > width) {
            while (!lines.back().empty() && lines.back().back().cp == ' ') {
                widths.back() -= lines.back().back().m->advance;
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
                // The word has to land before the new line opens, or it would move past the break.
                // Two breaks in a row leave an empty line that still takes its height.
                flushWord();
                lines.emplace_back();
                widths.push_back(0);
                continue;
            }
            if (cp == '\t') cp = ' ';
            const GlyphMetrics* m = &face.metrics(cp, pixelSize);
            if (cp == ' ') {
                flushWord();
                // This also holds right after '\n', so when wrapping, only the first line keeps
                // its leading spaces.
                if (wrap && lines.back().empty() && lines.size() > 1) continue;  // no leading space on a wrapped line
                lines.back().push_back({' ', run.color, m});
                widths.back() += m->advance;
                continue;
            }
            word.push_back({cp, run.color, m});
            wordWidth += m->advance;
        }
    }
    // The last word may have no space or break after it to flush it.
    flushWord();

    TextBlock out;
    out.pixelSize = pixelSize;
    const float lh = face.lineHeight(pixelSize);
    const float asc = face.ascent(pixelSize);
    const float block = lh * static_cast<float>(lines.size());
    // The alignment's value is read as row times three plus column: 5 gives v = 1 and hz = 2,
    // centred vertically and set to the right.
    const int v = static_cast<int>(alignment) / 3, hz = static_cast<int>(alignment) % 3;
    const float top = v == 0 ? 0 : v == 1 ? (height - block) * 0.5f : height - block;
    float left = 0, right = 0, upper = 0, lower = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        float w = widths[i];
        // Trailing spaces do not count for alignment: a line of 60 ending in a space of 5 is
        // centred as 55, so in a width of 100 it starts at 22.5.
        for (auto it = lines[i].rbegin(); it != lines[i].rend() && it->cp == ' '; ++it) w -= it->m->advance;
        float x = hz == 0 ? 0 : hz == 1 ? (width - w) * 0.5f : width - w;
        const float baseline = std::round(top + asc + lh * static_cast<float>(i));
        for (const Item& item : lines[i]) {
            if (item.m->inked()) {
                // Only the drawn pen is rounded; x keeps its fraction, so rounding errors do not
                // add up along the line.
                const float px = std::round(x);
                const float x0 = px + static_cast<float>(item.m->x0), x1 = px + static_cast<float>(item.m->x1);
                const float y0 = baseline + static_cast<float>(item.m->y0), y1 = baseline + static_cast<float>(item.m->y1);
                // The first inked character sets the box, since growing it from zeros would always
                // take in the rectangle's corner.
                if (out.chars.empty()) {
                    left = x0, right = x1, upper = y0, lower = y1;
                } else {
                    left = std::min(left, x0), right = std::max(right, x1);
                    upper = std::min(upper, y0), lower = std::max(lower, y1);
                }
                out.chars.push_back({item.cp, item.m, px, baseline, item.color});
            }
            x += item.m->advance;
        }
    }
    out.ink = {left, upper, right - left, lower - upper};
    return out;
}

TextBlock layOutLabel(FontFace& face, const Label& label, float width, float height, float unitsToPixels) {
    const std::vector<TextRun> runs = label.runs();
    const int own = std::max(1, static_cast<int>(std::lround(static_cast<float>(label.fontSize) * unitsToPixels)));
    TextBlock block = layOutText(face, runs, own, width, height, label.alignment, label.wordWrap);
    if (!label.bestFit || block.inside(width, height)) return block;
    const int smallest = std::max(1, static_cast<int>(std::lround(static_cast<float>(label.minFontSize) * unitsToPixels)));
    // Text shrinks about in proportion to its size: start just above the size the width asks for.
    if (own <= smallest) return block;
    int px = own - 1;
    // With a size of 40, an ink width of 160 and a width of 100, the search starts at 26 instead
    // of 39. When only the height overflows, it starts one below the label's own size.
    if (block.ink.width > width && block.ink.width > 0)
        px = std::min(px, static_cast<int>(std::floor(static_cast<float>(own) * width / block.ink.width)) + 1);
    for (px = std::max(px, smallest); px >= smallest; --px) {
        TextBlock smaller = layOutText(face, runs, px, width, height, label.alignment, label.wordWrap);
        if (smaller.inside(width, height)) return smaller;
        block = std::move(smaller);
    }
    return block;  // the smallest size, overflowing: the layout must give the text more room
}

}  // namespace engine
