// What one batch write would cost against the game's 35 single saves of a pause (those, and the
// start-up reads, are measured on the game state itself in save_schema_bench.cpp): the same keys
// of a realistic file (38 keys, per-car tables of 98 entries, about 60 kB) written in one read,
// re-encrypt and replace, with the fsync and without it (only to show what durability costs).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/state/save_file.h"
#include "tests/support/game/save_sample.h"
#include "tests/support/temp_dir.h"

namespace {

class BenchFolder {
public:
    BenchFolder() {
    }
    // A store over a complete file, as after the first start.
    game::SaveStore store(bool syncToDisk) const {
        game::SaveStore s(engine::DataFolder(root_), "save.kx3", save_sample::kPassword, {syncToDisk});
        s.saveAll(save_sample::pauseSave());
        s.saveAll(save_sample::markers());
        return s;
    }

private:
    testing_support::TempDir folder_{"slipangle-bench"};  // removed after everything else has gone
    std::filesystem::path root_ = folder_.path();
};

void pauseSaveBatch(benchmark::State& state) {
    BenchFolder folder;
    game::SaveStore s = folder.store(state.range(0) != 0);
    const game::SaveEntries entries = save_sample::pauseSave();
    for (auto _ : state) s.saveAll(entries);
    state.SetLabel(state.range(0) ? "one write, fsync" : "one write, no fsync");
}
BENCHMARK(pauseSaveBatch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
