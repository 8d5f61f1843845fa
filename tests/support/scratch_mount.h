// A small tmpfs mounted on a fresh folder for one test, for the file-system states a plain folder
// cannot show when the tests run as root (read-only, full). Needs the right to mount; where the
// machine refuses, `mounted()` is false and `why()` says so, for the test to skip.
#pragma once
#include <cstddef>
#include <string>

#include "support/temp_dir.h"

namespace testing_support {

class ScratchMount {
public:
    /// Mounts a tmpfs of `sizeKiB` kibibytes on a fresh temporary folder, read-only when asked.
    ScratchMount(std::size_t sizeKiB, bool readOnly);
    /// Unmounts it and removes the folder.
    ~ScratchMount();
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    /// True when the tmpfs is mounted.
    bool mounted() const { return mounted_; }
    /// Why mounting failed, or empty.
    const std::string& why() const { return why_; }
    /// The mounted folder.
    const std::string& path() const { return path_; }

    /// Makes the mounted file system read-only; false when the machine refuses.
    bool remountReadOnly() const;

    /// Writes a filler file until the file system is full, then gives back `leaveKiB` kibibytes.
    void fill(std::size_t leaveKiB) const;

private:
    TempDir folder_;  // removed after the unmount, when the members go
    std::string path_;
    std::string why_;
    bool mounted_ = false;
};

}  // namespace testing_support
