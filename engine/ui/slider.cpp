/*
 * Turns finger positions and calls from code into a stored value. Every change ends in set(),
 * which ignores NaN, applies clampValue(), and does nothing when the result equals the stored
 * value.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Slider::clampValue(float v) const {
    // Minimum first, so a minimum above the maximum wins rather than leaving the range undefined.
    if (v < min_) v = min_;
    else if (v > max_) v = max_;
    // Under the default rounding mode, halves go to the even neighbour: 2.5 becomes 2 and 3.5
    // becomes 4.
    if (whole_) v = std::nearbyint(v);
    return v;
}

void Slider::set(float v, bool notify) {
    if (std::isnan(v)) return;  // a broken reading never reaches the handlers
    float nv = clampValue(v);
    if (nv == value_) return;
    // Stored before the event, so a handler that reads value() sees the new one, and one that sets
    // the same value again causes no second event.
    value_ = nv;
    if (notify) onValueChanged.invoke(value_);
}

void Slider::awake() { onValueChanged.name = gameObject().path() + ".onValueChanged"; }

void Slider::setValue(float v) { set(v, true); }

void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::setMinValue(float v) {
    if (v == min_) return;
    // The current value then goes through set() again: raising the minimum to 0.5 lifts a value of
    // 0.2 to 0.5 and raises the event.
    min_ = v;
    set(value_, true);
}

void Slider::setMaxValue(float v) {
    if (v == max_) return;
    max_ = v;
    set(value_, true);
}

void Slider::setWholeNumbers(bool on) {
    if (on == whole_) return;
    whole_ = on;
    set(value_, true);
}

float Slider::normalizedValue() const {
    // Avoids dividing by zero when both ends are equal.
    if (max_ == min_) return 0;
    return (value_ - min_) / (max_ - min_);
}

void Slider::setNormalizedValue(float f) { setValue(min_ + (max_ - min_) * f); }

void Slider::setFromPointer(const PointerEventData& e) {
    if (!isInteractable()) return;
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->screenRect();
    // Also covers a slider on no canvas, whose screen rectangle is empty.
    if (r.width <= 0) return;
    // A finger at 150 on a slider starting at 100 and 200 wide gives 0.25, which is 2.5 in a range
    // of 0 to 10.
    float f = (e.position.x - r.x) / r.width;
    setNormalizedValue(f < 0 ? 0 : (f > 1 ? 1 : f));
}

void Slider::onPointerDown(const PointerEventData& e) { setFromPointer(e); }

void Slider::onDrag(const PointerEventData& e) { setFromPointer(e); }

}  // namespace engine
