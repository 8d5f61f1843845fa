// The seed corpus of the reader's fuzz target: real files the store wrote (".kx3", under the test
// password) beside their decrypted texts (".txt"), in tests/data/save_corpus. Run with
// SLIPANGLE_WRITE_SAVE_CORPUS=1 to write them afresh; otherwise the test checks that every
// committed seed still decrypts to its text and reads whole, so a change of the format shows here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "game/state/save_reader.h"
#include "save_fixture.h"

using game::OrderedMap;
using save_test::kFile;
using save_test::SaveFolderTest;

namespace {

// Builds named save files through a store, and checks the committed copy of each. One table pairs
// each seed's name with the function that writes it; the single test walks that table, optionally
// regenerates the two files of a seed, then decrypts, splits and reads them. Without the
// environment variable no write function runs, so an edit to one takes effect only after the
// corpus is written again.
const std::filesystem::path kCorpus = std::filesystem::path(SLIPANGLE_SOURCE_DIR) / "tests" / "data" / "save_corpus";

struct Seed {
    // Stem of both files of the seed, and the label of its failures.
    const char* name;
    // Gets the fixture beside the store so that a seed can also put a file into the folder
    // directly, as "indented" does.
    std::function<void(game::SaveStore&, const SaveFolderTest&)> write;
};

// Saves one entry at a time, so the order of the entries and any repeats among the calls shape the
// resulting file.
void saveEach(game::SaveStore& s, const game::SaveEntries& entries) {
    for (const auto& [key, value] : entries) s.save(key, value);
}

const Seed kSeeds[] = {
    {"first_start", [](game::SaveStore& s, const SaveFolderTest&) {
         auto game = save_sample::pauseSave();
         // Keeps the first 17 entries only; "complete" splits its list at the same index.
         game.resize(17);
         saveEach(s, game);
         saveEach(s, {save_sample::markers()[0], save_sample::markers()[1]});
     }},
    {"complete", [](game::SaveStore& s, const SaveFolderTest&) {
         auto all = save_sample::pauseSave();
         saveEach(s, {all.begin(), all.begin() + 17});
         saveEach(s, {save_sample::markers()[0], save_sample::markers()[1]});
         saveEach(s, {all.begin() + 17, all.end()});
         saveEach(s, {save_sample::markers()[2]});
         // Saves the first 17 keys a second time, so the seed covers entries that are replaced in
         // a file already holding all the others.
         saveEach(s, {all.begin(), all.begin() + 17});
     }},
    {"edge_values", [](game::SaveStore& s, const SaveFolderTest&) {
         OrderedMap<std::int32_t> ints;
         // Written as a subtraction because 2147483648 does not fit an int, so negating it would
         // give a wider type.
         ints.set("min", -2147483647 - 1);
         ints.set("max", 2147483647);
         OrderedMap<engine::Quaternion> spins;
         spins.set("spawn", engine::Quaternion::euler(0, 90, 0));
         OrderedMap<float> floats;
         // The key is the table's size before the insertion, so the nine floats get the keys "0"
         // to "8".
         for (float f : {1.35f, 35000.0f, -0.78f, 1e-05f, 12345678.0f, 0.0001f, -0.0f, 3.4028235e38f, 1e-45f})
             floats.set(std::to_string(floats.size()), f);
         // The space before "end" also closes the escape \x1F; a hex escape takes in every hex
         // digit that follows it, and "e" is one.
         s.save("texts", std::string("a/b\"c\\d\xE2\x80\x9Cq\xE2\x80\x9D\t\n\r\b\f\x01\x1F end"));
         s.save("empty", OrderedMap<bool>{});
         s.save("ints", ints);
         s.save("spins", spins);
         s.save("floats", floats);
         s.save("vector", engine::Vector3{-0.78f, 0, 1.35f});
         s.save("vector", engine::Vector3{1, 2, 3});  // saved twice: moves to the front
     }},
    {"indented", [](game::SaveStore& s, const SaveFolderTest& t) {
         // Seals hand-written text past the store, to get spacing, entries without a tag and a
         // capital TRUE into the file before the store saves to it.
         t.folder().write(kFile, game::sealSaveText(
             "{\n  \"bare\" : { \"value\" : 7 },\n  \"tagged\" : {\n    \"__type\" : \"bool\",\n    \"value\" : TRUE\n  },\n"
             "  \"table\" : { \"value\" : { \"k\" : { \"x\" : 1 , \"y\" : 2 , \"z\" : 3 } } }\n}\n",
             save_test::kPassword));
         s.save("wallet", 100);
     }},
};

// Binary mode keeps line ends as they are; a file that cannot be opened gives an empty string.
std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every member of a seed must read as at least one of the storable types.
bool readsAsSomeType(const std::string& valueText) {
    int ok = 0;
// Catches only the error for a value that does not fit the type; another exception escapes and
// fails the test.
#define GAME_SAVE_TRY(T) try { game::readSaveValue<T>(valueText); ++ok; } catch (const game::SaveValueError&) {}
    GAME_SAVE_TYPES(GAME_SAVE_TRY)
#undef GAME_SAVE_TRY
    return ok > 0;
}

TEST_F(SaveFolderTest, SeedCorpusReadsWhole) {
    // Only the variable's presence counts, so setting it to 0 also rewrites the corpus.
    const bool writeCorpus = std::getenv("SLIPANGLE_WRITE_SAVE_CORPUS") != nullptr;
    if (writeCorpus) std::filesystem::create_directories(kCorpus);
    for (const Seed& seed : kSeeds) {
        SCOPED_TRACE(seed.name);
        std::filesystem::path bytesPath = kCorpus / (std::string(seed.name) + ".kx3");
        std::filesystem::path textPath = kCorpus / (std::string(seed.name) + ".txt");
        if (writeCorpus) {
            // All seeds share one temporary folder, so without this a seed would start from the
            // file of the seed before it.
            folder().remove(kFile);
            auto s = store();
            seed.write(s, *this);
            std::filesystem::copy_file(s.path(), bytesPath, std::filesystem::copy_options::overwrite_existing);
            // The unnamed stream is closed at the end of this statement, so the text is complete
            // on disk when it is read back below.
            std::ofstream(textPath, std::ios::binary) << plainText();
        }
        ASSERT_TRUE(std::filesystem::exists(bytesPath)) << "run once with SLIPANGLE_WRITE_SAVE_CORPUS=1";
        std::string text = readText(textPath);
        std::string bytes = readText(bytesPath);
        // Compares decrypted text, since each encryption draws a fresh initialisation vector and
        // the bytes would differ between writes.
        EXPECT_EQ(game::openSaveBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                                      save_test::kPassword), text);
        auto members = game::readSaveMembers(text);
        // An empty list would let the loop below pass without checking anything.
        EXPECT_FALSE(members.empty());
        for (const auto& m : members) EXPECT_TRUE(readsAsSomeType(m.valueText)) << m.key;
    }
}

}  // namespace
