// The graphics quality levels. The game picks a level by index; what each level contains is
// decided by the backend that draws. Levels 1 to 4 are the four the player chooses from.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

/// Quality levels of the running engine.
class QualitySettings : public Service {
public:
    /// Level names by index: "very low", "low", "medium", "high", "ultra".
    const std::vector<std::string>& names() const { return names_; }
    /// Index of the level in force.
    int qualityLevel() const { return level_; }
    /// Name of the level in force.
    const std::string& qualityLevelName() const { return names_[static_cast<std::size_t>(level_)]; }
    /// Switches to level `index`, clamped into the list; `applyExpensiveChanges` asks the backend
    /// to rebuild costly resources (anti-aliasing buffers) at once rather than later.
    void setQualityLevel(int index, bool applyExpensiveChanges = true);
    /// Whether the last switch asked for expensive changes at once.
    bool lastApplyExpensiveChanges() const { return lastExpensive_; }
    /// Times setQualityLevel was called (tests check that a setting is not applied twice).
    int setQualityLevelCalls() const { return calls_; }

private:
    std::vector<std::string> names_{"very low", "low", "medium", "high", "ultra"};
    int level_ = 3;
    bool lastExpensive_ = true;
    int calls_ = 0;
};

}  // namespace engine
