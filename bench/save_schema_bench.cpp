// The game state's own saves on the real schema: the pause save (17 game-data keys, then the 18
// per-car tables: 35 save operations, each reading, re-encrypting and replacing the whole file),
// with the fsyncs the game always does and without them (only to show what durability costs);
// and a normal start's load, which only reads.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/game_content.h"
#include "engine/core/engine.h"
#include "engine/platform/data_folder.h"
#include "game/common/static_resets.h"
#include "game/state/core.h"
#include "tests/support/temp_dir.h"

namespace {

// A fresh data folder and engine with the game's resources, the game state woken over it (its
// first start already done), removed again at the end.
class WokenGame {
public:
    explicit WokenGame(bool syncToDisk) {
        engine::DataFolder::setPersistentRoot(root_);
        game::resetAllStatics();
        game::core::saveStoreOptions.syncToDisk = syncToDisk;
        engine_ = std::make_unique<engine::Engine>();
        engine_->log().setSink(nullptr);
        content::registerResources(*engine_);
        engine_->addScene({"Bench", [](engine::Scene&) {}});
        engine_->loadSceneNow(0);
        wake();
    }
    ~WokenGame() {
        engine_.reset();
        game::resetAllStatics();
    }
    engine::Engine& engine() { return *engine_; }
    game::core& wake() {
        game::core* state = engine_->createObject("core")->addComponent<game::core>();
        if (engine_->log().contains("Exception")) std::abort();  // the load failed: nothing to measure
        return *state;
    }
    void checkNoFailure(benchmark::State& state) const {
        if (engine_->log().contains("Exception")) state.SkipWithError("a save failed");
    }

private:
    testing_support::TempDir folder_{"slipangle-bench"};  // removed after everything else has gone
    std::filesystem::path root_ = folder_.path();
    std::unique_ptr<engine::Engine> engine_;
};

void corePauseSave(benchmark::State& state) {
    WokenGame game(state.range(0) != 0);
    for (auto _ : state) game.engine().applicationPause(true);
    game.checkNoFailure(state);
    state.SetLabel(state.range(0) ? "35 saves, fsync" : "35 saves, no fsync");
}
BENCHMARK(corePauseSave)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A normal start's load: the store's check, two key tests, the build version, the 17 game-data keys
// and the 18 per-car tables, and the settings applied.
void coreNormalStartLoad(benchmark::State& state) {
    WokenGame game(true);
    for (auto _ : state) game.wake();
    game.checkNoFailure(state);
}
BENCHMARK(coreNormalStartLoad)->Unit(benchmark::kMillisecond);

}  // namespace
