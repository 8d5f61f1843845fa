/*
 * Gives each window test a real or virtual X display, a fresh engine and a window, then lets it
 * push input and measure what was drawn. SetUp asks displayAvailable() first, and the first such
 * call may start a server that the rest of the program shares. Events from the push helpers wait
 * in SDL's queue until frames() pumps them, and the picture helpers then read the frame shown
 * last.
 */
#include "support/window_fixture.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/backend/sdl_gl/screenshot.h"
#include "engine/core/statics.h"

namespace wintest {

namespace {

// The Xvfb server of this test program, started on first need and stopped when the program ends.
class Xvfb {
public:
    // The local static runs the search for a display once, on the first call; later calls reuse
    // its result, a failure included.
    static Xvfb& instance() {
        static Xvfb x;
        return x;
    }
    bool available() const { return available_; }
    ~Xvfb() {
        // pid_ stays 0 when DISPLAY was already set, so a server this program did not start is
        // never signalled.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

private:
    Xvfb() {
        if (const char* d = std::getenv("DISPLAY"); d && *d) {
            available_ = true;
            return;
        }
        // ctest runs every case as a program of its own, many at once: each takes a free display
        // number from a wide range, starting at one picked by its process id.
        const int first = 100 + static_cast<int>(getpid() % 900);
        // Tries each number from 100 to 999 at most once, wrapping at the top. Process id 12345
        // gives first = 745; k = 254 reaches 999 and k = 255 goes on at 100.
        for (int k = 0; k < 900 && !available_; ++k) {
            const int n = 100 + (first - 100 + k) % 900;
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (std::filesystem::exists(lock) || std::filesystem::exists(socket)) continue;
            const std::string display = std::string(":").append(std::to_string(n));
            // A child of its own that dies with this program, even when a test crashes it.
            pid_t pid = fork();
            if (pid < 0) return;
            if (pid == 0) {
                // The setting survives execlp, so it holds for the server too. Linux sends the
                // signal when the thread that forked ends, so the first call belongs on a thread
                // that lasts as long as the tests.
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                int devnull = open("/dev/null", O_WRONLY);
                if (devnull >= 0) {
                    dup2(devnull, 1);
                    dup2(devnull, 2);
                }
                execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
                // Reached only when execlp fails. _exit skips the exit handlers and the buffered
                // output the child copied from the test program.
                _exit(127);
            }
            // Ready when its socket appears; gone when another program took the display number.
            for (int i = 0; i < 100; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                // Checked before the socket, so once the child has ended, a socket made by another
                // program is not taken for its own. This call also reaps the child, and clearing
                // pid keeps the code below from signalling a number that may be reused.
                if (waitpid(pid, nullptr, WNOHANG) == pid) {
                    pid = 0;  // no Xvfb here, or another program took the display number
                    break;
                }
                if (std::filesystem::exists(socket)) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    setenv("DISPLAY", display.c_str(), 1);
                    pid_ = pid;
                    available_ = true;
                    break;
                }
            }
            // Still running after 100 waits of 50 ms but without a socket: stop it before trying
            // the next number.
            if (!available_ && pid > 0) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        }
    }
    bool available_ = false;
    pid_t pid_ = 0;
};

}  // namespace

bool displayAvailable() { return Xvfb::instance().available(); }

void WindowTest::SetUp() {
    // The skip returns from here with engine_ and window_ still null, and TearDown runs all the
    // same, hence its check of window_.
    if (!displayAvailable()) GTEST_SKIP() << "no display and no Xvfb to start";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL drops controller input while its window lacks the focus, and under Xvfb without a
    // window manager the focus comes and goes: tests take controller input regardless.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    engine::resetAllStatics();
    engine_ = std::make_unique<engine::Engine>();
    engine_->log().setSink(nullptr);
    window_ = std::make_unique<engine::GameWindow>(*engine_, settings_);
    window_->keepPictures(true);
}

void WindowTest::TearDown() {
    // SLIP_TEST_SHOTS=DIR keeps each case's last frame as DIR/<case>.png for a person to look at.
    if (const char* dir = std::getenv("SLIP_TEST_SHOTS"); dir && window_) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        int w = 0, h = 0;
        const auto& p = window_->lastPicture(w, h);
        if (w > 0) engine::writePng({w, h, p}, std::string(dir) + "/" + info->test_suite_name() + "." + info->name() + ".png");
    }
    // The window was built on a reference to the engine, so it goes first.
    window_.reset();
    engine_.reset();
    engine::resetAllStatics();
}

