/*
 * Parses a script completely before anything runs, then plays it back a frame at a time. load
 * checks each word against the registered handlers, so commands must be added first. step resumes
 * where it stopped and returns as soon as a command waits or holds.
 */
#include "engine/backend/headless/script.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include <fmt/format.h>

namespace engine {

namespace {
std::string trim(const std::string& s) {
    // getline leaves the carriage return of Windows line ends, so it is stripped here.
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}
}  // namespace

void ScriptRunner::load(const std::string& text, const std::string& sourceName) {
    source_ = sourceName;
    lines_.clear();
    next_ = 0;
    std::istringstream in(text);
    std::string raw;
    int n = 0;
    while (std::getline(in, raw)) {
        ++n;
        // '#' starts a comment only at the start of a word, so names like "a#b" survive.
        std::string line = raw;
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) { line.resize(i); break; }
        line = trim(line);
        if (line.empty()) continue;
        auto sp = line.find_first_of(" \t");
        ScriptLine l{n, line.substr(0, sp), sp == std::string::npos ? "" : trim(line.substr(sp + 1))};
        if (l.command != "wait" && !handlers_.count(l.command))
            throw ScriptError(fmt::format("{}:{}: unknown command '{}'", source_, n, l.command));
        if (l.command == "wait") {
            char* end = nullptr;
            double v = std::strtod(l.argument.c_str(), &end);
            if (l.argument.empty() || *end != '\0' || !std::isfinite(v) || v < 0)
                throw ScriptError(fmt::format("{}:{}: wait needs a number of seconds, got '{}'", source_, n, l.argument));
        }
        lines_.push_back(std::move(l));
    }
}

void ScriptRunner::step(double now) {
    if (waiting_) {
        // The small tolerance keeps rounding in the summed frame times from delaying a wait by a
        // frame.
        if (now + 1e-5 < waitUntil_) return;
        waiting_ = false;
    }
    if (hold_) {
        if (hold_()) return;
        hold_ = nullptr;
    }
    while (next_ < lines_.size() && !quit_) {
        // Advanced before the command runs, so a later step never repeats it.
        const ScriptLine& l = lines_[next_++];
        if (l.command == "wait") {
            waitUntil_ = now + std::strtod(l.argument.c_str(), nullptr);
            waiting_ = true;
            return;
        }
        try {
            handlers_.at(l.command)(l.argument);
        } catch (const std::exception& e) {
            // Wraps whatever standard exception a handler throws, so callers need to catch only
            // ScriptError.
            throw ScriptError(fmt::format("{}:{}: {} {}: {}", source_, l.number, l.command, l.argument, e.what()));
        }
        if (hold_) return;
    }
}

}  // namespace engine
