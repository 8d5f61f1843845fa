// Scripted input for headless runs and tests: one command a line, '#' starts a comment.
//   wait SECONDS   unscaled game time, so it also passes while the game is paused
//   tap NAME       pointer down then up on the active widget named NAME (or a '/'-path)
//   down NAME / up NAME, slide NAME VALUE, tilt X, pause-app, resume-app, state FILE, print NAME,
//   quit
// Other modules add commands of the same form with addCommand.
#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// A script that cannot run: unknown command, bad argument, or a name that finds no widget.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One parsed command: its line number, word and argument text.
struct ScriptLine {
    int number = 0;       ///< line number in the file, from 1
    std::string command;  ///< first word
    std::string argument; ///< the rest of the line, trimmed
};

/// Runs a script against the running engine, a few commands per frame.
class ScriptRunner {
public:
    /// Handler of one command: gets the argument; throws ScriptError on failure.
    using Handler = std::function<void(const std::string& argument)>;
    /// Parses script text; throws ScriptError naming the line of an unknown command.
    void load(const std::string& text, const std::string& sourceName = "script");
    /// Adds or replaces a command.
    void addCommand(const std::string& name, Handler h) { handlers_[name] = std::move(h); }
    /// True when the command is known.
    bool hasCommand(const std::string& name) const { return handlers_.count(name) != 0; }
    /// Runs commands until a wait is pending or the script ends; `now` is unscaled game time.
    /// Throws ScriptError (with file and line) when a command fails.
    void step(double now);
    /// True when every command ran.
    bool finished() const { return next_ >= lines_.size() && !waiting_ && !hold_; }
    /// True after a quit command.
    bool quitRequested() const { return quit_; }
    /// Asks the runner to stop (the quit command calls it).
    void requestQuit() { quit_ = true; }
    /// From a command: the script goes on only once `holding` returns false; it is asked before
    /// each later frame, first before the next one, never in the frame of the command itself.
    void holdWhile(std::function<bool()> holding) { hold_ = std::move(holding); }

private:
    std::vector<ScriptLine> lines_;
    std::map<std::string, Handler> handlers_;
    std::string source_;
    std::size_t next_ = 0;
    bool waiting_ = false;
    double waitUntil_ = 0;  // unscaled seconds at which the pending wait ends
    bool quit_ = false;
    std::function<bool()> hold_;
};

}  // namespace engine
