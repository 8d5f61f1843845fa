// The guard that every callback and interface handler runs through: an exception ends only that
// call and becomes one line of the developer log, so one failing handler never stops the frame.
#pragma once
#include <exception>
#include <string>

#include "engine/core/log.h"

namespace engine {

/// Runs `f`; an exception it throws becomes one developer-log line naming `where`, and the caller
/// goes on. Every callback and interface handler of the game is called through this.
template <typename F>
bool guarded(const std::string& where, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        logLine(fmt::format("Exception in {}: {}", where, e.what()));
    } catch (...) {
        logLine(fmt::format("Exception in {}: unknown error", where));
    }
    return false;
}

}  // namespace engine
