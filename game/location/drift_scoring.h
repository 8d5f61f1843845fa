// The arithmetic of drifting. The drift check on the car reads the rear-right wheel's sideways
// slip every physics step; the timed runs' scoring and the drift school's credits turn the drift
// angle and the speed into points once per rendered frame. The per-frame rates are meant at 60
// frames a second; each frame pays them scaled by its frame time x 60, so every frame rate pays
// the same per second and 60 frames a second pays the rates exactly.
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/math.h"
#include "game/common/color32.h"

namespace game {

/// What the drift check writes every physics step.
struct driftCheckResult {
    bool drifting = false;         ///< |slip| > 0.25
    float vehicleDriftAngle = 0;   ///< slip x 0.75 above 10 km/h, else 0 (signed, radians x 0.75)
};

/// The drift check from the rear-right wheel's sideways slip (radians; 0 off the ground) and the
/// car's speed (km/h). Both comparisons are strict.
driftCheckResult driftCheck(float sidewaysSlip, float speedKmh);

/// Lowest speed at which a frame scores, km/h (inclusive).
inline constexpr float kScoringSpeedKmh = 30.0f;

/// Points one frame of a timed run adds: angle / 10 x speed, truncated toward zero.
std::int32_t timedRunPointsPerFrame(float driftAngle, float speedKmh);

/// Points one frame of the drift school adds: angle / 6 x speed, truncated toward zero.
std::int32_t driftSchoolPointsPerFrame(float driftAngle, float speedKmh);

/// Frame rate at which the per-frame rates above are meant, frames per second.
inline constexpr double kPointsFrameRate = 60.0;

/// Pays a scoring's per-frame points for frames of any length: a frame pays its points x frame
/// time x 60. The part of a point left over waits for the next scoring frame (at 144 frames a
/// second a 1-point rate pays 0, 0, 1, ...); a frame that does not score drops it.
class frameScaledPoints {
public:
    /// Whole points a scoring frame of `frameSeconds` (scaled seconds; 0 while paused) pays for
    /// a rate of `pointsPerFrame` points per 1/60 s.
    std::int32_t pay(std::int32_t pointsPerFrame, float frameSeconds);
    /// Forgets the part of a point left over (a frame that does not score).
    void drop() { carry_ = 0; }

private:
    double carry_ = 0;  // points earned but not yet paid, below one
};

/// Bar colours shared by both scorings.
inline constexpr engine::Color kIdleLineColor = toColor({217, 217, 217, 120});  ///< not scoring
inline constexpr engine::Color kGoodAngleColor = toColor({20, 181, 33, 120});   ///< angle 0.4..0.7
inline constexpr engine::Color kOverAngleColor = toColor({186, 10, 0, 120});    ///< angle above 0.7

/// Band of a drift angle for the bar: below 0.4, 0.4 to 0.7 inclusive, above 0.7.
enum class angleBand { low, good, over };
/// The band of an absolute drift angle.
angleBand angleBandOf(float driftAngle);

/// Points per credit of a drift-school ticket: the second '_'-part of the config name as a
/// decimal integer ("creditsForDrift_7" gives 7); throws std::invalid_argument when there is no
/// second part or it is not a whole number.
std::int32_t pointsPerCreditOf(std::string_view config);

/// Credits earned from points: points / pointsPerCredit truncating toward zero, 0 when the rate
/// is 0.
std::int32_t creditsFromPoints(std::int32_t points, std::int32_t pointsPerCredit);

/// Parses a whole decimal 32-bit integer (an optional sign, then digits, nothing else); throws
/// std::invalid_argument otherwise.
std::int32_t parseInt32(std::string_view text);

/// The second part of `name` split at '_' (the text after the first '_' up to the next one);
/// throws std::invalid_argument when the name has no '_'.
std::string_view secondNamePart(std::string_view name);

}  // namespace game
