// Touches and tilt as the game reads them, and the side where backends and scripts feed them.
// Feeders report raw finger state (down at a point, moved, lifted, cancelled) whenever it changes;
// at the start of every frame the service turns that into this frame's touch list with phases and
// movement, the way a phone reports touches: a finger that goes down shows as Began in the next
// frame, then Moved or Stationary each frame, then once as Ended (or Canceled) before it is gone.
// A finger that goes down and up between two frames still shows Began and, a frame later, Ended.
// Positions are render-resolution pixels from the bottom-left corner. Keys and game controllers
// are not seen here: backends map them to the on-screen hold buttons and to tilt.
#pragma once
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {

/// Where a touch is in its life.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen in this frame.
struct Touch {
    int fingerId = 0;                       ///< stable id of the finger while it touches
    TouchPhase phase = TouchPhase::Began;   ///< phase in this frame
    Vector2 position;                       ///< pixels from the bottom-left corner
    Vector2 deltaPosition;                  ///< movement since the previous frame, pixels
};

/// The input of the running engine.
class Input : public Service {
public:
    /// Registers the start-of-frame step that builds the touch list.
    Input();

    // Reading ---------------------------------------------------------------------------
    /// Number of touches in this frame.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// Touch `i` of this frame; throws std::out_of_range.
    const Touch& getTouch(int i) const { return touches_.at(static_cast<std::size_t>(i)); }
    /// The touches of this frame, in the order their fingers went down.
    const std::vector<Touch>& touches() const { return touches_; }
    /// This frame's touch of finger `fingerId`, or null.
    const Touch* findTouch(int fingerId) const;
    /// The accelerometer, in g along the device's x (right), y (up) and z axes.
    Vector3 acceleration() const { return acceleration_; }

    // Feeding ---------------------------------------------------------------------------
    /// A finger went down at `position` (pixels); moves it when it is already down.
    void fingerDown(int fingerId, const Vector2& position);
    /// A finger that is down moved to `position`; ignored for a finger that is not down.
    void fingerMove(int fingerId, const Vector2& position);
    /// A finger was lifted; ignored for a finger that is not down.
    void fingerUp(int fingerId);
    /// The system took a touch away (shown as Canceled); ignored for a finger that is not down.
    void fingerCancel(int fingerId);
    /// True while the finger is down as far as the feeder has said.
    bool isFingerDown(int fingerId) const;
    /// Sets the accelerometer reading, g.
    void setAcceleration(const Vector3& a) { acceleration_ = a; }

    /// Engine use: builds this frame's touch list from the raw finger state.
    void beginFrame();

private:
    enum class End { None, Lifted, Cancelled };
    struct Finger {
        int id;
        Vector2 position;
        Vector2 reported;     // position given in the last touch list
        bool seen = false;    // Began was reported
        End end = End::None;
    };
    Finger* live(int fingerId);

    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    Vector3 acceleration_;
};

}  // namespace engine
