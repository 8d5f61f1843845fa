/*
 * Both handlers write the same caption, so the last one called decides its colour.
 */
#include "game/garage/selected_button.h"

namespace game {

void selected_button::racing_button_mode() { drift_or_racing_mode_text[0]->color = engine::Color{1, 1, 1, 1}; }

void selected_button::drift_button_mode() { drift_or_racing_mode_text[0]->color = engine::Color{0, 0, 0, 1}; }

}  // namespace game
