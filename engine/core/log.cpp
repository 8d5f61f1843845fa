/*
 * Stamps lines with the unscaled engine clock, or 0 without an engine.
 */
#include "engine/core/log.h"

#include "engine/core/engine.h"

namespace engine {

void Log::write(const std::string& line) {
    double t = Engine::exists() ? Engine::current().unscaledTime : 0.0;
    std::string full = fmt::format("[{:8.3f}] {}", t, line);
    if (sink_) {
        std::fputs(full.c_str(), sink_);
        std::fputc('\n', sink_);
        // Flushed per line, so a later crash loses nothing already logged.
        std::fflush(sink_);
    }
    if (capture_) lines_.push_back(std::move(full));
}

bool Log::contains(const std::string& text) const { return count(text) > 0; }

int Log::count(const std::string& text) const {
    // Counts lines, not occurrences: a line holding `text` twice adds one.
    int n = 0;
    for (auto& l : lines_)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

void logLine(const std::string& line) {
    if (Engine::exists()) Engine::current().log().write(line);
    else std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace engine
