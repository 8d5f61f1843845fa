/*
 * Turns the scene's widgets and the immediate-mode labels into triangles for the shared batch.
 * drawCanvases gathers the items, sorts them, maps each rectangle to a WidgetFrame in window
 * pixels and hands it to the drawing method for its type. Those methods place their points through
 * the frame's edge vectors, so a turned widget needs no case of its own, and text of all kinds
 * ends in drawBlock. The batch must have been begun beforehand. drawCanvases and drawGuiLabels
 * flush it themselves, while drawText leaves that to its caller.
 */
#include "engine/backend/sdl_gl/ui_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/option_selector.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"

namespace engine::glr {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr Color kSliderFill{0.95f, 0.55f, 0.1f, 0.95f};
constexpr Color kSliderHandle{0.96f, 0.96f, 0.96f, 1};

Color times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
float length(const Vector2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// One thing to draw: a graphic, or a control drawn by the backend itself.
struct Item {
    int sortOrder;
    Component* component;
};

// The same walk as the canvas's drawing order (canvas.h), also picking up sliders and selectors.
void collect(GameObject& g, Canvas* canvas, std::vector<Item>& out) {
    // Returning here drops the whole subtree, as a disabled canvas does below; a disabled
    // component is merely skipped and the children are still visited.
    if (!g.activeSelf() || g.isDestroyQueued()) return;
    if (auto* c = g.getComponent<Canvas>()) {
        if (!c->enabled()) return;
        // A nested canvas takes over for its subtree, so its own sortOrder counts from here down.
        canvas = c;
    }
    if (canvas)
        for (auto& comp : g.components()) {
            Component* c = comp.get();
            if (!c->enabled() || c->isDestroyQueued()) continue;
            if (dynamic_cast<Graphic*>(c) || dynamic_cast<Slider*>(c) || dynamic_cast<OptionSelector*>(c))
                out.push_back({canvas->sortOrder, c});
        }
    // Children follow their parent in the list and therefore cover it when the sort orders are
    // equal.
    for (auto& ch : g.children()) collect(*ch, canvas, out);
}

Vertex2D vtx(const Vector2& p, float u, float v, const Color& c) { return {p, {u, v}, c}; }

}  // namespace

// White has luminance 1 and is multiplied down to 0.7. A grey of 0.1 moves 0.4 of the way to
// white: 0.1 + 0.9 * 0.4 = 0.46, with its alpha kept.
Color ControlTints::pressedColor(const Color& c) const {
    const float luminance = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    if (luminance >= 0.5f) return times(c, pressed);
    auto lighten = [&](float v) { return v + (1 - v) * pressedLighten; };
    return {lighten(c.r), lighten(c.g), lighten(c.b), c.a};
}

// Takes the corners from the widget's space through world space into the root canvas, then to
// render pixels and on to the window. Adding half the root's size moves the origin from its centre
// to its bottom-left corner: with a root of 800 x 600 and a scale of 2, the centre (0, 0) becomes
// (800, 600). `out` is left untouched when the result is false.
bool widgetFrame(RectTransform& rt, const Letterbox& box, WidgetFrame& out) {
    Canvas* c = rt.canvas();
    if (!c) return false;
    Canvas* root = c->rootCanvas();
    rt.canvasRect();  // brings the layout of the chain up to date
    const Rect r = rt.rect();
    const float s = c->scaleFactor();
    const Vector2 half = root->size() * 0.5f;
    Transform& own = rt.transform();
    Transform& top = root->transform();
    auto map = [&](float lx, float ly) {
        Vector3 p = top.inverseTransformPoint(own.transformPoint({lx, ly, 0}));
        return box.toWindow({(p.x + half.x) * s, (p.y + half.y) * s});
    };
    // Three corners are enough, since WidgetFrame::at derives every other point from the origin
    // and the two edges.
    out.origin = map(r.x, r.y);
    out.xEdge = map(r.xMax(), r.y) - out.origin;
    out.yEdge = map(r.x, r.yMax()) - out.origin;
    return true;
}

UiRenderer::UiRenderer(Batch2D& batch, Font& font) : batch_(batch), font_(font) {}

// The textures belong to this renderer, so the GL context must still be current here.
UiRenderer::~UiRenderer() {
    for (auto& [sprite, tex] : sprites_) gl::DeleteTextures(1, &tex);
}

GLuint UiRenderer::spriteTexture(const Sprite& sprite) {
    // Textures are keyed by the sprite's address: the first use uploads the pixels and later ones
    // get the same id back.
    auto it = sprites_.find(&sprite);
    if (it != sprites_.end()) return it->second;
    GLuint tex = 0;
    gl::GenTextures(1, &tex);
    // Binding in the middle of a batch does no harm to pending triangles, because flush binds its
    // own texture before it draws.
    gl::BindTexture(GL_TEXTURE_2D, tex);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite.width, sprite.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, sprite.pixels.data());
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps linear filtering from mixing in pixels of the opposite edge at the border.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    sprites_.emplace(&sprite, tex);
    return tex;
}

