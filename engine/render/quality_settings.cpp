/*
 * Stores the clamped level and counts each call, repeats included; index 9 of five names gives 4.
 */
#include "engine/render/quality_settings.h"

#include <algorithm>

namespace engine {

void QualitySettings::setQualityLevel(int index, bool applyExpensiveChanges) {
    level_ = std::clamp(index, 0, static_cast<int>(names_.size()) - 1);
    lastExpensive_ = applyExpensiveChanges;
    ++calls_;
}

}  // namespace engine
