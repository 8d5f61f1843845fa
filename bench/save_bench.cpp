// The cost of the game's saves and of its start-up reads on a realistic file (38 keys, per-car
// tables of 98 entries, about 60 kB). A pause writes 35 keys; every single save reads, decrypts,
// re-encrypts and durably replaces the whole file, so the pause costs 35 such rounds. Measured with
// and without the fsyncs (the latter only to show what durability costs), and against one batch
// write that gives the same file text.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/state/save_file.h"
#include "tests/game/save/save_sample.h"

namespace {

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "slipangle-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        root_ = pattern;
    }
    ~BenchFolder() { std::filesystem::remove_all(root_); }
    // A store over a complete file, as after the first start.
    game::SaveStore store(bool syncToDisk) const {
        game::SaveStore s(engine::DataFolder(root_), "save.kx3", save_sample::kPassword, {syncToDisk});
        s.saveAll(save_sample::pauseSave());
        s.saveAll(save_sample::markers());
        return s;
    }

private:
    std::filesystem::path root_;
};

void pauseSave(benchmark::State& state) {
    BenchFolder folder;
    game::SaveStore s = folder.store(state.range(0) != 0);
    const game::SaveEntries entries = save_sample::pauseSave();
    for (auto _ : state)
        for (const auto& [key, value] : entries) s.save(key, value);
    state.SetLabel(state.range(0) ? "35 saves, fsync" : "35 saves, no fsync");
}
BENCHMARK(pauseSave)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void pauseSaveBatch(benchmark::State& state) {
    BenchFolder folder;
    game::SaveStore s = folder.store(state.range(0) != 0);
    const game::SaveEntries entries = save_sample::pauseSave();
    for (auto _ : state) s.saveAll(entries);
    state.SetLabel(state.range(0) ? "one write, fsync" : "one write, no fsync");
}
BENCHMARK(pauseSaveBatch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The normal start's 38 reads: two key tests, the build version, 17 game-data and 18 per-car keys.
void startUpReads(benchmark::State& state) {
    BenchFolder folder;
    game::SaveStore s = folder.store(true);
    const game::SaveEntries entries = save_sample::pauseSave();
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.keyExists("itsFirstStart"));
        benchmark::DoNotOptimize(s.load<std::int32_t>("buildVersion"));
        benchmark::DoNotOptimize(s.keyExists("generalCarSettings_isSet"));
        for (const auto& entry : entries)
            std::visit([&](const auto& v) { benchmark::DoNotOptimize(s.load<std::decay_t<decltype(v)>>(entry.first)); },
                       entry.second);
    }
}
BENCHMARK(startUpReads)->Unit(benchmark::kMillisecond);

}  // namespace
