// Ctrl-C and SIGTERM end a headless run the way quitting the game does: the frame loop stops at
// the next frame and the quit callbacks save, instead of the process dying mid-session.
#pragma once

#include <csignal>

namespace engine {

/// While it lives, SIGINT and SIGTERM only record that they came; the handlers that were there
/// before come back when it goes.
class QuitSignalCatcher {
public:
    /// Starts catching; forgets any signal caught by an earlier catcher.
    QuitSignalCatcher();
    /// Puts the earlier handlers back.
    ~QuitSignalCatcher();
    QuitSignalCatcher(const QuitSignalCatcher&) = delete;
    QuitSignalCatcher& operator=(const QuitSignalCatcher&) = delete;

    /// The signal caught so far (SIGINT or SIGTERM), or 0 when none came.
    int caught() const;

private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

/// True when a catcher alive now has caught SIGINT or SIGTERM (for loops that wait on something
/// else, such as a minimised window waiting to come back).
bool quitSignalCaught();

}  // namespace engine
