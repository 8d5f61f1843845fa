/*
 * Turns finger events into a list of touches per frame. The event methods only edit entries in
 * fingers_; beginFrame, hooked to the input phase, rebuilds touches_ from them, so an event shows
 * up at the next frame start. An id appears at most once in each list.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <set>

namespace engine {

Input::Input() {
    Engine::current().addFrameHook(FramePhase::Input, [this] { beginFrame(); });
}

// The pointer leads into touches_, which the next beginFrame clears, so it must not be kept across
// frames.
const Touch* Input::findTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

Input::Finger* Input::live(int fingerId) {
    // The newest entry of the id that has not been lifted yet.
    for (auto it = fingers_.rbegin(); it != fingers_.rend(); ++it)
        if (it->id == fingerId && it->end == End::None) return &*it;
    return nullptr;
}

void Input::fingerDown(int fingerId, const Vector2& position) {
    // A second down for a finger still held only moves it.
    if (Finger* f = live(fingerId)) { f->position = position; return; }
    // A finger lifted but not yet reported as ended keeps its entry; the new touch waits behind it.
    fingers_.push_back({fingerId, position, position});
}

void Input::fingerMove(int fingerId, const Vector2& position) {
    if (Finger* f = live(fingerId)) f->position = position;
}

void Input::fingerUp(int fingerId) {
    if (Finger* f = live(fingerId)) f->end = End::Lifted;
}

void Input::fingerCancel(int fingerId) {
    if (Finger* f = live(fingerId)) f->end = End::Cancelled;
}

bool Input::isFingerDown(int fingerId) const {
    return std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == fingerId && f.end == End::None; });
}

void Input::beginFrame() {
    touches_.clear();
    std::set<int> reported;
    std::vector<Finger> keep;
    for (Finger& f : fingers_) {
        if (reported.count(f.id)) { keep.push_back(f); continue; }  // waits for its predecessor to end
        reported.insert(f.id);
        // Began is reported even if the finger is already up: a tap that starts and ends between
        // two frames gives Began now and Ended next frame, because end stays set.
        if (!f.seen) {
            touches_.push_back({f.id, TouchPhase::Began, f.position, {}});
            f.seen = true;
            f.reported = f.position;
            keep.push_back(f);
            continue;
        }
        // Measured from the last reported position, so several moves in a frame add up: reported
        // at x 10, moved to 12 and then 15, gives 5.
        Vector2 delta = f.position - f.reported;
        if (f.end != End::None) {
            touches_.push_back({f.id, f.end == End::Lifted ? TouchPhase::Ended : TouchPhase::Canceled, f.position, delta});
            continue;  // gone after this frame
        }
        touches_.push_back({f.id, delta == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved, f.position, delta});
        f.reported = f.position;
        keep.push_back(f);
    }
    fingers_ = std::move(keep);
}

}  // namespace engine
