// `parameterSlider`: a plain component pairing a slider widget with a number. It has no behaviour;
// nothing in the game reads or writes its fields.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/slider.h"

namespace game {

/// A slider and the parameter value it stands for.
class parameterSlider : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;  ///< the slider widget
    float valueOfParameter = 0;          ///< the number carried with it
};

}  // namespace game
