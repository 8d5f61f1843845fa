// A fresh engine for the tests of the game and its scenes: the case's own save folder as the
// persistent data folder (removed with the case), the gearbox default put back afterwards, and a
// tap on a widget by name as a script does it.
#pragma once
#include <string>

#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace testing_support {

class GameTest : public EngineTest {
protected:
    /// `folderPrefix` names the case's save folder in the temporary folder.
    explicit GameTest(const std::string& folderPrefix) : dataFolder(folderPrefix) {}
    /// A fresh engine (as EngineTest) with the case's save folder as the persistent data folder.
    void SetUp() override;
    /// Puts the gearbox default and the persistent data folder back, then ends the engine.
    void TearDown() override;
    /// Taps the active widget `name` as a script does; throws when there is none or it cannot be tapped.
    void tap(const std::string& name);

    TempDir dataFolder;                       ///< the case's save folder, removed with the case
    std::string dataDir = dataFolder.path();  ///< its path
};

}  // namespace testing_support
