// The two-button switch between drift and racing mode: each button recolours the caption of the
// first slot so the player sees which mode the pair stands for.
#pragma once
#include <array>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace game {

class selected_button : public engine::Component {
public:
    /// The two mode buttons (bound with the scene).
    std::array<engine::Ref<engine::Button>, 2> drift_or_racing_mode_button;
    /// Their captions; only slot 0 is recoloured.
    std::array<engine::Ref<engine::Label>, 2> drift_or_racing_mode_text;

    /// Racing button handler: the caption in slot 0 turns white.
    void racing_button_mode();
    /// Drift button handler: the caption in slot 0 turns black.
    void drift_button_mode();
};

}  // namespace game
