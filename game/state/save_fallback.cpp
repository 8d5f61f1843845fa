#include "game/state/save_fallback.h"

#include "engine/core/log.h"

namespace game {

bool SaveFallbackReader::exists(const std::string& key) {
    if (store_.keyExists(key)) return true;
    // A file without the key where its backup has it lost the key; a file that never had it (a
    // first start cut short) is no fallback.
    if (!store_.keyExists(key, SaveCopy::Backup)) return false;
    noteFallback();
    log("key '" + key + "' not found in '" + store_.path().string() + "'; took '" + key + "' from '" +
        store_.path(SaveCopy::Backup).string() + "'");
    return true;
}

void SaveFallbackReader::noteFallback() {
    const std::string copy = store_.noteFallback();
    if (!copy.empty()) log("copied the file aside as '" + copy + "'; the backup is kept as it is");
}

void SaveFallbackReader::log(const std::string& line) { engine::logf("save: {}", line); }

}  // namespace game
