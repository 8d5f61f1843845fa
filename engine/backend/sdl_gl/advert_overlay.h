// The full-screen advert of the local advert network, drawn over everything while one shows: a
// test card with the placement's name, the countdown, and a close button that becomes usable when
// the network allows closing. The mouse reaches only this panel while it is up.
#pragma once
#include <optional>

#include "engine/backend/sdl_gl/letterbox.h"
#include "engine/backend/sdl_gl/ui_batch.h"
#include "engine/backend/sdl_gl/ui_renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// The advert panel.
class AdvertOverlay {
public:
    /// True while the running engine's local advert network shows an advert.
    static bool showing();
    /// The close button, window pixels from the bottom-left, in the layout of `box`.
    static Rect closeButton(const Letterbox& box);
    /// Draws the panel when an advert shows.
    static void draw(const Letterbox& box, glr::Batch2D& batch, glr::UiRenderer& ui);
    /// A click at `windowPoint` (pixels from the bottom-left): on the close button it asks the
    /// network to close the advert. Returns true when an advert was showing (the click is taken).
    static bool click(const Letterbox& box, const Vector2& windowPoint);
};

}  // namespace engine
