/*
 * Claims a folder with a non-blocking exclusive flock on a file in it, and keeps the claim as an
 * open descriptor. A descriptor of -1 means no claim; closing a held one releases the lock.
 */
#include "engine/platform/folder_lock.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

std::optional<FolderLock> FolderLock::tryClaim(const DataFolder& folder, std::string_view name) {
    auto path = folder.pathOf(name);
    int fd;
    // Never truncated: a second process opening it must change nothing.
    do fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) throw FileError("cannot open lock file", path, errno);
    int r;
    do r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r == 0) return FolderLock(fd);
    // Saved first, because close may change errno.
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return std::nullopt;
    throw FileError("cannot lock", path, err);
}

// The source drops to -1, so its destructor cannot close the descriptor now owned here.
FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
