/*
 * Keeps the index of the chosen option and steps it round the list. Every change goes through
 * set(), which clamps, drops a request for the index already held, and stores the new index before
 * handlers run.
 */
#include "engine/ui/option_selector.h"

#include "engine/core/game_object.h"

namespace engine {

void OptionSelector::awake() { onValueChanged.name = gameObject().path() + ".onValueChanged"; }

int OptionSelector::clampIndex(int i) const {
    int n = static_cast<int>(options.size());
    // The empty list is tested first, as n - 1 would give -1.
    if (n == 0 || i < 0) return 0;
    return i >= n ? n - 1 : i;
}

std::string OptionSelector::selectedOption() const {
    int i = clampIndex(index_);
    return options.empty() ? std::string() : options[static_cast<std::size_t>(i)];
}

void OptionSelector::set(int i, bool notify) {
    int ni = clampIndex(i);
    if (ni == index_) return;
    index_ = ni;
    if (notify) onValueChanged.invoke(index_);
}

void OptionSelector::setIndex(int i) { set(i, true); }

void OptionSelector::setIndexWithoutNotify(int i) { set(i, false); }

void OptionSelector::next() {
    int n = static_cast<int>(options.size());
    // The held index is clamped first because `options` is public and may have shrunk. With 3
    // options, 2 steps to 3 % 3 = 0.
    if (n > 0) set((clampIndex(index_) + 1) % n, true);
}

void OptionSelector::previous() {
    int n = static_cast<int>(options.size());
    // Adding n keeps the left side of % from going negative: from 0 of 3, (0 + 3 - 1) % 3 = 2.
    if (n > 0) set((clampIndex(index_) + n - 1) % n, true);
}

}  // namespace engine
