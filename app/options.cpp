/*
 * Turns argv into an Options value in one pass from left to right, stopping at the first bad
 * argument with a line in `error` and no result. An argument is first split into name and value,
 * then matched against a chain of names that stores it, so a repeated option overwrites its
 * earlier value. Numbers go through two strict helpers that leave their target alone on failure.
 */
#include "app/options.h"

#include <cerrno>
#include <cstdlib>
#include <set>

namespace app {

namespace {
bool parseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so a stale value would
    // reject a good number.
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    // The whole string must be a number: "10s" stops `end` at the s. Written as !(v >= 0), the
    // test also rejects NaN, which v < 0 would let through; "inf" fails the upper limit.
    if (*end != '\0' || errno != 0 || !(v >= 0) || v > 1e7) return false;
    out = static_cast<float>(v);
    return true;
}
bool parseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(s.c_str(), &end, 10);
    // The range is checked on the long, so the cast below cannot lose anything; 0 and 1001 are
    // both refused.
    if (*end != '\0' || errno != 0 || v < 1 || v > 1000) return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

std::string usage() {
    return "usage: slipangle [options]\n"
           "  --headless              run without a window: fixed frame time, as fast as possible\n"
           "  --data-dir DIR          persistent data folder (default $XDG_DATA_HOME/slipangle or ~/.local/share/slipangle)\n"
           "  --seconds S             quit after S seconds of unscaled game time (headless default 10)\n"
           "  --fps N                 headless frame rate (default 60)\n"
           "  --script FILE           scripted input, one command a line\n"
           "  --ads MODE              local advert network: normal, always-ready, never-ready, fail, skip\n"
           "  --log FILE              developer log file (default standard error)\n"
           "  --screenshot FILE       windowed: save a PNG screenshot to FILE\n"
           "  --screenshot-at S       windowed: when to take the screenshot, seconds (default 3)\n"
           "  --dev-overlays          draw the developer frame-time overlays (off by default)\n"
           "  --help                  show this help\n";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options options;
    // An option that takes a value must be listed here as well as in the chain below; otherwise
    // its `--name=value` form is refused.
    static const std::set<std::string> withValue = {"--data-dir", "--seconds", "--fps", "--script", "--ads",
                                                    "--log", "--screenshot", "--screenshot-at"};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        auto equals = arg.find('=');
        // Only the first '=' splits: `--log=a=b` gives the name --log and the value a=b.
        if (arg.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
            if (!withValue.count(arg)) { error = "option '" + arg + "' takes no value"; return std::nullopt; }
        } else if (withValue.count(arg)) {
            if (i + 1 >= argc) { error = "option '" + arg + "' needs a value"; return std::nullopt; }
            value = argv[++i];
        }
        if (arg == "--headless") options.run.headless = true;
        else if (arg == "--dev-overlays") options.devOverlays = true;
        else if (arg == "--help" || arg == "-h") options.help = true;
        else if (arg == "--data-dir") {
            // An empty dataDir means the default folder, so `--data-dir=` is refused rather than
            // quietly playing on that one.
            if (value.empty()) { error = "--data-dir needs a folder"; return std::nullopt; }
            options.dataDir = value;
        } else if (arg == "--seconds") {
            if (!parseFloat(value, options.run.seconds)) { error = "--seconds needs a number of seconds >= 0, got '" + value + "'"; return std::nullopt; }
        } else if (arg == "--fps") {
            if (!parseInt(value, options.run.fps)) { error = "--fps needs a whole number from 1 to 1000, got '" + value + "'"; return std::nullopt; }
        } else if (arg == "--script") options.scriptPath = value;
        else if (arg == "--ads") {
            static const std::set<std::string> modes = {"normal", "always-ready", "never-ready", "fail", "skip"};
            // runSession dereferences the result of parseAdNetworkMode without a test, so a name
            // that function does not know must be stopped here.
            if (!modes.count(value)) { error = "--ads must be one of normal, always-ready, never-ready, fail, skip; got '" + value + "'"; return std::nullopt; }
            options.adsMode = value;
        } else if (arg == "--log") options.logPath = value;
        else if (arg == "--screenshot") options.screenshotPath = value;
        else if (arg == "--screenshot-at") {
            if (!parseFloat(value, options.screenshotAt)) { error = "--screenshot-at needs a number of seconds, got '" + value + "'"; return std::nullopt; }
        } else {
            error = "unknown option '" + arg + "' (see --help)";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace app
