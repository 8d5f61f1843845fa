// A process killed at any moment of a save leaves a save file that loads whole. A child saves in a
// loop; the parent kills it with SIGKILL after a random delay, then checks the file, a thousand
// times. Each save writes a counter and a table holding the same counter, so a torn or mixed file
// shows, and the counter must never go back (a kill never resurrects an older file).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "save_fixture.h"

using game::OrderedMap;
using save_test::kFile;
using save_test::SaveFolderTest;

namespace {

constexpr int kKills = 1000;

game::SaveEntries generation(std::int32_t n) {
    OrderedMap<std::int32_t> table;
    for (int car = 0; car < 98; ++car) table.set("car" + std::to_string(car), n);
    return {{"table", table}, {"counter", n}};
}

// Saves generation after generation; tells the parent through `ready` once it is about to save,
// so that the kill's delay counts from there and not from the fork, whose cost varies by build.
[[noreturn]] void saveForever(const game::SaveStore& proto, int ready) {
    game::SaveStore s = proto;
    std::int32_t n = s.load<std::int32_t>("counter");
    char byte = 1;
    if (::write(ready, &byte, 1) != 1) ::_exit(4);
    for (;;) {
        ++n;
        // Single saves, as the game makes them: the kill may fall between them as well.
        for (const auto& [key, value] : generation(n)) s.save(key, value);
    }
}

TEST_F(SaveFolderTest, KilledWhileSavingLeavesAWholeFile) {
    auto s = store();
    s.saveAll(generation(0));
    // Delays spread over about three generations of saves, timed here on this machine and build.
    auto timedStart = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i)
        for (const auto& [key, value] : generation(0)) s.save(key, value);
    auto generationMicros = std::chrono::duration_cast<std::chrono::microseconds>(
        (std::chrono::steady_clock::now() - timedStart) / 5).count();
    std::mt19937 random(12345);
    std::uniform_int_distribution<long> delayMicros(0, 3 * std::max<long>(generationMicros, 100));
    std::int32_t last = 0;
    int advanced = 0, midWrite = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kKills; ++i) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            try {
                saveForever(s, ready[1]);
            } catch (...) {
                ::_exit(3);
            }
        }
        ::close(ready[1]);
        char byte = 0;
        ssize_t got = ::read(ready[0], &byte, 1);
        ::close(ready[0]);
        if (got == 1) ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child failed by itself at kill " << i;
        if (exists(kFile + ".tmp")) ++midWrite;

        // The counter is saved after the table, so the table may be one ahead but never behind.
        std::int32_t counter = s.load<std::int32_t>("counter");
        auto table = s.load<OrderedMap<std::int32_t>>("table");
        ASSERT_EQ(table.size(), 98u);
        std::int32_t inTable = table.valueAt(0);
        for (const auto& [key, value] : table) ASSERT_EQ(value, inTable) << key;
        ASSERT_TRUE(inTable == counter || inTable == counter + 1) << counter << " " << inTable;
        ASSERT_GE(counter, last) << "a kill brought back an older file";
        if (counter > last) ++advanced;
        last = counter;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Many kills must land after a whole generation, or the test would prove little.
    EXPECT_GT(advanced, kKills / 4);
    std::printf("[          ] %d kills in %.1f s: %d advanced the file (to counter %d), %d left a temporary file\n",
                kKills, seconds, advanced, last, midWrite);
}

}  // namespace
