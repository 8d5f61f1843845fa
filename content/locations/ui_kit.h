// Small builders for the widgets of a location's interface: every widget is an object with a
// layout rectangle, placed by anchor, offset and size in the canvas's 1920 x 1080 reference units.
#pragma once
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace content {

/// Where a widget sits: anchor point of the parent (0..1 each), offset of its centre from that
/// point and its size, canvas units.
struct placement {
    engine::Vector2 anchor{0.5f, 0.5f};  ///< anchor point in the parent, fractions
    engine::Vector2 offset;              ///< centre offset from the anchor, canvas units
    engine::Vector2 size{100, 100};      ///< width and height, canvas units
};

/// An object with only a layout rectangle (a container or a marker).
engine::GameObject* addRect(engine::GameObject& parent, const std::string& name, const placement& p);
/// An object that fills its parent (a full-screen panel), with no graphic.
engine::GameObject* addFill(engine::GameObject& parent, const std::string& name);
/// A coloured rectangle.
engine::Image* addImage(engine::GameObject& parent, const std::string& name, const placement& p, const engine::Color& c);
/// A text label.
engine::Label* addLabel(engine::GameObject& parent, const std::string& name, const placement& p, const std::string& text,
                        int fontSize, engine::TextAlignment align = engine::TextAlignment::MiddleCenter);
/// A push button with a caption child named "label"; `handler` is bound with the scene under
/// `target` (the name the log uses when it fails).
engine::Button* addButton(engine::GameObject& parent, const std::string& name, const placement& p, const std::string& caption,
                          const engine::Color& c, const std::string& target, std::function<void()> handler);

/// Colours of the location interface.
inline constexpr engine::Color kPanelColor{0.05f, 0.06f, 0.08f, 0.72f};
inline constexpr engine::Color kDimColor{0, 0, 0, 0.45f};
inline constexpr engine::Color kButtonColor{0.16f, 0.18f, 0.22f, 0.85f};
inline constexpr engine::Color kAccentColor{0.95f, 0.55f, 0.1f, 0.9f};
inline constexpr engine::Color kTextColor{0.92f, 0.92f, 0.92f, 1};

}  // namespace content
