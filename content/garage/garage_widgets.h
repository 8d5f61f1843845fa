// Small builders for the garage's interface: every widget is placed by its lower-left corner and
// size inside its parent (canvas units of the 1920 x 1080 reference layout) and named so that a
// script can reach it.
#pragma once
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "game/state/car_paint_core.h"

namespace content {

/// A rectangle inside the parent: lower-left corner and size, canvas units.
struct box {
    float x = 0, y = 0, w = 100, h = 100;  ///< corner and size
};

/// Smallest font size a garage label shrinks to where its text needs the room, canvas units.
inline constexpr int kMinFontSize = 14;
/// Room a button's caption leaves at the button's left and right edges, canvas units.
inline constexpr float kCaptionMargin = 10;

/// An object with a layout rectangle (no picture), active.
engine::GameObject* uiObject(engine::GameObject& parent, const std::string& name, box b);

/// A plain coloured rectangle (an Image); `raycast` lets it catch touches.
engine::Image* uiImage(engine::GameObject& parent, const std::string& name, box b, const game::color32& colour,
                       bool raycast = true);

/// A text label filling its box: one line (breaks only at '\n'), drawn smaller, down to
/// `kMinFontSize`, where it would not fit.
engine::Label* uiLabel(engine::GameObject& parent, const std::string& name, box b, const std::string& text,
                       int fontSize = 28, engine::TextAlignment align = engine::TextAlignment::MiddleCenter,
                       const game::color32& colour = {255, 255, 255, 255});

/// A button with a background image on the same object and, when `caption` is not empty, a
/// centred label child named `labelName` (or the button's name with "_caption"), clear of the
/// button's left and right edges by `kCaptionMargin`. `onClick` is
/// bound with the scene under the name `target` (empty: nothing bound).
engine::Button* uiButton(engine::GameObject& parent, const std::string& name, box b, const std::string& caption,
                         const std::string& target, std::function<void()> onClick,
                         const game::color32& background = {0, 0, 0, 160}, const std::string& labelName = "");

/// A horizontal slider over [min, max] starting at `value`, with a track picture as its child.
engine::Slider* uiSlider(engine::GameObject& parent, const std::string& name, box b, float min, float max, float value);

/// The text form a scene binding is logged under: "garage_ui.select_car(kanjo)".
std::string bindingName(const std::string& component, const std::string& handler, const std::string& argument = "");

}  // namespace content
