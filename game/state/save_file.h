// The encrypted save store: tests whether a key exists, loads a key's value as a type, and saves a
// value under a key, keeping every other key. Each operation reads (and a save replaces) the whole
// file; nothing is cached between operations. A save writes "<name>.tmp" durably and renames it
// over the file in one step, after hard-linking the current file to "<name>.bak". A file that
// cannot be decrypted or parsed is never overwritten: saves fail until `recover` has dealt with it.
#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/data_folder.h"
#include "game/state/save_document.h"
#include "game/state/save_format.h"
#include "game/state/save_reader.h"
#include "game/state/save_value.h"

namespace game {

/// Settings of a store beyond its file and password.
struct SaveStoreOptions {
    /// Flush the temporary file and the folder to disk on every save. Turned off only by the
    /// benchmark, to measure what the fsyncs cost; the game always keeps it on.
    bool syncToDisk = true;
};

/// Keys and values written by one `saveAll`, in the order of the single saves they stand for.
using SaveEntries = std::vector<std::pair<std::string, SaveValue>>;

/// What `recover` found and did.
enum class SaveRecoveryAction {
    Ready,               ///< the file reads whole; nothing changed (a damaged backup may be set aside)
    FirstStart,          ///< there is no file and no backup: a first start
    RestoredFromBackup,  ///< the file was missing or damaged; the backup was copied in its place
    StartedAfresh,       ///< neither file nor backup could be read; both were set aside, no file now
};

/// Report of `recover`, for the developer log.
struct SaveRecoveryReport {
    SaveRecoveryAction action = SaveRecoveryAction::Ready;  ///< what was done
    std::vector<std::string> movedAside;  ///< new names (in the folder) of damaged files kept aside
    std::string problem;                  ///< why the file or the backup could not be read, or empty
    /// One line saying what happened.
    std::string describe() const;
};

/// The save file `fileName` in a data folder, encrypted under `password`.
class SaveStore {
public:
    /// A store of `fileName` (a plain name) in `folder`; touches no file yet.
    SaveStore(engine::DataFolder folder, std::string fileName, std::string password, SaveStoreOptions options = {});

    /// The game's store: `fileName` in the persistent data folder under the build's save password.
    static SaveStore persistent(const std::string& fileName);

    /// Runs once at start-up, before the first read: checks that the file reads whole; restores the
    /// backup when the file is missing or damaged; when neither reads, moves the damaged files
    /// aside (never deleting them) so the game starts as on a first start. Throws SaveIoError.
    SaveRecoveryReport recover();

    /// True when the file exists and holds `key`; false when it or the key is missing. Throws
    /// SaveUnreadableError for a file that cannot be decrypted or parsed, SaveIoError.
    bool keyExists(const std::string& key) const;

    /// The value of `key` read as T. Throws SaveFileMissingError, SaveKeyMissingError (naming the
    /// key and the path), SaveUnreadableError, SaveValueError or SaveIoError.
    template <SaveType T>
    T load(const std::string& key) const;

    /// Writes `value` under `key` as the file's first member and keeps every other member. Throws
    /// (leaving the file as it was) when the existing file cannot be read or the write fails.
    void save(const std::string& key, const SaveValue& value);
    /// Writes a text given as a literal, so that it is never taken for a boolean.
    void save(const std::string& key, const char* text) { save(key, SaveValue(std::string(text))); }
    /// The same file content as saving each entry in turn, written once.
    void saveAll(const SaveEntries& entries);

    /// Full path of the save file.
    std::filesystem::path path() const { return folder_.pathOf(fileName_); }
    /// Name of the save file in its folder.
    const std::string& fileName() const { return fileName_; }
    /// Name of the backup: the last file that read whole before the latest save.
    std::string backupName() const { return fileName_ + ".bak"; }

private:
    // Reads and parses the file `name` of the folder into `bytes` and `doc`; false when it does not
    // exist. Throws SaveUnreadableError or SaveIoError.
    bool readFile(const std::string& name, engine::Bytes& bytes, SaveDocument& doc) const;
    // The save file's members, or false when there is no file.
    bool readDocument(SaveDocument& doc) const;
    // The member of `key`; throws when the file or the key is missing or the file is unreadable.
    SaveMember findMember(const std::string& key) const;
    void write(const SaveDocument& doc, bool hadFile);

    engine::DataFolder folder_;
    std::string fileName_;
    std::string password_;
    SaveStoreOptions options_;
};

template <SaveType T>
T SaveStore::load(const std::string& key) const {
    SaveMember member = findMember(key);
    try {
        return readSaveValue<T>(member.valueText);
    } catch (const SaveValueError& e) {
        throw SaveValueError("value of '" + key + "' in '" + path().string() + "' does not read as " +
                             saveTypeName<T>() + ": " + e.what());
    }
}

}  // namespace game
