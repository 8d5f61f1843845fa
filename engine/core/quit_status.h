// What the application-quit callbacks leave for the process's exit. The callbacks run through the
// engine's guard, which turns a failure into a log line and goes on; work whose failure the user
// must hear of (keeping the player's progress) records it here, and the frame loop reports it and
// ends the process with a failure code once the callbacks are done.
#pragma once
#include <optional>
#include <string>

#include "engine/core/engine.h"

namespace engine {

/// Failures of quit-time work, per engine.
class QuitStatus : public Service {
public:
    /// Records that work the user relies on failed while quitting; the first failure is kept.
    void fail(std::string message) {
        if (!failure_) failure_ = std::move(message);
    }
    /// The first recorded failure, or nothing when quitting kept everything.
    const std::optional<std::string>& failure() const { return failure_; }

private:
    std::optional<std::string> failure_;
};

}  // namespace engine
