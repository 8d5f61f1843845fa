// The data folder of a session, made ready before any scene runs: created when missing, claimed
// by this process alone for its whole life, and proven writable, so that no run plays on a folder
// it cannot save to or shares its save with another game.
#pragma once
#include <optional>
#include <string>

#include "engine/platform/folder_lock.h"

namespace app {

/// Name of the lock file inside the data folder.
inline constexpr const char* kDataFolderLockName = "game.lock";

/// Readies `dataDir` (empty: the platform's default folder) and makes it the persistent folder,
/// leaving `lock` holding it. Returns kExitOk, or, after one line on standard error, the exit
/// code: kExitDataFolderInUse when another game holds the folder (nothing in it is touched),
/// kExitDataFolderUnusable when it cannot be created or written.
int claimDataFolder(const std::string& dataDir, std::optional<engine::FolderLock>& lock);

}  // namespace app
