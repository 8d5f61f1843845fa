// Gears of the car: forward ratios, reverse, final drive, a shift that takes time, and the
// automatic's decisions. The automatic decides as a real one does, on the speed of its output: the
// engine speed the road gives through the gears (roadRpm) and the one the driven wheels give
// (wheelRpm, higher while they spin). It shifts up when the road speed reaches the up fraction of
// the redline, and down when the next lower gear would stay under the down fraction. The two
// fractions leave a gap that every ratio step lands in, so an upshift is never followed by a
// downshift at the same speed (no hunting). Driven wheels spinning at the redline also shift up,
// but only once the road speed is past the hold fraction, above the down fraction: a wheel
// spinning at a crawl stays in its gear instead of shifting up and straight back down. Nor does it
// shift down into a gear where the spinning wheels would take the engine past the down fraction.
// No new shift starts during a shift; the drive is cut for the first half of it.
#pragma once
#include <vector>

namespace engine {

/// Gear ratios, the current gear and the shift in progress.
class Gearbox {
public:
    std::vector<float> ratios{3.3f, 2.1f, 1.5f, 1.15f, 0.95f, 0.8f};  ///< forward gear ratios, first gear first
    float reverseRatio = 3.2f;      ///< ratio of the reverse gear
    float finalDrive = 3.9f;        ///< ratio of the final drive
    float shiftTime = 0.3f;         ///< seconds a shift takes
    float upshiftFraction = 0.95f;  ///< of the redline: the automatic shifts up at or above it
    float downshiftFraction = 0.7f; ///< of the redline: shifts down while the lower gear stays under it
    float holdFraction = 0.75f;     ///< of the redline: road speed needed to shift up on spinning wheels

    /// Current gear, zero-based (0 is first gear, and the reverse gear while the direction is -1).
    int gear() const { return gear_; }
    /// 1 while driving forward, -1 in reverse.
    int direction() const { return direction_; }
    /// True while a shift is under way.
    bool changing() const { return timer_ > 0; }
    /// True during the first half of a shift, when no drive reaches the wheels.
    bool clutchOpen() const { return timer_ > 0.5f * shiftTime; }
    /// Ratio of the current gear times the final drive (always positive).
    float totalRatio() const;
    /// Ratio of forward gear `g` (clamped into the table) times the final drive.
    float totalRatio(int g) const;

    /// Shifts one gear up (from reverse: into first gear forward). Works in both modes.
    void shiftUp();
    /// Shifts one gear down; in first gear nothing happens.
    void shiftDown();
    /// Engages first gear forward (1) or the reverse gear (-1) at once.
    void setDirection(int direction);
    /// Advances the shift timer by dt seconds and, when `automatic` and driving forward, takes the
    /// automatic's decision from `roadRpm` (the engine speed the road gives in the current gear)
    /// and `wheelRpm` (the engine speed the driven wheels give, higher while they spin).
    void update(float dt, bool automatic, float roadRpm, float wheelRpm, float maxRpm);

private:
    int gear_ = 0;
    int direction_ = 1;
    float timer_ = 0;
    void startShift(int gear);
};

}  // namespace engine
