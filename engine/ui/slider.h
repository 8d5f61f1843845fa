// A horizontal slider over [minValue, maxValue]. Every way of changing the value, by the player or
// by code, and also moving the minimum or maximum, clamps the value into the range (with a
// minimum above the maximum the minimum wins), rounds it to a whole number when `wholeNumbers` is
// set, and raises onValueChanged exactly when the stored value really changed. A value that is
// not a number is ignored.
#pragma once
#include "engine/ui/selectable.h"

namespace engine {

/// A slider control, dragged left to right.
class Slider : public Selectable, public PointerDownHandler, public DragHandler {
public:
    /// Raised with the new value whenever the value changes, also when code sets it.
    Event<float> onValueChanged;

    /// Lower end of the range.
    float minValue() const { return min_; }
    /// Moves the lower end; the value is clamped into the new range (raising the event on a change).
    void setMinValue(float v);
    /// Upper end of the range.
    float maxValue() const { return max_; }
    /// Moves the upper end; the value is clamped into the new range (raising the event on a change).
    void setMaxValue(float v);
    /// True when the value snaps to whole numbers.
    bool wholeNumbers() const { return whole_; }
    /// Switches whole-number snapping; the value is snapped at once (raising the event on a change).
    void setWholeNumbers(bool on);
    /// The value.
    float value() const { return value_; }
    /// Sets the value (clamped, snapped); raises onValueChanged when it changed.
    void setValue(float v);
    /// Sets the value (clamped, snapped) without raising the event (scene set-up).
    void setValueWithoutNotify(float v);
    /// The value as a fraction of the range, 0..1 (0 for an empty range).
    float normalizedValue() const;
    /// Sets the value from a fraction of the range.
    void setNormalizedValue(float f);

    /// Names the event after the object for log lines.
    void awake() override;
    /// The finger sets the value where it went down, when interactable.
    void onPointerDown(const PointerEventData& e) override;
    /// The finger drags the value along, when interactable.
    void onDrag(const PointerEventData& e) override;

private:
    float clampValue(float v) const;
    void set(float v, bool notify);
    void setFromPointer(const PointerEventData& e);

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool whole_ = false;
};

}  // namespace engine
