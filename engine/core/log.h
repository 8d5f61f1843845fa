// The developer log: one line per event with the game time in front, written to standard error
// or a file, and kept in memory so that tests can read it back.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace engine {

/// The developer log: one line per event, prefixed with the game time in seconds.
class Log {
public:
    /// Writes lines to `sink` (standard error by default); null writes nowhere.
    void setSink(std::FILE* sink) { sink_ = sink; }
    /// Keeps every line in memory as well (tests read them back).
    void setCapture(bool on) { capture_ = on; }
    /// Writes one line.
    void write(const std::string& line);
    /// Lines kept while capture is on.
    const std::vector<std::string>& lines() const { return lines_; }
    /// True when a captured line contains `text`.
    bool contains(const std::string& text) const;
    /// Number of captured lines containing `text`.
    int count(const std::string& text) const;

private:
    std::FILE* sink_ = stderr;
    bool capture_ = true;
    std::vector<std::string> lines_;
};

/// Writes one line to the running engine's developer log.
void logLine(const std::string& line);

/// Formats and writes one line to the developer log.
template <typename... Args>
void logf(fmt::format_string<Args...> f, Args&&... args) {
    logLine(fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace engine