void WindowTest::loadScene(std::function<void(engine::Scene&)> build) {
    // The count before adding names the scene and is also its index: with two scenes listed, the
    // new one is "test 2" at index 2.
    engine_->addScene({"test " + std::to_string(engine_->buildList().size()), std::move(build)});
    engine_->loadSceneNow(static_cast<int>(engine_->buildList().size()) - 1);
}

void WindowTest::frames(int n, float dt) {
    for (int i = 0; i < n; ++i) {
        window_->pumpEvents();
        window_->frame(dt);
    }
}

std::vector<unsigned char> WindowTest::picture() const {
    int w = 0, h = 0;
    return window_->lastPicture(w, h);
}

Rgb WindowTest::pixel(int x, int y) const {
    int w = 0, h = 0;
    const auto& p = window_->lastPicture(w, h);
    // Points outside the picture read as black, so a test expecting black cannot tell the two
    // apart.
    if (x < 0 || y < 0 || x >= w || y >= h) return {};
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
    return {p[i], p[i + 1], p[i + 2]};
}

int WindowTest::distinctColours() const {
    int w = 0, h = 0;
    const auto& p = window_->lastPicture(w, h);
    std::set<int> seen;
    // Keeps the top 4 bits of each channel and ignores alpha: (255, 128, 16) becomes 0xF81, and
    // 4096 values are possible.
    for (std::size_t i = 0; i + 3 < p.size(); i += 4) seen.insert((p[i] >> 4) << 8 | (p[i + 1] >> 4) << 4 | (p[i + 2] >> 4));
    return static_cast<int>(seen.size());
}

// Both pictures must be kWidth pixels wide and contain the whole rectangle, as no index is
// checked. Alpha is left out: a single pixel differing by 30 in red alone gives 30 / 3 = 10. An
// empty rectangle gives 0.
double WindowTest::difference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int x, int y, int w, int h) {
    double sum = 0;
    long n = 0;
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) {
            const std::size_t i = (static_cast<std::size_t>(yy) * kWidth + static_cast<std::size_t>(xx)) * 4;
            for (int c = 0; c < 3; ++c) sum += std::abs(static_cast<int>(a[i + static_cast<std::size_t>(c)]) - static_cast<int>(b[i + static_cast<std::size_t>(c)]));
            n += 3;
        }
    return n ? sum / static_cast<double>(n) : 0;
}

// Squaring favours abrupt edges: a grey step 0, 10 adds 3 * 100 = 300, while 0, 5, 10 adds only
// 150. It is a sum, not a mean, so compare rectangles of equal size.
double WindowTest::sharpness(const std::vector<unsigned char>& a, int x, int y, int w, int h) {
    double sum = 0;
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx + 1 < x + w; ++xx) {
            const std::size_t i = (static_cast<std::size_t>(yy) * kWidth + static_cast<std::size_t>(xx)) * 4;
            for (int c = 0; c < 3; ++c) {
                double d = static_cast<double>(a[i + 4 + static_cast<std::size_t>(c)]) - static_cast<double>(a[i + static_cast<std::size_t>(c)]);
                sum += d * d;
            }
        }
    return sum;
}

void WindowTest::pushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    // SDL copies the event into its queue, so the local may go out of scope.
    SDL_PushEvent(&e);
}

void WindowTest::pushMouseButton(int x, int y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void WindowTest::pushMouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

}  // namespace wintest
