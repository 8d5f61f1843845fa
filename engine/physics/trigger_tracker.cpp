/*
 * Finds which overlaps began or ended by set differences, in both directions, between the
 * remembered pairs and the new ones.
 */
#include "engine/physics/trigger_tracker.h"

#include <algorithm>
#include <iterator>

namespace engine {

void TriggerTracker::update(std::vector<OverlapPair> current, std::vector<OverlapPair>& exits,
                            std::vector<OverlapPair>& enters) {
    std::sort(current.begin(), current.end());
    // Must follow the sort, since unique drops only neighbouring equals; a duplicate left in would
    // come out as a false enter.
    current.erase(std::unique(current.begin(), current.end()), current.end());
    exits.clear();
    enters.clear();
    std::set_difference(pairs_.begin(), pairs_.end(), current.begin(), current.end(), std::back_inserter(exits));
    std::set_difference(current.begin(), current.end(), pairs_.begin(), pairs_.end(), std::back_inserter(enters));
    pairs_ = std::move(current);
}

void TriggerTracker::forget(BodyId body) {
    std::erase_if(pairs_, [body](const OverlapPair& p) { return p.trigger == body || p.other == body; });
}

}  // namespace engine
