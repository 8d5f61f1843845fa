/*
 * Gives access to the one cached garage screen and holds helpers its pages share: wallet text, the
 * configs page's back step and listener removal. The cached reference is static, so a registered
 * reset empties it.
 */
#include "game/garage/garage_ui.h"

#include "engine/core/engine.h"
#include "game/common/instance.h"
#include "game/common/static_resets.h"
#include "engine/platform/number_format.h"
#include "game/garage/widget_access.h"
#include "game/state/core.h"

namespace game {

engine::Ref<garage_ui> garage_ui::instance;

namespace {
const bool registered = registerStaticReset([] { garage_ui::instance = nullptr; });
}

garage_ui* garage_ui::Instance() {
    (void)registered;
    return instanceOf(instance);
}

garageColours garage_ui::colours() const {
    // Filled by position, so the order must match the members of garageColours; swapping two
    // colours would still compile.
    return {stage_disabled_bg_color, selected_bg_color, unselected_bg_color, disabled_text_color,
            light_text_color,        dim_text_color,    dark_text_color};
}

void garage_ui::update_wallet() { wallet_text->text = format_money(core::Instance()->wallet); }

std::string garage_ui::format_money(std::int32_t amount) const { return engine::moneyText(amount); }

void garage_ui::back_bttn_control() {
    configs_panel->setActive(false);
    maps_panel->setActive(true);
}

// Run this before wiring buttons for a new choice, or one click would also run the previous
// choice's listeners. An unknown group clears none of the five mode and stage buttons, but
// includeStock still applies.
void garage_ui::reset_bttn_func(const std::string& group, bool includeStock) {
    auto clear = [](const objectRef& button) { partOf<engine::Button>(button).onClick.removeAllListeners(); };
    if (includeStock) clear(stock_button);
    if (group == "all") {
        for (auto* b : {&drift_button, &racing_button, &stage_1_button, &stage_2_button, &stage_3_button}) clear(*b);
    } else if (group == "modes") {
        clear(drift_button);
        clear(racing_button);
    } else if (group == "stages") {
        for (auto* b : {&stage_1_button, &stage_2_button, &stage_3_button}) clear(*b);
    }
}

}  // namespace game
