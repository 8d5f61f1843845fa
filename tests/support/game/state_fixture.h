// A game state woken as the start-up sequence does, over a fresh data folder per test case, with
// helpers that look at the save file from outside: its members in file order, its bytes and time
// stamp, and the folder's listing. Restarting builds a new engine over the same folder, as a new
// launch would. Every case ends by checking that no log line holds the save password.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/data_folder.h"
#include "game/state/core.h"
#include "game/state/save_document.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace state_test {

/// The 17 game-data keys in write order.
extern const std::vector<std::string> kGameDataKeys;
/// The 18 per-car keys in write order.
extern const std::vector<std::string> kPerCarKeys;

class StateTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Loads an empty scene and adds the game state on "core", which wakes (and loads) at once.
    /// `withAssets` false leaves the resource store empty: no factory records to read.
    game::core& wake(bool withAssets = true);
    /// Ends the launch (no quit event, as a killed process) and starts a fresh engine.
    void restart();

    /// The save file's members in file order.
    game::SaveDocument document(const std::string& name = "save.kx3") const;
    /// Keys of the save file in file order.
    std::vector<std::string> keys(const std::string& name = "save.kx3") const;
    /// The save file's decrypted text.
    std::string plainText(const std::string& name = "save.kx3") const;
    /// Writes `text` encrypted under the build's password as `name`.
    void writePlain(const std::string& text, const std::string& name = "save.kx3") const;
    /// Rewrites the save file (encrypted as the game writes it) after `edit` changed its members.
    void patchFile(const std::function<void(std::vector<game::SaveMember>&)>& edit) const;
    /// Rewrites the save file with `key`'s value text replaced by `valueText`.
    void setValueText(const std::string& key, const std::string& valueText) const;
    /// Rewrites the save file without `key`.
    void dropKey(const std::string& key) const;
    /// Raw bytes of a file in the folder.
    std::string bytesOf(const std::string& name = "save.kx3") const;
    /// Modification time of a file in the folder.
    std::filesystem::file_time_type mtimeOf(const std::string& name = "save.kx3") const;
    /// Names of the files in the folder.
    std::set<std::string> listing() const;
    /// A store over the folder under the build's password, for reading values.
    game::SaveStore store() const;
    /// True when a captured log line contains `text`.
    bool logged(const std::string& text) const { return eng().log().contains(text); }
    engine::Engine& eng() const { return *engine_; }

    testing_support::TempDir dataFolder{"slipangle-state"};  ///< the case's data folder, removed with it
    std::filesystem::path root = dataFolder.path();            ///< its path

private:
    void checkLogHasNoPassword();
};

}  // namespace state_test
