/*
 * Mounts a small tmpfs on a temporary folder so that tests can meet a full or read-only disk. The
 * constructor records either success or the reason for failure, since mounting needs privileges
 * the process may lack. Later calls act on the same path, and the destructor unmounts it before
 * the folder member is removed.
 */
#include "support/scratch_mount.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>

#include "support/temp_dir.h"

namespace testing_support {

ScratchMount::ScratchMount(std::size_t sizeKiB, bool readOnly) : folder_("slipangle-mount"), path_(folder_.path()) {
    const std::string options = "size=" + std::to_string(sizeKiB) + "k,mode=0755";
    unsigned long flags = MS_NOSUID | MS_NODEV | MS_NOEXEC | (readOnly ? MS_RDONLY : 0);
    if (::mount("tmpfs", path_.c_str(), "tmpfs", flags, options.c_str()) == 0) {
        mounted_ = true;
    } else {
        why_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
    }
}

ScratchMount::~ScratchMount() {
    // MNT_DETACH takes the mount out of the tree even while a file on it is still open.
    if (mounted_ && ::umount2(path_.c_str(), MNT_DETACH) != 0)
        ADD_FAILURE() << "cannot unmount " << path_ << ": " << std::strerror(errno);
}

// A remount replaces the flags, so the three restrictions are named again to keep them.
bool ScratchMount::remountReadOnly() const {
    return mounted_ && ::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV | MS_NOEXEC,
                               nullptr) == 0;
}

void ScratchMount::fill(std::size_t leaveKiB) const {
    const std::string filler = path_ + "/filler";
    int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    std::vector<char> block(4096, 'f');
    off_t size = 0;
    // Writes until the file system takes no more, so size ends as the space that was free.
    for (;;) {
        ssize_t n = ::write(fd, block.data(), block.size());
        if (n <= 0) break;
        size += n;
    }
    // Cutting the tail frees the requested room: 1048576 bytes written with leaveKiB 16 leaves a
    // filler of 1032192. If less was written than should stay free, the filler becomes empty.
    const off_t leave = static_cast<off_t>(leaveKiB) * 1024;
    EXPECT_EQ(::ftruncate(fd, size > leave ? size - leave : 0), 0) << std::strerror(errno);
    ::close(fd);
}

}  // namespace testing_support
