// The start-up load's reads, member by member: each key comes from the save file when it reads
// there, else from the backup when it reads there, and only when neither holds it does the field
// keep its default. Tables go entry by entry: entries that read are kept, an entry that does not
// read comes from the backup's same table, else from the table's defaults (the factory records
// of a per-car table), so one bad entry never costs the rest of its table.
//
// Every fallback is noted in the store (the file is then copied aside before the first write and
// the backup kept for the rest of the launch) and gives one developer-log line naming the key and
// the files; values and the password never reach the log.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/state/save_file.h"

namespace game {

/// Reads the start-up's keys with the backup and the defaults behind the save file.
class SaveFallbackReader {
public:
    /// Reads through `store`, whose `recover` has run.
    explicit SaveFallbackReader(SaveStore& store) : store_(store) {}

    /// True when the file holds `key`; else true (a fallback) when its backup does.
    bool exists(const std::string& key);

    /// Loads `key` into `field`; false when neither file has a value for it, and `field` keeps
    /// its default. A table goes entry by entry with `field`'s current entries as its defaults.
    template <SaveType T>
    bool load(const std::string& key, T& field);

    /// Loads the table `key` into `table` entry by entry. `defaults` gives the entries neither
    /// file has (it may throw: the table then does without them); `emptyIsDamage` counts a table
    /// stored empty as one that did not read. False when nothing came from either file and no
    /// default was there, and `table` is left as it was.
    template <SaveScalar V>
    bool loadTable(const std::string& key, OrderedMap<V>& table, const std::function<OrderedMap<V>()>& defaults,
                   bool emptyIsDamage = false);

private:
    // Notes the fallback in the store and logs the copy it made, if any.
    void noteFallback();
    // One log line for a fallback.
    void log(const std::string& line);

    SaveStore& store_;
};

template <SaveType T>
bool SaveFallbackReader::load(const std::string& key, T& field) {
    if constexpr (IsSaveTable<T>::value) {
        const T defaults = field;
        return loadTable(key, field, std::function<T()>([&defaults] { return defaults; }));
    } else {
        std::string why;
        try {
            field = store_.load<T>(key);
            return true;
        } catch (const SaveKeyMissingError& e) {
            why = e.what();
        } catch (const SaveValueError& e) {
            why = e.what();
        }
        noteFallback();
        try {
            field = store_.load<T>(key, SaveCopy::Backup);
            log(why + "; took '" + key + "' from '" + store_.path(SaveCopy::Backup).string() + "'");
            return true;
        } catch (const SaveError& e) {
            log(why + "; " + e.what() + "; '" + key + "' keeps its default");
        }
        return false;
    }
}

template <SaveScalar V>
bool SaveFallbackReader::loadTable(const std::string& key, OrderedMap<V>& table,
                                   const std::function<OrderedMap<V>()>& defaults, bool emptyIsDamage) {
    SaveTableRead<V> main;
    std::string why;
    try {
        main = store_.loadTable<V>(key);
        if (main.whole() && !(emptyIsDamage && main.entries.empty())) {
            table = std::move(main.entries);
            return true;
        }
        why = "'" + key + "' in '" + store_.path().string() + "': " +
              (main.entries.empty() && main.whole() ? std::string("stored empty")
                                                     : std::to_string(main.failed.size() + main.lostKeys) +
                                                           " entries do not read");
    } catch (const SaveKeyMissingError& e) {
        why = e.what();
    } catch (const SaveValueError& e) {
        why = e.what();
    }
    noteFallback();

    SaveTableRead<V> backup;
    try {
        backup = store_.loadTable<V>(key, SaveCopy::Backup);
    } catch (const SaveError&) {
        // No table in the backup: the defaults stand behind the file alone.
    }
    std::optional<OrderedMap<V>> fallback;
    std::string noDefaults;
    try {
        fallback = defaults();
    } catch (const std::exception& e) {
        noDefaults = e.what();
    }

    // The backup's order first (the order of a player's table), then the defaults'. An entry only
    // the damaged file knows (a key the damage changed, as likely as not) is dropped, unless there
    // is nothing to tell the known keys by.
    OrderedMap<V> merged;
    int fromFile = 0, fromBackup = 0, fromDefaults = 0, dropped = 0;
    auto add = [&](const std::string& k) {
        if (merged.contains(k)) return;
        if (main.entries.contains(k)) {
            merged.set(k, main.entries.at(k));
            ++fromFile;
        } else if (backup.entries.contains(k)) {
            merged.set(k, backup.entries.at(k));
            ++fromBackup;
        } else if (fallback && fallback->contains(k)) {
            merged.set(k, fallback->at(k));
            ++fromDefaults;
        }
    };
    for (const auto& entry : backup.entries) add(entry.first);
    if (fallback)
        for (const auto& entry : *fallback) add(entry.first);
    const bool known = !backup.entries.empty() || (fallback && !fallback->empty());
    for (const auto& entry : main.entries) {
        if (!known) add(entry.first);
        else if (!merged.contains(entry.first)) ++dropped;
    }

    std::string line = why + "; " + std::to_string(fromFile) + " entries kept, " + std::to_string(fromBackup) +
                       " taken from '" + store_.path(SaveCopy::Backup).string() + "', " + std::to_string(fromDefaults) +
                       " from the defaults";
    if (dropped > 0) line += ", " + std::to_string(dropped) + " unknown entries dropped";
    if (!noDefaults.empty()) line += " (no defaults: " + noDefaults + ")";
    if (merged.empty()) {
        log(line + "; '" + key + "' keeps its default");
        return false;
    }
    log(line);
    table = std::move(merged);
    return true;
}

}  // namespace game
