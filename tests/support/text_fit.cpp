#include "support/text_fit.h"

#include <optional>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_face.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"

namespace testing_support {

namespace {

// An image at least this opaque hides the text under it; a fainter one (the veil a panel lays over
// the picture) leaves it readable.
constexpr float kHidingOpacity = 0.5f;

// Screen pixels from the bottom-left, as the layout rectangles give them.
struct box {
    float x0, y0, x1, y1;
    bool overlaps(const box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The inked text of a label on the screen, when it has any.
struct drawnText {
    bool inked = false;
    bool inside = true;  // inside its own rectangle
    box ink{};
};

drawnText textOf(engine::Label& label) {
    drawnText out;
    engine::RectTransform* rt = label.rectTransform();
    if (!rt || label.text.empty() || label.color.a <= 0) return out;
    const engine::Rect r = rt->screenRect();
    const engine::Rect own = rt->rect();
    if (r.width <= 0 || r.height <= 0 || own.width <= 0) return out;
    // The renderer's conversion: pixels per canvas unit along the label's width.
    const float unitsToPixels = r.width / own.width;
    const engine::TextBlock block = engine::layOutLabel(engine::FontFace::interfaceFont(), label, r.width, r.height, unitsToPixels);
    if (!block.inked()) return out;
    out.inked = true;
    out.inside = block.inside(r.width, r.height);
    // Glyph boxes round outward to whole pixels: the outline lies a pixel inside them.
    out.ink = {r.x + block.ink.x + 1, r.yMax() - block.ink.yMax() + 1, r.x + block.ink.xMax() - 1, r.yMax() - block.ink.y - 1};
    return out;
}

std::string describe(engine::Graphic& g) {
    if (auto* l = dynamic_cast<engine::Label*>(&g)) return fmt::format("'{}' (\"{}\")", g.gameObject().path(), l->plainText());
    return fmt::format("'{}'", g.gameObject().path());
}

}  // namespace

void setScreen(int width, int height) { engine::Engine::current().service<engine::Screen>().setResolution(width, height, false); }

std::vector<std::string> textFaults() {
    engine::Screen& screen = engine::Engine::current().service<engine::Screen>();
    const box onScreen{0, 0, static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    const std::vector<engine::Graphic*> order = engine::graphicsInDrawOrder();
    // What each graphic covers: an image its rectangle when it shows, a label its ink.
    std::vector<drawnText> texts(order.size());
    std::vector<std::optional<box>> covers(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (auto* label = dynamic_cast<engine::Label*>(order[i])) {
            texts[i] = textOf(*label);
            if (texts[i].inked) covers[i] = texts[i].ink;
        } else if (order[i]->color.a >= kHidingOpacity) {
            engine::RectTransform* rt = order[i]->rectTransform();
            if (!rt) continue;
            const engine::Rect r = rt->screenRect();
            if (r.width > 0 && r.height > 0) covers[i] = box{r.x, r.y, r.xMax(), r.yMax()};
        }
    }
    std::vector<std::string> faults;
    const std::string size = fmt::format("{}x{}", screen.width(), screen.height());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const drawnText& t = texts[i];
        if (!t.inked) continue;
        const std::string who = describe(*order[i]);
        if (!t.inside) faults.push_back(fmt::format("{}: {} leaves its rectangle", size, who));
        if (t.ink.x0 < onScreen.x0 || t.ink.y0 < onScreen.y0 || t.ink.x1 > onScreen.x1 || t.ink.y1 > onScreen.y1)
            faults.push_back(fmt::format("{}: {} leaves the screen", size, who));
        for (std::size_t j = i + 1; j < order.size(); ++j)
            if (covers[j] && covers[j]->overlaps(t.ink))
                faults.push_back(fmt::format("{}: {} lies under {}", size, who, describe(*order[j])));
    }
    return faults;
}

}  // namespace testing_support
