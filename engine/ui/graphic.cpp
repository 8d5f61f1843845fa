/*
 * Finds a widget's rectangle and canvas, keeps an image's fill and sprite name consistent, and
 * turns text with colour tags into coloured runs. Label::runs() calls parseColorTags() only for
 * rich text, and plainText() joins those same runs, so both agree on what counts as a tag. Runs
 * are not cached: each call works through the text again.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject().getComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

void Image::setSprite(const Sprite* s) {
    sprite_ = s;
    spriteName = s ? s->name : std::string();
}

// Comparisons with NaN are false, so std::clamp alone would hand it back; it becomes 0 instead.
void Image::setFillAmount(float f) { fillAmount_ = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f); }

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa" into a colour; false when malformed.
bool parseHexColor(std::string_view s, Color& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    // Opacity stays 1 for the six-digit form; "#ff000080" sets it to 128/255, about 0.5.
    float ch[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
        int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

void append(std::vector<TextRun>& runs, std::string_view text, const Color& c) {
    if (text.empty()) return;
    // Neighbouring pieces of equal colour merge, so a tag that repeats the current colour does not
    // split the run.
    if (!runs.empty() && runs.back().color == c) runs.back().text.append(text);
    else runs.push_back({std::string(text), c});
}
}  // namespace

std::vector<TextRun> parseColorTags(std::string_view text, const Color& base) {
    static constexpr std::string_view kOpen = "<color=";
    static constexpr std::string_view kClose = "</color>";
    std::vector<TextRun> runs;
    // The top is the colour in force. The base is never popped, so back() is valid even with
    // unbalanced tags.
    std::vector<Color> stack{base};
    std::size_t i = 0, literalFrom = 0;
    while (i < text.size()) {
        if (text[i] != '<') { ++i; continue; }
        std::string_view rest = text.substr(i);
        if (rest.starts_with(kOpen)) {
            // Counted from the '<', not from the start of the text: in "<color=#ff0000>" it is 14,
            // so the value is the 7 characters from 7 on and i advances by 15.
            std::size_t end = rest.find('>');
            Color c;
            if (end != std::string_view::npos && parseHexColor(rest.substr(kOpen.size(), end - kOpen.size()), c)) {
                append(runs, text.substr(literalFrom, i - literalFrom), stack.back());
                stack.push_back(c);
                i += end + 1;
                literalFrom = i;
                continue;
            }
        } else if (rest.starts_with(kClose) && stack.size() > 1) {
            append(runs, text.substr(literalFrom, i - literalFrom), stack.back());
            stack.pop_back();
            i += kClose.size();
            literalFrom = i;
            continue;
        }
        ++i;  // not a tag we know: the '<' is text
    }
    // A tag left open colours everything up to the end.
    append(runs, text.substr(literalFrom), stack.back());
    return runs;
}

std::vector<TextRun> Label::runs() const {
    if (!richText) {
        std::vector<TextRun> one;
        append(one, text, color);
        return one;
    }
    return parseColorTags(text, color);
}

std::string Label::plainText() const {
    std::string out;
    for (auto& r : runs()) out += r.text;
    return out;
}

}  // namespace engine
