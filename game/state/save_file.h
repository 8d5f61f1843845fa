// The encrypted save store: tests whether a key exists, loads a key's value as a type, and saves a
// value under a key, keeping every other key. Each operation reads (and a save replaces) the whole
// file; nothing is cached between operations. A save writes "<name>.tmp" durably and renames it
// over the file in one step, after hard-linking the current file to "<name>.bak". A file that
// cannot be decrypted or parsed is never overwritten: saves fail until `recover` has dealt with it.
//
// The backup is only ever replaced by a file that read whole: once the start-up has found a member
// that does not read, or has had to take any key from the backup or a default (`noteFallback`),
// the file is copied aside before the first write and the backup stays as it is for the rest of
// the launch, so damage the reader could not see never reaches both files.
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

/// Which of the two files a read looks at.
enum class SaveCopy {
    File,    ///< the save file
    Backup,  ///< its backup, "<name>.bak"
};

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
    std::string copiedAside;  ///< copy of a file with members that do not read, or empty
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
    /// backup when the file is missing, damaged or cannot be opened (a folder in its place); when
    /// neither reads, moves the damaged entries aside (never deleting them) so the game starts as
    /// on a first start. A file with members that do not read is copied aside. Throws SaveIoError.
    SaveRecoveryReport recover();

    /// True when the file (or its backup) exists and holds `key`, also a member that does not
    /// read; false when it or the key is missing. Throws SaveUnreadableError for a file that cannot
    /// be decrypted or parsed, SaveIoError.
    bool keyExists(const std::string& key, SaveCopy copy = SaveCopy::File) const;

    /// The value of `key` in the file (or its backup) read as T. Throws SaveFileMissingError,
    /// SaveKeyMissingError (naming the key and the path), SaveUnreadableError, SaveValueError (also
    /// for a member whose entry does not read) or SaveIoError.
    template <SaveType T>
    T load(const std::string& key, SaveCopy copy = SaveCopy::File) const;
    /// The table under `key` read entry by entry; throws as `load` when the member itself fails.
    template <SaveScalar V>
    SaveTableRead<V> loadTable(const std::string& key, SaveCopy copy = SaveCopy::File) const;

    /// The start-up could not take everything from the file: the first call copies the file aside
    /// as "<name>.unparsed" (or "<name>.unparsed-<n>") and returns that name (empty on later calls
    /// or when there is no file); from then on no save of this store replaces the backup.
    std::string noteFallback();
    /// True once the backup is kept as it is for the rest of the launch.
    bool keepsBackup() const { return keepBackup_; }
    /// Copies the save file to the first free "<name>.<tag>" / "<name>.<tag>-<n>"; returns the
    /// new name. Throws SaveIoError.
    std::string copyAside(const std::string& tag);

    /// Writes `value` under `key` as the file's first member and keeps every other member. Throws
    /// (leaving the file as it was) when the existing file cannot be read or the write fails.
    void save(const std::string& key, const SaveValue& value);
    /// Writes a text given as a literal, so that it is never taken for a boolean.
    void save(const std::string& key, const char* text) { save(key, SaveValue(std::string(text))); }
    /// The same file content as saving each entry in turn, written once.
    void saveAll(const SaveEntries& entries);

    /// Full path of the save file (or its backup).
    std::filesystem::path path(SaveCopy copy = SaveCopy::File) const { return folder_.pathOf(nameOf(copy)); }
    /// Name of the save file in its folder.
    const std::string& fileName() const { return fileName_; }
    /// Name of the backup: the last file that read whole before the latest save.
    std::string backupName() const { return fileName_ + ".bak"; }

private:
    // Reads and parses the file `name` of the folder into `bytes` and `doc`; false when it does not
    // exist. Throws SaveUnreadableError or SaveIoError.
    bool readFile(const std::string& name, engine::Bytes& bytes, SaveDocument& doc) const;
    // The members of the file (or its backup), or false when there is none.
    bool readDocument(SaveDocument& doc, SaveCopy copy = SaveCopy::File) const;
    // The member of `key` that reads; throws when the file, the key or a readable entry is missing
    // or the file is unreadable.
    SaveMember findMember(const std::string& key, SaveCopy copy) const;
    std::string nameOf(SaveCopy copy) const { return copy == SaveCopy::File ? fileName_ : backupName(); }
    void write(const SaveDocument& doc, bool hadFile);

    engine::DataFolder folder_;
    std::string fileName_;
    std::string password_;
    SaveStoreOptions options_;
    bool keepBackup_ = false;      // the start-up needed a fallback: the backup stays as it is
    std::string copiedAsideAs_;    // where noteFallback copied the file, once
};

template <SaveType T>
T SaveStore::load(const std::string& key, SaveCopy copy) const {
    SaveMember member = findMember(key, copy);
    try {
        return readSaveValue<T>(member.valueText);
    } catch (const SaveValueError& e) {
        throw SaveValueError("value of '" + key + "' in '" + path(copy).string() + "' does not read as " +
                             saveTypeName<T>() + ": " + e.what());
    }
}

template <SaveScalar V>
SaveTableRead<V> SaveStore::loadTable(const std::string& key, SaveCopy copy) const {
    SaveMember member = findMember(key, copy);
    try {
        return readSaveTable<V>(member.valueText);
    } catch (const SaveValueError& e) {
        throw SaveValueError("value of '" + key + "' in '" + path(copy).string() + "' is not a table: " + e.what());
    }
}

}  // namespace game
