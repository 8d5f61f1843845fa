// The application's persistent data folder and the file operations the save store needs: whole-file
// read and write, existence, removal, atomic rename, durable replacement, hard-link backups and a
// check that the folder takes writes.
// Files are addressed by plain names inside the folder; a name holding a path separator or ".." is
// refused, so no caller can reach outside the folder.
#pragma once
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/crypto.h"

namespace engine {

/// A file operation failed; `errorCode` is the system's errno value (ENOENT for a missing file).
class FileError : public std::runtime_error {
public:
    /// Builds the message from what failed, the path and the system error.
    FileError(const std::string& what, const std::filesystem::path& path, int errorCode);
    /// The system error number behind the failure.
    int errorCode() const { return errorCode_; }
    /// True when the failure is a missing file or folder.
    bool notFound() const;

private:
    int errorCode_;
};

/// One folder of persistent files. Cheap to copy: it holds only its path.
class DataFolder {
public:
    /// Uses `root`, creating it (and its parents) when missing; throws FileError when it cannot.
    explicit DataFolder(std::filesystem::path root);

    /// $XDG_DATA_HOME/slipangle when that variable holds an absolute path, else
    /// ~/.local/share/slipangle.
    static std::filesystem::path defaultRoot();
    /// Sets the folder `persistent()` uses; called once at start-up, before the first save or load.
    static void setPersistentRoot(std::filesystem::path root);
    /// The application's persistent folder: the root set at start-up, else `defaultRoot()`.
    static DataFolder persistent();

    /// The folder's path.
    const std::filesystem::path& root() const { return root_; }
    /// Full path of the file `name` in this folder; throws std::invalid_argument for a bad name.
    std::filesystem::path pathOf(std::string_view name) const;

    /// True when a file `name` exists in the folder.
    bool exists(std::string_view name) const;
    /// The whole content of `name`; throws FileError (notFound() when it does not exist).
    Bytes read(std::string_view name) const;
    /// Creates or empties `name` and writes `bytes`; not durable across a power cut.
    void write(std::string_view name, std::span<const std::uint8_t> bytes) const;
    /// Replaces `name` so that at every moment it holds the complete old or the complete new
    /// content: writes `name`.tmp (locked while written), flushes and fsyncs it, renames it over
    /// `name`, then fsyncs the folder. A write that fails removes `name`.tmp and leaves `name` as
    /// it was. With `syncToDisk` false the two fsyncs are skipped (for
    /// measurements only: the replacement stays atomic but not durable across a power cut).
    void writeDurable(std::string_view name, std::span<const std::uint8_t> bytes, bool syncToDisk = true) const;
    /// Deletes `name`; returns false when it did not exist.
    bool remove(std::string_view name) const;
    /// Renames `from` to `to` in one step, replacing `to` when it exists.
    void rename(std::string_view from, std::string_view to) const;
    /// Renames `from` to `to` unless `to` exists; returns false (and changes nothing) when it does.
    bool renameNoReplace(std::string_view from, std::string_view to) const;
    /// Makes `backup` a hard link to the current `name`, replacing an older `backup` in one step
    /// (a link under a temporary name renamed over it), so a backup exists at every moment; copies
    /// the bytes durably instead where the file system has no hard links. Safe beside other
    /// writers of the folder. Throws FileError when `name` is missing.
    void linkBackup(std::string_view name, std::string_view backup) const;
    /// Creates, fills, renames and removes a small file, as every save does; throws FileError when
    /// the folder refuses any of it (read-only, no permission, full).
    void checkWritable() const;
    /// Flushes the folder's own entries (names created, renamed or removed) to disk.
    void syncFolder() const;

private:
    std::filesystem::path root_;
};

}  // namespace engine
