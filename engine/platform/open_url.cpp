#include "engine/platform/open_url.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace engine {

namespace {
std::string& opener() {
    static std::string program = "xdg-open";
    return program;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool hostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == ':' || c == '[' || c == ']';
}

// Writes all of `n` bytes, retrying after signals; used in the child, so only plain system calls.
void writeAll(int fd, const void* data, std::size_t n) {
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
}
}  // namespace

bool isOpenableUrl(std::string_view url) {
    if (url.empty() || url.size() > 2048) return false;
    for (char c : url)
        if (c <= 0x20 || c >= 0x7f) return false;  // spaces, control and non-ASCII bytes
    std::size_t rest;
    if (startsWithNoCase(url, "https://")) rest = 8;
    else if (startsWithNoCase(url, "http://")) rest = 7;
    else return false;
    std::size_t end = url.find_first_of("/?#", rest);
    std::string_view host = url.substr(rest, end == std::string_view::npos ? std::string_view::npos : end - rest);
    if (host.empty() || host.front() == ':') return false;
    for (char c : host)
        if (!hostChar(c)) return false;
    return true;
}

void setUrlOpenerProgram(std::string program) { opener() = std::move(program); }

const std::string& urlOpenerProgram() { return opener(); }

bool openUrl(const std::string& url) {
    if (!isOpenableUrl(url)) {
        logLine("Refused to open an address that is not an http or https link");
        return false;
    }
    // Everything the child needs is prepared before fork: after it only plain system calls run.
    std::string program = opener();
    std::string arg = url;
    std::vector<char*> argv{program.data(), arg.data(), nullptr};

    // The grandchild reports a failed exec through this pipe; a successful exec closes it.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        logf("Could not open the address: pipe failed ({})", std::strerror(errno));
        return false;
    }
    pid_t child = ::fork();
    if (child < 0) {
        int err = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        logf("Could not open the address: fork failed ({})", std::strerror(err));
        return false;
    }
    if (child == 0) {
        ::close(fds[0]);
        // A second fork leaves the opener to init, so the game never waits for it nor leaves a zombie.
        pid_t grand = ::fork();
        if (grand < 0) {
            int err = errno;
            writeAll(fds[1], &err, sizeof err);
            ::_exit(1);
        }
        if (grand > 0) ::_exit(0);
        ::setsid();
        int devnull = ::open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            ::dup2(devnull, STDIN_FILENO);
            ::dup2(devnull, STDOUT_FILENO);
            if (devnull > STDERR_FILENO) ::close(devnull);
        }
        ::execvp(argv[0], argv.data());
        int err = errno;
        writeAll(fds[1], &err, sizeof err);
        ::_exit(127);
    }
    ::close(fds[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int err = 0;
    ssize_t n;
    while ((n = ::read(fds[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    ::close(fds[0]);
    if (n > 0) {
        logf("Could not open the address: cannot start '{}' ({})", program, std::strerror(err));
        return false;
    }
    return true;
}

}  // namespace engine
