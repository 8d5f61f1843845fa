#include "engine/platform/data_folder.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::mutex persistentMutex;
std::optional<std::filesystem::path> persistentRoot;

// Closes a descriptor on every path out of a function.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { if (fd_ >= 0) ::close(fd_); }
    int get() const { return fd_; }
    // Closes now and reports the error, which a write-back failure may only show here.
    int close() { int r = ::close(fd_); fd_ = -1; return r; }

private:
    int fd_;
};

int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do fd = ::open(path, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

void writeAll(int fd, std::span<const std::uint8_t> bytes, const std::filesystem::path& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError("cannot write", path, errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

void syncPath(const std::filesystem::path& path, int flags) {
    Fd fd(openRetrying(path.c_str(), flags));
    if (fd.get() < 0) throw FileError("cannot open for sync", path, errno);
    if (::fsync(fd.get()) != 0) throw FileError("cannot sync", path, errno);
}

}  // namespace

FileError::FileError(const std::string& what, const std::filesystem::path& path, int errorCode)
    : std::runtime_error(what + " '" + path.string() + "': " + std::strerror(errorCode)), errorCode_(errorCode) {}

bool FileError::notFound() const { return errorCode_ == ENOENT; }

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {
    std::error_code ec;
    std::filesystem::create_directories(root_, ec);
    if (ec) throw FileError("cannot create data folder", root_, ec.value());
}

std::filesystem::path DataFolder::defaultRoot() {
    // The XDG rules say a relative value is to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "slipangle";
    std::filesystem::path home;
    if (const char* h = std::getenv("HOME"); h && *h) {
        home = h;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        home = pw->pw_dir;
    } else {
        throw FileError("no home folder for the data folder", "~", ENOENT);
    }
    return home / ".local" / "share" / "slipangle";
}

void DataFolder::setPersistentRoot(std::filesystem::path root) {
    std::lock_guard lock(persistentMutex);
    persistentRoot = std::move(root);
}

DataFolder DataFolder::persistent() {
    std::filesystem::path root;
    {
        std::lock_guard lock(persistentMutex);
        root = persistentRoot ? *persistentRoot : defaultRoot();
    }
    return DataFolder(std::move(root));
}

std::filesystem::path DataFolder::pathOf(std::string_view name) const {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        throw std::invalid_argument("not a plain file name: '" + std::string(name) + "'");
    return root_ / std::filesystem::path(std::string(name));
}

bool DataFolder::exists(std::string_view name) const {
    struct stat st;
    auto p = pathOf(name);
    if (::stat(p.c_str(), &st) == 0) return true;
    if (errno == ENOENT || errno == ENOTDIR) return false;
    throw FileError("cannot inspect", p, errno);
}

Bytes DataFolder::read(std::string_view name) const {
    auto p = pathOf(name);
    Fd fd(openRetrying(p.c_str(), O_RDONLY));
    if (fd.get() < 0) throw FileError("cannot open", p, errno);
    Bytes out;
    struct stat st;
    if (::fstat(fd.get(), &st) == 0 && st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buf[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError("cannot read", p, errno);
        }
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    return out;
}

void DataFolder::write(std::string_view name, std::span<const std::uint8_t> bytes) const {
    auto p = pathOf(name);
    Fd fd(openRetrying(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
    if (fd.get() < 0) throw FileError("cannot create", p, errno);
    writeAll(fd.get(), bytes, p);
    if (fd.close() != 0) throw FileError("cannot write", p, errno);
}

void DataFolder::writeDurable(std::string_view name, std::span<const std::uint8_t> bytes, bool syncToDisk) const {
    auto target = pathOf(name);
    auto temp = pathOf(std::string(name) + ".tmp");
    // Opened without truncating, so that the file is emptied only once this process holds it. A
    // writer that waited for the lock may find the file already renamed into place; it then opens
    // the new temporary file instead of emptying the live one.
    int descriptor = -1;
    for (;;) {
        descriptor = openRetrying(temp.c_str(), O_WRONLY | O_CREAT, 0600);
        if (descriptor < 0) throw FileError("cannot create", temp, errno);
        int r;
        do r = ::flock(descriptor, LOCK_EX);
        while (r != 0 && errno == EINTR);
        if (r != 0) {
            int err = errno;
            ::close(descriptor);
            throw FileError("cannot lock", temp, err);
        }
        struct stat held, named;
        if (::fstat(descriptor, &held) == 0 && ::stat(temp.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
            held.st_dev == named.st_dev)
            break;
        ::close(descriptor);
    }
    Fd fd(descriptor);
    try {
        if (::ftruncate(fd.get(), 0) != 0) throw FileError("cannot empty", temp, errno);
        writeAll(fd.get(), bytes, temp);
        if (syncToDisk && ::fsync(fd.get()) != 0) throw FileError("cannot sync", temp, errno);
        // The rename happens while the lock is held, so no other writer empties the file under it.
        if (::rename(temp.c_str(), target.c_str()) != 0) throw FileError("cannot replace", target, errno);
    } catch (const FileError&) {
        // A failed write (a full disk, a file-size limit) leaves the previous file whole and no half
        // file beside it. The lock is still held, so the file removed is this writer's own; a writer
        // waiting for it finds the name gone and creates a fresh one.
        ::unlink(temp.c_str());
        throw;
    }
    if (fd.close() != 0) throw FileError("cannot write", temp, errno);
    if (syncToDisk) syncFolder();
}

bool DataFolder::remove(std::string_view name) const {
    auto p = pathOf(name);
    if (::unlink(p.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    throw FileError("cannot remove", p, errno);
}

void DataFolder::rename(std::string_view from, std::string_view to) const {
    auto a = pathOf(from), b = pathOf(to);
    if (::rename(a.c_str(), b.c_str()) != 0) throw FileError("cannot rename", a, errno);
}

bool DataFolder::renameNoReplace(std::string_view from, std::string_view to) const {
    auto a = pathOf(from), b = pathOf(to);
    if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS) throw FileError("cannot rename", a, errno);
    // The file system cannot refuse a replacement itself: a hard link fails on an existing name.
    if (::link(a.c_str(), b.c_str()) != 0) {
        if (errno == EEXIST) return false;
        throw FileError("cannot rename", a, errno);
    }
    if (::unlink(a.c_str()) != 0) throw FileError("cannot remove", a, errno);
    return true;
}

void DataFolder::linkBackup(std::string_view name, std::string_view backup) const {
    auto source = pathOf(name), target = pathOf(backup);
    // The new link gets a name of its own (unique to this process and call) and is then renamed
    // over the old backup, so that at every moment `backup` names a complete file and two writers
    // never compete for one name.
    static std::atomic<unsigned> serial{0};
    const std::string tempName =
        std::string(backup) + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    auto temp = pathOf(tempName);
    int err = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (::link(source.c_str(), temp.c_str()) == 0) {
            if (::rename(temp.c_str(), target.c_str()) == 0) {
                // A rename between two links of one file does nothing and keeps both names.
                ::unlink(temp.c_str());
                return;
            }
            err = errno;
            ::unlink(temp.c_str());
            throw FileError("cannot replace", target, err);
        }
        err = errno;
        // link() answers ENOENT when another writer renames a new file over `name` at that very
        // moment; the name is back at once, so only a name that stays missing is a failure.
        if (err != ENOENT || !exists(name)) break;
    }
    if (err != EPERM && err != EOPNOTSUPP && err != EXDEV && err != EMLINK) throw FileError("cannot link", source, err);
    writeDurable(backup, read(name));
}

void DataFolder::checkWritable() const {
    static constexpr char kCheckName[] = "write-check";
    static constexpr std::uint8_t kCheckBytes[] = {'o', 'k', '\n'};
    writeDurable(kCheckName, kCheckBytes);
    remove(kCheckName);
}

void DataFolder::syncFolder() const { syncPath(root_, O_RDONLY | O_DIRECTORY); }

}  // namespace engine
