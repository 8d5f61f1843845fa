// A toggle: a button that shows its object when hidden and hides it when shown.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

class tested_scritp : public engine::Component {
public:
    /// The object that is shown or hidden.
    engine::Ref<engine::GameObject> gb;
    /// Button handler: inverts the own active flag of `gb` (the parents' state is not considered).
    void onOff();
};

}  // namespace game
