/*
 * Signals are noted in one process-wide flag that loops poll, since a handler may do little more
 * than store a number.
 */
#include "engine/backend/headless/quit_signal.h"

namespace engine {

namespace {
volatile std::sig_atomic_t g_caught = 0;

extern "C" void onQuitSignal(int sig) { g_caught = sig; }
}  // namespace

QuitSignalCatcher::QuitSignalCatcher() {
    // Cleared before the handlers go in; clearing afterwards could wipe out a signal that had just
    // arrived.
    g_caught = 0;
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInt_);
    sigaction(SIGTERM, &action, &previousTerm_);
}

QuitSignalCatcher::~QuitSignalCatcher() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
}

int QuitSignalCatcher::caught() const { return g_caught; }

bool quitSignalCaught() { return g_caught != 0; }

}  // namespace engine
