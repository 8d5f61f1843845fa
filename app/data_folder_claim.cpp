/*
 * Picks the folder, claims its lock, tests that it can be written, and only then makes it the
 * persistent root. A busy or unusable folder returns an exit code with that root unchanged.
 */
#include "app/data_folder_claim.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/backend/headless/exit_codes.h"
#include "engine/platform/data_folder.h"

namespace app {

int claimDataFolder(const std::string& dataDir, std::optional<engine::FolderLock>& lock) {
    std::filesystem::path root = dataDir;
    try {
        if (root.empty()) root = engine::DataFolder::defaultRoot();
        engine::DataFolder folder(root);
        // The claim comes before any write, so a second game changes nothing in the folder.
        lock = engine::FolderLock::tryClaim(folder, kDataFolderLockName);
        if (!lock) {
            std::fprintf(stderr, "slipangle: another game is using %s\n", root.c_str());
            return engine::kExitDataFolderInUse;
        }
        folder.checkWritable();
    } catch (const engine::FileError& e) {
        // checkWritable can throw after the claim has succeeded, so the lock is dropped here and
        // the caller does not get this code together with a held folder.
        lock.reset();
        std::fprintf(stderr, "slipangle: cannot use the data folder %s: %s\n", root.c_str(),
                     std::strerror(e.errorCode()));
        return engine::kExitDataFolderUnusable;
    }
    engine::DataFolder::setPersistentRoot(root);
    return engine::kExitOk;
}

}  // namespace app
