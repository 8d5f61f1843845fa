// The save file a real run of the game leaves in the folder named on its command line: the first
// start's defaults, rewritten by the quit at the end; a second run loads it and keeps it whole.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/save_password.h"
#include "game/state/save_cipher.h"
#include "game/state/save_file.h"
#include "support/run_game.h"

namespace {

using testing_support::runGame;

std::size_t memberCount(const std::string& dir) {
    engine::DataFolder folder(dir);
    const game::SaveDocument doc =
        game::SaveDocument::parse(game::openSaveBytes(folder.read("save.kx3"), engine::savePassword()));
    return doc.members().size();
}

TEST(GameRunSave, FirstRunLeavesACompleteSaveAndASecondRunLoadsIt) {
    const testing_support::TempDir tmp("slipangle-run-save");
    const std::string& dir = tmp.path();
    auto first = runGame({"--headless", "--seconds", "6", "--data-dir", dir});
    ASSERT_EQ(first.exitCode, 0) << first.err;

    game::SaveStore store(engine::DataFolder(dir), "save.kx3", std::string(engine::savePassword()));
    EXPECT_EQ(memberCount(dir), 38u);
    EXPECT_EQ(store.load<std::int32_t>("wallet"), 25000);
    EXPECT_EQ(store.load<std::int32_t>("buildVersion"), 10003);
    EXPECT_EQ(store.load<game::OrderedMap<float>>("frontSuspensionsSpring_Data").size(), 98u);
    EXPECT_EQ(first.err.find(std::string(engine::savePassword())), std::string::npos);

    // The second run is a normal start; its quit rewrites the same 38 keys.
    store.save("wallet", std::int32_t{4321});
    auto second = runGame({"--headless", "--seconds", "6", "--data-dir", dir});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(memberCount(dir), 38u);
    EXPECT_EQ(store.load<std::int32_t>("wallet"), 4321);
    EXPECT_EQ(second.err.find("first start"), std::string::npos) << second.err;
}

}  // namespace
