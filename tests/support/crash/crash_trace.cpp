// A test program that dies of a fault prints where: a rare crash on a loaded CI machine is gone
// by the time anyone could attach a debugger, so the stack is written to stderr as it happens
// and the default action then ends the program with the same signal. The sanitizer builds keep
// their own, richer reports and leave this out.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>

namespace {

void printStackAndDie(int sig) {
    // Only async-signal-safe calls: write(2) and backtrace_symbols_fd, which does not allocate.
    const char* name = strsignal(sig);
    const char head[] = "\n*** fatal signal: ";
    (void)!write(STDERR_FILENO, head, sizeof head - 1);
    (void)!write(STDERR_FILENO, name, std::strlen(name));
    (void)!write(STDERR_FILENO, "\n", 1);
    void* frames[64];
    int n = backtrace(frames, 64);
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
    signal(sig, SIG_DFL);
    raise(sig);
}

[[maybe_unused]] const bool installed = [] {
    // backtrace() loads libgcc on first use, which may allocate: do it now, not inside the fault.
    void* warm[1];
    backtrace(warm, 1);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) signal(sig, printStackAndDie);
    return true;
}();

}  // namespace
#endif
