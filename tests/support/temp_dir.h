// A fresh empty folder under the system's temporary folder ($TMPDIR, else /tmp) for one test, a
// fixture or a benchmark, removed with everything in it when the object goes: a test that fails
// half-way leaves nothing behind either. Header-only, so the benchmarks use it without GoogleTest.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace testing_support {

class TempDir {
public:
    /// Creates "<temporary folder>/<prefix>-XXXXXX"; throws std::runtime_error when it cannot.
    explicit TempDir(const std::string& prefix = "slipangle-test") {
        const char* base = std::getenv("TMPDIR");
        const std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + prefix + "-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!::mkdtemp(buffer.data())) throw std::runtime_error("cannot create a temporary folder " + pattern);
        path_ = buffer.data();
    }
    /// Removes the folder and everything in it (a folder already gone is no error).
    ~TempDir() { remove(); }
    TempDir(TempDir&& other) noexcept : path_(std::exchange(other.path_, {})) {}
    TempDir& operator=(TempDir&& other) noexcept {
        if (this != &other) {
            remove();
            path_ = std::exchange(other.path_, {});
        }
        return *this;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// The folder's absolute path.
    const std::string& path() const { return path_; }
    /// The path of `name` inside the folder.
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    void remove() noexcept {
        if (path_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        path_.clear();
    }
    std::string path_;
};

}  // namespace testing_support
