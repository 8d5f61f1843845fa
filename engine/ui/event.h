// The listener list behind every interface event (a button's click, a slider's value change).
// Two kinds of listener share one event: persistent ones, bound when the scene is built, and
// listeners that code adds while the game runs. Removing all listeners removes only the latter,
// so a screen that re-binds a button never loses what the scene bound to it. Persistent listeners
// run first, then the added ones, each in the order it was added; each runs through the guard, so
// one that throws is logged and the others still run.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/guard.h"

namespace engine {

/// Handle of a listener added by code, for removing that one listener again.
using ListenerId = std::uint64_t;

/// An event with listeners taking `Args`.
template <typename... Args>
class Event {
public:
    /// A listener's function.
    using Function = std::function<void(Args...)>;

    /// Name used in log lines when a listener throws ("buy_button.onClick").
    std::string name = "event";

    /// Binds a listener with the scene; `target` names it in the log ("garage_ui.buy_bttn").
    void addPersistentListener(std::string target, Function f) {
        persistent_.push_back({0, std::move(target), std::move(f)});
    }
    /// Binds a listener that ignores the event's arguments (a handler that reads its control).
    void addPersistentListener(std::string target, std::function<void()> f)
        requires(sizeof...(Args) > 0)
    {
        persistent_.push_back({0, std::move(target), [g = std::move(f)](Args...) { g(); }});
    }
    /// Adds a listener from code; returns its handle.
    ListenerId addListener(Function f) {
        ListenerId id = ++lastId_;
        added_.push_back({id, {}, std::move(f)});
        return id;
    }
    /// Removes one listener added by code; returns false when it was not there.
    bool removeListener(ListenerId id) {
        for (auto it = added_.begin(); it != added_.end(); ++it)
            if (it->id == id) { added_.erase(it); return true; }
        return false;
    }
    /// Removes every listener added by code; the persistent ones stay.
    void removeAllListeners() { added_.clear(); }
    /// Number of persistent listeners.
    std::size_t persistentListenerCount() const { return persistent_.size(); }
    /// Number of listeners added by code.
    std::size_t listenerCount() const { return added_.size(); }

    /// Calls every listener: persistent first, then added, each guarded. Listeners added or
    /// removed meanwhile take effect from the next call.
    void invoke(Args... args) const {
        std::vector<Entry> all = persistent_;
        all.insert(all.end(), added_.begin(), added_.end());
        for (const Entry& e : all) {
            std::string where = e.target.empty() ? name : name + " -> " + e.target;
            guarded(where, [&] { e.fn(args...); });
        }
    }

private:
    struct Entry {
        ListenerId id;
        std::string target;
        Function fn;
    };
    std::vector<Entry> persistent_;
    std::vector<Entry> added_;
    ListenerId lastId_ = 0;
};

}  // namespace engine