void UiRenderer::drawCanvases(const Letterbox& box, const PressedTest& pressed) {
    std::vector<Item> items;
    Engine::current().forEachRoot([&](GameObject& r) { collect(r, nullptr, items); });
    // The sort has to be stable: items with equal sortOrder keep the order of the walk, and so
    // parents stay beneath their children.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.sortOrder < b.sortOrder; });
    font_.beginFrame();
    lastWidgets_ = 0;
    for (const Item& item : items) {
        Component* c = item.component;
        auto* rt = c->gameObject().getComponent<RectTransform>();
        if (!rt) continue;
        WidgetFrame f;
        if (!widgetFrame(*rt, box, f)) continue;
        const Rect r = rt->rect();
        // Window pixels per canvas unit: a widget 200 units wide with an edge of 400 pixels gives
        // 2. A widget without width is measured by its height, and one with neither gets 1.
        const float unitsToPixels = r.width > 0 ? length(f.xEdge) / r.width : (r.height > 0 ? length(f.yEdge) / r.height : 1);
        ++lastWidgets_;
        if (auto* image = dynamic_cast<Image*>(c)) {
            Color color = image->color;
            // Being disabled wins over being pressed. An image whose object has no Selectable can
            // still show the pressed tint.
            if (auto* control = c->gameObject().getComponent<Selectable>()) {
                if (!control->isInteractable()) color = times(color, tints.disabled);
                else if (pressed(c->gameObject())) color = tints.pressedColor(color);
            } else if (pressed(c->gameObject())) {
                color = tints.pressedColor(color);
            }
            drawImage(*image, f, color);
        } else if (auto* label = dynamic_cast<Label*>(c)) {
            drawLabel(*label, f, unitsToPixels);
        } else if (auto* slider = dynamic_cast<Slider*>(c)) {
            drawSlider(*slider, f);
        } else if (auto* selector = dynamic_cast<OptionSelector*>(c)) {
            drawSelector(*selector, f, unitsToPixels);
        }
    }
    batch_.flush();
}

