// The paint swatches and wheel choices of the workshop's paint and wheels tabs. Tapping one shows
// its preset on the previewed car at once; the workshop's buy button (tuningCore) then sells what
// is shown when it differs from what the car owns.
#pragma once
#include "engine/core/component.h"
#include "game/state/car_paint_core.h"
#include "game/state/wheel_setup.h"

namespace game {

/// A paint swatch button.
class setNewColorBttn : public engine::Component {
public:
    /// The swatch's paint preset (owned by the resource store).
    const carPaintCore* newColorSettings = nullptr;
    /// Shows the paint on the body or the rims, as the workshop's sub-tab says.
    void setNewMaterial();
};

/// A wheel-choice button.
class fitOnNewWheels : public engine::Component {
public:
    /// The button's wheel preset (owned by the resource store).
    const wheelSetup* wheelType = nullptr;
    /// Shows the wheel set, with its own rim paint, on the previewed car.
    void fitWheels();
};

}  // namespace game
