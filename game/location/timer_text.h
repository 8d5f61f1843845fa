// The run timer's text "mm:ss:xx". The third field is the count of milliseconds modulo 100 (not
// hundredths of a second), kept with its fraction and rounded only when printed; minutes have no
// upper bound. While the timer is stopped the fields of the last running call are shown again.
#pragma once
#include <cstdint>
#include <string>

namespace game {

/// The three fields of the last time text.
struct timerFields {
    std::int32_t minutes = 0;   ///< whole minutes
    std::int32_t seconds = 0;   ///< whole seconds of the minute, 0..59
    float millisecond = 0;      ///< milliseconds modulo 100, with fraction, 0 up to 100
};

/// Fields of a running timer at `t` seconds (`timeCounter` is the timer's count, equal to t in
/// every call the game makes).
timerFields runningTimerFields(float t, float timeCounter);

/// "{0:00}:{1:00}:{2:00}": each field with at least two digits, the third rounded half away
/// from zero (a remainder of 99.5 or more prints "100").
std::string timerFieldsText(const timerFields& f);

/// Truncates toward zero to a 32-bit integer, saturating outside its range (NaN gives 0).
std::int32_t truncToInt32(float v);

}  // namespace game