void UiRenderer::drawImage(Image& image, const WidgetFrame& f, const Color& color) {
    if (color.a <= 0) return;
    const Sprite* sprite = image.sprite();
    // A missing or invalid sprite leaves a flat shape in the image's colour.
    const bool textured = sprite && sprite->valid();
    const GLuint tex = textured ? spriteTexture(*sprite) : 0;
    const FillMode mode = textured ? FillMode::Texture : FillMode::Solid;
    // Sprite rows run from the top, so v = 0 is the top edge.
    auto corner = [&](float fx, float fy) { return vtx(f.at(fx, fy), fx, 1 - fy, color); };
    float fill = image.type == ImageType::Filled ? image.fillAmount() : 1.0f;
    if (fill <= 0) return;
    if (image.type != ImageType::Filled || image.fillMethod != FillMethod::Radial360) {
        // The texture coordinates stop where the shape does, so a partial fill cuts the picture
        // instead of squeezing it: a horizontal fill of 0.25 shows its left quarter. Other
        // non-radial methods fill from the bottom up.
        float fx = 1, fy = 1;
        if (image.type == ImageType::Filled) (image.fillMethod == FillMethod::Horizontal ? fx : fy) = fill;
        batch_.quad(corner(0, 0), corner(fx, 0), corner(fx, fy), corner(0, fy), mode, tex);
        return;
    }
    // Radial fill from twelve o'clock, clockwise.
    const float end = fill * 2 * kPi;
    // A full circle takes 72 steps of 5 degrees and a fill of 0.25 takes 18; tiny fills still get
    // two.
    const int steps = std::max(2, static_cast<int>(std::ceil(fill * 72)));
    if (!textured) {
        // A plain radial image is a progress circle: a ring inside the rectangle.
        const float outer = 0.5f, inner = 0.36f;
        for (int i = 0; i < steps; ++i) {
            float a0 = end * static_cast<float>(i) / static_cast<float>(steps);
            float a1 = end * static_cast<float>(i + 1) / static_cast<float>(steps);
            // Sine for x and cosine for y put angle 0 at the top and make growing angles run
            // clockwise. The radii are fractions of the rectangle, so one that is not square gives
            // an oval ring.
            auto p = [&](float a, float rad) { return vtx(f.at(0.5f + std::sin(a) * rad, 0.5f + std::cos(a) * rad), 0, 0, color); };
            batch_.quad(p(a0, inner), p(a0, outer), p(a1, outer), p(a1, inner), FillMode::Solid, 0);
        }
        return;
    }
    // A picture is cut as a pie out of its whole rectangle (the edge points lie on the rectangle).
    std::vector<float> angles;
    // The angles of the rectangle's corners join the even steps, otherwise a triangle spanning a
    // corner would slice it off. Only corners before the end count: at a fill of 0.25 the end is
    // 0.5 pi and just 0.25 pi is added.
    for (int i = 0; i <= steps; ++i) angles.push_back(end * static_cast<float>(i) / static_cast<float>(steps));
    for (float a : {0.25f * kPi, 0.75f * kPi, 1.25f * kPi, 1.75f * kPi})
        if (a < end) angles.push_back(a);
    // Each neighbouring pair becomes one wedge, so the added corners must be sorted into place.
    // Equal angles only give a wedge without area.
    std::sort(angles.begin(), angles.end());
    auto edge = [&](float a) {
        float dx = std::sin(a), dy = std::cos(a);
        // Dividing by the larger component pushes the point out to the border: angle 0 gives (0.5,
        // 1) and 0.25 pi gives the corner (1, 1). Sine and cosine are never both zero, so m is not
        // either.
        float m = std::max(std::abs(dx), std::abs(dy));
        float fx = 0.5f + dx / m * 0.5f, fy = 0.5f + dy / m * 0.5f;
        return corner(fx, fy);
    };
    const Vertex2D centre = corner(0.5f, 0.5f);
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) batch_.triangle(centre, edge(angles[i]), edge(angles[i + 1]), mode, tex);
}

void UiRenderer::drawRuns(const std::vector<TextRun>& runs, const WidgetFrame& f, int pixelSize, TextAlignment alignment, bool wrap) {
    const float w = length(f.xEdge), h = length(f.yEdge);
    if (w <= 0 || h <= 0 || pixelSize <= 0) return;
    drawBlock(layOutText(font_.face(), runs, pixelSize, w, h, alignment, wrap), f);
}

void UiRenderer::drawBlock(const TextBlock& block, const WidgetFrame& f) {
    const float w = length(f.xEdge), h = length(f.yEdge);
    if (w <= 0 || h <= 0) return;
    // With edges cut to length 1, a layout pixel is a window pixel along the widget's own
    // directions, so text turns with it. The check above keeps the divisions from meeting zero.
    const Vector2 ux = f.xEdge * (1 / w), uy = f.yEdge * (1 / h);
    const Vector2 topLeft = f.origin + f.yEdge;
    // Layout coordinates run from the top-left, y down; the frame's y edge points up.
    auto place = [&](float lx, float ly) { return topLeft + ux * lx - uy * ly; };
    // The glyphs share one mode, so a whole block can go out in a single draw call while
    // font_.texture() stays the same.
    for (const PlacedGlyph& p : font_.glyphsOf(block)) {
        const Glyph& g = *p.glyph;
        if (p.color.a <= 0) continue;
        batch_.quad(vtx(place(p.x + g.x0, p.y + g.y1), g.u0, g.v1, p.color), vtx(place(p.x + g.x1, p.y + g.y1), g.u1, g.v1, p.color),
                    vtx(place(p.x + g.x1, p.y + g.y0), g.u1, g.v0, p.color), vtx(place(p.x + g.x0, p.y + g.y0), g.u0, g.v0, p.color),
                    FillMode::Coverage, font_.texture());
    }
}

