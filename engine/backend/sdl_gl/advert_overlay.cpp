/*
 * Paints the advert panel in window pixels and routes mouse clicks to it. Nothing is stored here:
 * each call asks the current engine's LocalAdNetwork what is showing, so the panel appears and
 * goes with the network's own state. The layout is given in reference units with y counted from
 * the bottom, and onScreen() turns it into pixels. draw() and click() both take the button from
 * closeButton(), so the painted button and the area that reacts to the mouse stay the same.
 */
#include "engine/backend/sdl_gl/advert_overlay.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/local_ad_network.h"

namespace engine {

namespace {
// The panel is laid out on a 1920 x 1080 reference, like the game's canvases.
Rect onScreen(const Letterbox& box, float x, float y, float w, float h) {
    // The smaller of the two scales is used for both axes, so the layout keeps its proportions and
    // is centred in what is left over. A box of 2560 x 1080 gives s = 1.33, t = 1 and u = 1, so ox
    // lies 320 pixels right of the box's edge.
    const float s = box.width() / 1920.0f;
    const float t = box.height() / 1080.0f;
    const float u = std::min(s, t);
    const float ox = box.x + (box.width() - 1920.0f * u) * 0.5f, oy = box.y + (box.height() - 1080.0f * u) * 0.5f;
    return {ox + x * u, oy + y * u, w * u, h * u};
}
float unit(const Letterbox& box) { return std::min(box.width() / 1920.0f, box.height() / 1080.0f); }
}  // namespace

// The engine's existence is tested before current() is used, so click() may be called while no
// engine runs. draw() goes straight to current() and needs one.
bool AdvertOverlay::showing() {
    if (!Engine::exists()) return false;
    return Engine::current().service<LocalAdNetwork>().showing().has_value();
}

// Sits in the top right corner: 1620 + 260 = 1880 and 930 + 110 = 1040 leave 40 units to either
// edge of the reference.
Rect AdvertOverlay::closeButton(const Letterbox& box) { return onScreen(box, 1620, 930, 260, 110); }

void AdvertOverlay::draw(const Letterbox& box, glr::Batch2D& batch, glr::UiRenderer& ui) {
    const auto& shown = Engine::current().service<LocalAdNetwork>().showing();
    if (!shown) return;
    const float u = unit(box);
    auto px = [&](float size) { return static_cast<int>(std::lround(size * u)); };
    // Fills the whole box, not just the centred 16:9 area, so no strip of the game shows beside
    // the layout.
    batch.rect(box.x, box.y, box.width(), box.height(), {0.04f, 0.05f, 0.09f, 1});
    // A test card: coloured bars under the title, as an advert stand-in of a desktop build.
    const Color bars[] = {{0.85f, 0.2f, 0.2f, 1}, {0.95f, 0.6f, 0.1f, 1}, {0.9f, 0.85f, 0.2f, 1},
                          {0.25f, 0.7f, 0.3f, 1}, {0.2f, 0.45f, 0.85f, 1}, {0.55f, 0.3f, 0.8f, 1}};
    for (int i = 0; i < 6; ++i) {
        // Six bars of 200 units set edge to edge run from 360 to 1560, which leaves 360 on both
        // sides.
        Rect r = onScreen(box, 360 + 200.0f * static_cast<float>(i), 330, 200, 260);
        batch.rect(r.x, r.y, r.width, r.height, bars[i]);
    }
    Rect title = onScreen(box, 160, 660, 1600, 160);
    ui.drawText("ADVERT", title.x, title.y, title.width, title.height, px(110), {1, 1, 1, 1}, TextAlignment::MiddleCenter);
    const bool rewarded = shown->kind == PlacementKind::Rewarded;
    Rect sub = onScreen(box, 160, 600, 1600, 70);
    ui.drawText(std::string(rewarded ? "Rewarded video" : "Interstitial") + " \xE2\x8B\x85 " + shown->placement, sub.x, sub.y, sub.width,
                sub.height, px(40), {0.8f, 0.82f, 0.88f, 1}, TextAlignment::MiddleCenter);
    // Rounded up, so 0.2 s left still reads 1 and the count reaches 0 only when no time remains.
    const int left = static_cast<int>(std::ceil(shown->secondsLeft()));
    Rect count = onScreen(box, 160, 160, 1600, 110);
    ui.drawText("Ends in " + std::to_string(left) + " s", count.x, count.y, count.width, count.height, px(64), {1, 1, 1, 1},
                TextAlignment::MiddleCenter);
    const Rect close = closeButton(box);
    const bool canClose = shown->canClose();
    batch.rect(close.x, close.y, close.width, close.height, canClose ? Color{0.9f, 0.9f, 0.92f, 1} : Color{0.35f, 0.36f, 0.4f, 1});
    const std::string caption =
        canClose ? "CLOSE" : "CLOSE IN " + std::to_string(static_cast<int>(std::ceil(shown->closeAfter - shown->elapsed)));
    ui.drawText(caption, close.x, close.y, close.width, close.height, px(40), canClose ? Color{0.05f, 0.05f, 0.08f, 1} : Color{0.75f, 0.75f, 0.8f, 1},
                TextAlignment::MiddleCenter);
    batch.flush();
}

bool AdvertOverlay::click(const Letterbox& box, const Vector2& windowPoint) {
    if (!showing()) return false;
    // canClose() is not consulted here; it only changes the look of the button in draw(). A rule
    // about waiting has to hold inside close().
    if (closeButton(box).contains(windowPoint)) Engine::current().service<LocalAdNetwork>().close();
    // A click beside the button counts as taken too, so the caller can keep it from the interface
    // underneath.
    return true;
}

}  // namespace engine
