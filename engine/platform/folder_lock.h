// An exclusive claim on a data folder, so that two processes never write one save at once: an
// advisory lock (flock) on a lock file inside the folder. The kernel drops the lock when the
// process ends in any way, so a crash or kill -9 leaves no stale claim; the lock file itself stays
// and is never written.
#pragma once
#include <optional>
#include <string_view>

#include "engine/platform/data_folder.h"

namespace engine {

/// Holds a folder for this process until destroyed.
class FolderLock {
public:
    /// Claims `folder` through its file `name`, created when missing. Returns nothing when another
    /// process (or another claim of this one) holds it; throws FileError when the lock file cannot
    /// be opened or locked.
    static std::optional<FolderLock> tryClaim(const DataFolder& folder, std::string_view name);

    /// Takes over the claim of `other`, which then holds nothing.
    FolderLock(FolderLock&& other) noexcept;
    /// Releases this claim and takes over the claim of `other`.
    FolderLock& operator=(FolderLock&& other) noexcept;
    /// A claim has one holder.
    FolderLock(const FolderLock&) = delete;
    /// A claim has one holder.
    FolderLock& operator=(const FolderLock&) = delete;
    /// Releases the claim.
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : fd_(descriptor) {}
    int fd_ = -1;
};

}  // namespace engine