void UiRenderer::drawLabel(Label& label, const WidgetFrame& f, float unitsToPixels) {
    if (label.text.empty()) return;
    const float w = length(f.xEdge), h = length(f.yEdge);
    if (w <= 0 || h <= 0) return;
    // No pixel size is worked out here, unlike for drawRuns: layOutLabel receives the label itself
    // and the scale.
    drawBlock(layOutLabel(font_.face(), label, w, h, unitsToPixels), f);
}

void UiRenderer::drawSlider(Slider& slider, const WidgetFrame& f) {
    const float v = slider.normalizedValue();
    // A slider that cannot be used keeps its colours at half their alpha.
    const float dim = slider.isInteractable() ? 1.0f : 0.5f;
    Color fill = kSliderFill, handle = kSliderHandle;
    fill.a *= dim;
    handle.a *= dim;
    // The filled part of the track, then a round handle at the value.
    batch_.quad(vtx(f.at(0, 0.25f), 0, 0, fill), vtx(f.at(v, 0.25f), 0, 0, fill), vtx(f.at(v, 0.75f), 0, 0, fill),
                vtx(f.at(0, 0.75f), 0, 0, fill), FillMode::Solid, 0);
    const Vector2 centre = f.at(v, 0.5f);
    // The handle is taller than the slider: at a height of 20 pixels the radius is 15, so it
    // reaches 5 pixels past either side. It is built on window axes and stays round whatever the
    // widget's proportions.
    const float radius = length(f.yEdge) * 0.75f;
    constexpr int kSegments = 24;
    for (int i = 0; i < kSegments; ++i) {
        float a0 = 2 * kPi * static_cast<float>(i) / kSegments, a1 = 2 * kPi * static_cast<float>(i + 1) / kSegments;
        batch_.triangle(vtx(centre, 0, 0, handle), vtx(centre + Vector2{std::cos(a0), std::sin(a0)} * radius, 0, 0, handle),
                        vtx(centre + Vector2{std::cos(a1), std::sin(a1)} * radius, 0, 0, handle), FillMode::Solid, 0);
    }
}

void UiRenderer::drawSelector(OptionSelector& selector, const WidgetFrame& f, float unitsToPixels) {
    const std::string text = selector.selectedOption();
    if (text.empty()) return;
    const float heightUnits = unitsToPixels > 0 ? length(f.yEdge) / unitsToPixels : 0;
    // The scale cancels out, leaving text half as high as the frame: 40 pixels give 20. A scale of
    // zero gives 0, for which drawRuns draws nothing.
    const int px = static_cast<int>(std::lround(heightUnits * 0.5f * unitsToPixels));
    drawRuns({{text, Color{0.95f, 0.95f, 0.95f, 1}}}, f, px, TextAlignment::MiddleCenter, false);
}

void UiRenderer::drawGuiLabels(const Letterbox& box, const std::vector<GuiLabel>& labels) {
    for (const GuiLabel& l : labels) {
        // Immediate-mode rectangles run from the top-left of the render resolution.
        const float bottom = static_cast<float>(box.renderHeight) - l.rect.y - l.rect.height;
        WidgetFrame f;
        // The rectangle's y is flipped to count from below: with a render height of 1080, y 10 and
        // height 30 put the bottom at 1040.
        f.origin = box.toWindow({l.rect.x, bottom});
        f.xEdge = {l.rect.width * box.scale, 0};
        f.yEdge = {0, l.rect.height * box.scale};
        // Font sizes are in render pixels and grow with the picture: 20 at a scale of 1.5 becomes
        // 30.
        const int px = static_cast<int>(std::lround(static_cast<float>(l.style.fontSize) * box.scale));
        drawRuns({{l.text, l.style.textColor}}, f, px, l.style.alignment, false);
    }
    batch_.flush();
}

void UiRenderer::drawText(const std::string& text, float x, float y, float w, float h, int pixelSize, const Color& color,
                          TextAlignment alignment) {
    // The rectangle is already in window pixels, so no letterbox scale applies. Long lines wrap
    // here, unlike in selectors and immediate-mode labels.
    WidgetFrame f{{x, y}, {w, 0}, {0, h}};
    drawRuns({{text, color}}, f, pixelSize, alignment, true);
}

}  // namespace engine::glr
