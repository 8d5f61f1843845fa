// A fresh temporary data folder per test case, with helpers that read and write the save file's
// decrypted text directly, so that tests can state the exact bytes of the format.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/data_folder.h"
#include "game/state/save_cipher.h"
#include "game/state/save_file.h"
#include "support/game/save_sample.h"
#include "support/temp_dir.h"

namespace save_test {

using save_sample::kPassword;
/// The file name the game uses.
inline const std::string kFile = "save.kx3";

class SaveFolderTest : public ::testing::Test {
public:

    engine::DataFolder folder() const { return engine::DataFolder(root); }
    game::SaveStore store(const std::string& password = kPassword) const {
        return game::SaveStore(folder(), kFile, password);
    }
    /// The decrypted text of `name`.
    std::string plainText(const std::string& name = kFile) const {
        return game::openSaveBytes(folder().read(name), kPassword);
    }
    /// Writes `text` encrypted as `name`, as a file of the game would be.
    void writePlain(const std::string& text, const std::string& name = kFile) const {
        folder().write(name, game::sealSaveText(text, kPassword));
    }
    bool exists(const std::string& name) const { return folder().exists(name); }
    engine::Bytes bytesOf(const std::string& name = kFile) const { return folder().read(name); }

    testing_support::TempDir tempFolder{"slipangle-save"};  ///< the case's folder, removed with the case
    std::filesystem::path root = tempFolder.path();            ///< its path
};

}  // namespace save_test
