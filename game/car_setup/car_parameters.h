// The parameter records of a car variant: the factory record (`carDefaultParameters`, authored with
// the car content, one per car key) and the current record (`generalCarSettings`, what the live
// car shows, overwritten at run time). Both hold the same eighteen fields; the factory record adds
// the chase camera's values. The shared fields and the factory record sit with the game state,
// which fills its per-car tables from them; the current record and its applier live here.
#pragma once
#include "game/state/parameter_records.h"

namespace game {

/// The current record of one car variant, referenced from its car template.
struct generalCarSettings : carParameterRecord {
    /// The stored-tuning applier: fills this record from the game state's per-car tables and puts
    /// it, with the stored paint and wheels, on the car in the scene. Defined with the applier.
    void applySavedSettings();
};

}  // namespace game
