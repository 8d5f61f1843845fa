// Enter and exit events of trigger volumes from the difference of two overlap sets: the pairs
// overlapping after the previous step and those overlapping after this one. Both sets are kept
// sorted by (trigger, other, part), so the events come in the same order on every run.
#pragma once
#include <vector>

#include "engine/physics/physics_types.h"

namespace engine {

/// A trigger and a box of a body inside it.
struct OverlapPair {
    BodyId trigger;  ///< the trigger volume
    BodyId other;    ///< the body overlapping it
    int part = 0;    ///< the box of that body
    auto operator<=>(const OverlapPair&) const = default;
};

/// Remembers which bodies are inside which triggers between steps.
class TriggerTracker {
public:
    /// Replaces the remembered set with `current` (any order, duplicates allowed) and fills `exits`
    /// and `enters` with the pairs that left and came, each sorted by trigger, then other.
    void update(std::vector<OverlapPair> current, std::vector<OverlapPair>& exits,
                std::vector<OverlapPair>& enters);
    /// Drops every pair naming `body` without an event (the body was removed).
    void forget(BodyId body);
    /// The pairs overlapping after the last update, sorted.
    const std::vector<OverlapPair>& overlaps() const { return pairs_; }

private:
    std::vector<OverlapPair> pairs_;
};

}  // namespace engine
