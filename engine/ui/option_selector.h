// A horizontal option selector: a row of named choices of which one is shown, stepped with arrow
// buttons (which the scene binds to next and previous; stepping wraps round at either end).
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/event.h"

namespace engine {

/// Shows one of several options; raises onValueChanged with the new index when it changes.
class OptionSelector : public Component {
public:
    /// Raised with the new index whenever the index changes, also when code sets it.
    Event<int> onValueChanged;
    /// The choices, shown by name.
    std::vector<std::string> options;

    /// Index of the option shown (0 with no options).
    int index() const { return index_; }
    /// The option shown, or empty text with no options.
    std::string selectedOption() const;
    /// Shows option `i` (clamped into the list); raises onValueChanged when the index changed.
    void setIndex(int i);
    /// Shows option `i` (clamped) without raising the event (the starting index).
    void setIndexWithoutNotify(int i);
    /// Steps to the next option, wrapping round after the last.
    void next();
    /// Steps to the previous option, wrapping round before the first.
    void previous();
    /// Names the event after the object for log lines.
    void awake() override;

private:
    int clampIndex(int i) const;
    void set(int i, bool notify);

    int index_ = 0;
};

}  // namespace engine
