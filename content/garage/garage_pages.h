// The parts of the garage scene, one builder per page; each fills the garage screen's fields with
// the widgets it makes. Internal to the garage scene builder.
#pragma once
#include "content/garage/garage_widgets.h"
#include "engine/core/object.h"
#include "game/garage/garage_ui.h"

namespace content {

/// A handler call of the garage screen, bound with the scene (the screen may not have woken yet).
template <typename F>
std::function<void()> onScreen(engine::Ref<game::garage_ui> ui, F f) {
    return [ui, f] { f(*ui); };
}

/// Navigation bar, wallet label and the car specification card with the six variant buttons.
void buildGarageFrame(engine::GameObject& canvas, game::garage_ui& ui);
/// The dealership: car cards, price tag, buy and test-drive buttons.
void buildDealershipPage(engine::GameObject& canvas, game::garage_ui& ui);
/// The garage page with SELECT and the tuning workshop.
void buildGaragePage(engine::GameObject& canvas, game::garage_ui& ui);
/// The map page, the configs page and the buy dialog.
void buildMapPage(engine::GameObject& canvas, game::garage_ui& ui);
/// The settings page with its information tabs.
void buildSettingsPage(engine::GameObject& canvas, game::garage_ui& ui);
/// The shop page.
void buildShopPage(engine::GameObject& canvas, game::garage_ui& ui);

/// Colour of page backgrounds and cards.
inline constexpr game::color32 kCardColour{0, 0, 0, 160};
/// Colour of lock overlays.
inline constexpr game::color32 kLockColour{20, 20, 20, 220};

}  // namespace content
