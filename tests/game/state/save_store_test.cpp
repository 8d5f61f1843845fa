// The store's three operations on real files: round trips, the exact file text, member order,
// fresh initialisation vectors, and each failure the caller must be able to tell apart.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "save_fixture.h"

using game::OrderedMap;
using game::SaveValue;
using save_test::kFile;
using save_test::SaveFolderTest;

namespace {

// Makes a table whose keys are all different as long as entries shares no factor with 37, as 98
// does; otherwise keys repeat and the table comes out smaller. For 98 the numbers run 0, 37, 74,
// 13, so the fourth entry is "car13_stage_1_drift" with -2.25. The values are quarters, which a
// float holds exactly.
OrderedMap<float> carTable(int entries) {
    OrderedMap<float> table;
    // Keys in an order no sorting would give, so that a reordering shows.
    for (int i = 0; i < entries; ++i)
        table.set("car" + std::to_string((i * 37) % entries) + "_stage_" + std::to_string(1 + i % 3) + "_drift",
                  static_cast<float>(i) * 0.25f - 3.0f);
    return table;
}

// The expected text is written out by hand, so a mistake that writer and reader share, and that
// would cancel out in a round trip, still shows.
struct RoundTrip {
    const char* name;
    SaveValue value;
    std::string valueText;  // as the file must hold it after "value":
};

TEST_F(SaveFolderTest, EveryTypeRoundTripsWithItsExactText) {
    OrderedMap<std::string> paints;
    paints.set("hachiroku", "white / \"pearl\"");
    OrderedMap<engine::Vector3> tracks;
    tracks.set("s13", {-0.78f, 0, 1.35f});
    // The texts pin the format's less common choices: a float has at most seven significant
    // digits, with an exponent for very large or small values (12345680 becomes 1.234568E+07); a
    // slash and typographic quotes get a backslash; and the control character 0x01 is written raw,
    // not as an escape.
    const RoundTrip cases[] = {
        {"float 1.35", 1.35f, "1.35"},
        {"float whole", 35000.0f, "35000"},
        {"float negative", -0.78f, "-0.78"},
        {"float small", 1e-05f, "1E-05"},
        {"float large", 12345680.0f, "1.234568E+07"},
        {"int negative", std::int32_t{-25000}, "-25000"},
        {"bool", false, "false"},
        {"text slash and quote", std::string("a/b\"c"), "\"a\\/b\\\"c\""},
        {"text backslash", std::string("C:\\car"), "\"C:\\\\car\""},
        {"text typographic quotes", std::string("\xE2\x80\x9Chi\xE2\x80\x9D"), "\"\\\xE2\x80\x9Chi\\\xE2\x80\x9D\""},
        {"text controls", std::string("\t\n\r\b\f\x01"), std::string("\"\\t\\n\\r\\b\\f\x01\"")},
        {"vector", engine::Vector3{-0.78f, 0.1f, 2}, "{\"x\":-0.78,\"y\":0.1,\"z\":2}"},
        {"quaternion", engine::Quaternion{0, 0.3826834f, 0, 0.9238795f}, "{\"x\":0,\"y\":0.3826834,\"z\":0,\"w\":0.9238795}"},
        {"empty table", OrderedMap<bool>{}, "{}"},
        {"table of texts", paints, "{\"hachiroku\":\"white \\/ \\\"pearl\\\"\"}"},
        {"table of vectors", tracks, "{\"s13\":{\"x\":-0.78,\"y\":0,\"z\":1.35}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = store();
        s.save("k", c.value);
        // The tag is taken from saveTypeTag itself, so this checks only that it is written. The
        // literal tags are pinned by the tests further down.
        EXPECT_EQ(plainText(),
                  "{\"k\":{\"__type\":\"" + game::saveTypeTag(c.value) + "\",\"value\":" + c.valueText + "}}");
        // load needs its type at compile time, so the visit takes it from whichever alternative
        // the case holds.
        std::visit([&](const auto& expected) {
            using T = std::decay_t<decltype(expected)>;
            EXPECT_TRUE(s.load<T>("k") == expected);
        }, c.value);
        // Each case starts without a file, so "k" is written new and does not replace the value of
        // the case before.
        folder().remove(kFile);
    }
}

TEST_F(SaveFolderTest, TableOf98EntriesKeepsItsOrder) {
    auto s = store();
    OrderedMap<float> table = carTable(98);
    s.save("brakeTorque_Data", table);
    s.save("wallet", 1);  // carried-over value text must keep the order too
    auto loaded = s.load<OrderedMap<float>>("brakeTorque_Data");
    EXPECT_EQ(loaded.keys(), table.keys());
    EXPECT_TRUE(loaded == table);
}

TEST_F(SaveFolderTest, KeySavedAgainMovesToTheFrontOthersKeepOrder) {
    auto s = store();
    s.save("a", 1);
    s.save("b", 2);
    s.save("c", 3);
    EXPECT_EQ(plainText(),
              "{\"c\":{\"__type\":\"std::int32_t\",\"value\":3},\"b\":{\"__type\":\"std::int32_t\",\"value\":2},"
              "\"a\":{\"__type\":\"std::int32_t\",\"value\":1}}");
    // The key moves from the middle to the front, c b a becoming b c a, and may change its type
    // from number to text on the way.
    s.save("b", "two");
    EXPECT_EQ(plainText(),
              "{\"b\":{\"__type\":\"std::string\",\"value\":\"two\"},\"c\":{\"__type\":\"std::int32_t\",\"value\":3},"
              "\"a\":{\"__type\":\"std::int32_t\",\"value\":1}}");
    EXPECT_EQ(s.load<std::string>("b"), "two");
}

TEST_F(SaveFolderTest, OtherMembersAreCarriedOverVerbatim) {
    // Tags and value texts of members this build did not write (indented, tagless, foreign tag)
    // survive a save of another key unchanged.
    writePlain("{ \"old\" : { \"__type\" : \"Foreign.Tag\" , \"value\" : { \"x\" : 1 , \"y\" : 2 , \"z\" : 3 } },"
               "\"bare\":{\"value\":7} }");
    // Spaces inside a value are kept, while those around keys and tags are dropped. The member
    // without a tag does not gain one.
    store().save("new", true);
    EXPECT_EQ(plainText(),
              "{\"new\":{\"__type\":\"bool\",\"value\":true},"
              "\"old\":{\"__type\":\"Foreign.Tag\",\"value\":{ \"x\" : 1 , \"y\" : 2 , \"z\" : 3 }},"
              "\"bare\":{\"value\":7}}");
    // The foreign tag does not stop the load; the value has the shape of a vector and reads as
    // one.
    EXPECT_EQ(store().load<engine::Vector3>("old"), (engine::Vector3{1, 2, 3}));
}

TEST_F(SaveFolderTest, SameValuesTwiceGiveDifferentFilesThatLoadAlike) {
    auto s = store();
    s.save("wallet", 25000);
    engine::Bytes first = bytesOf();
    s.save("wallet", 25000);
    engine::Bytes second = bytesOf();
    EXPECT_NE(first, second);
    // The first 16 bytes differ even for equal content, while both files open to the same text
    // below.
    EXPECT_NE(engine::Bytes(first.begin(), first.begin() + 16), engine::Bytes(second.begin(), second.begin() + 16));
    EXPECT_EQ(game::openSaveBytes(first, save_test::kPassword), game::openSaveBytes(second, save_test::kPassword));
    EXPECT_EQ(s.load<std::int32_t>("wallet"), 25000);
}

TEST_F(SaveFolderTest, WithoutAFileNothingExistsAndTheFirstSaveHoldsOnlyItsKey) {
    auto s = store();
    EXPECT_FALSE(s.keyExists("itsFirstStart"));
    EXPECT_FALSE(s.keyExists(""));
    // A load without a file has its own error, apart from the one for a missing key, whereas
    // keyExists simply answers false.
    EXPECT_THROW(s.load<bool>("itsFirstStart"), game::SaveFileMissingError);
    s.save("itsFirstStart", false);
    EXPECT_EQ(plainText(), "{\"itsFirstStart\":{\"__type\":\"bool\",\"value\":false}}");
    EXPECT_TRUE(s.keyExists("itsFirstStart"));
    EXPECT_FALSE(s.keyExists("itsfirststart"));  // keys compare exactly
}

TEST_F(SaveFolderTest, MissingKeyNamesTheKeyAndThePath) {
    auto s = store();
    s.save("wallet", 1);
    // The message has to be read, so the exception is caught by hand; FAIL covers the case where
    // nothing is thrown.
    try {
        s.load<std::int32_t>("buildVersion");
        FAIL() << "no failure";
    } catch (const game::SaveKeyMissingError& e) {
        EXPECT_NE(std::string(e.what()).find("buildVersion"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find(s.path().string()), std::string::npos);
    }
}

TEST_F(SaveFolderTest, WrongTypeFailsTheLoadNotTheFile) {
    auto s = store();
    s.save("current_car", "hachiroku");
    EXPECT_THROW(s.load<std::int32_t>("current_car"), game::SaveValueError);
    EXPECT_THROW(s.load<OrderedMap<bool>>("current_car"), game::SaveValueError);
    // The same store still reads the value with its right type, so the two failures above concern
    // the request and not the file.
    EXPECT_EQ(s.load<std::string>("current_car"), "hachiroku");
}

TEST_F(SaveFolderTest, UnreadableFileFailsEveryOperationAndIsNeverOverwritten) {
    store().save("wallet", 5);
    struct Damage {
        const char* name;
        void (*apply)(engine::Bytes&);
    };
    // The flipped byte keeps the length, the other three change it. An empty file still exists, so
    // it must count as unreadable and not as missing.
    const Damage damages[] = {
        {"truncated", [](engine::Bytes& b) { b.resize(b.size() - 5); }},
        {"last block flipped", [](engine::Bytes& b) { b.back() ^= 0x5A; }},
        {"too short", [](engine::Bytes& b) { b.resize(10); }},
        {"empty", [](engine::Bytes& b) { b.clear(); }},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.name);
        // The damaged file of the previous round has to go first, since the save on the next line
        // would refuse to replace it.
        folder().remove(kFile);
        store().save("wallet", 5);
        engine::Bytes bytes = bytesOf();
        d.apply(bytes);
        folder().write(kFile, bytes);
        EXPECT_THROW(store().keyExists("wallet"), game::SaveUnreadableError);
        EXPECT_THROW(store().load<std::int32_t>("wallet"), game::SaveUnreadableError);
        // A save carries the other members over from the old file. If it cannot read them it must
        // stop, or they would be lost.
        EXPECT_THROW(store().save("wallet", 6), game::SaveUnreadableError);
        EXPECT_EQ(bytesOf(), bytes);
    }
}

TEST_F(SaveFolderTest, AnotherPasswordCannotReadOrReplaceTheFile) {
    store().save("wallet", 5);
    engine::Bytes before = bytesOf();
    auto other = store("another password, 32 characters!");
    // A wrong password is reported just like damage, so a caller cannot tell the two apart by the
    // error type.
    EXPECT_THROW(other.keyExists("wallet"), game::SaveUnreadableError);
    EXPECT_THROW(other.save("wallet", 1), game::SaveUnreadableError);
    EXPECT_EQ(bytesOf(), before);
}

TEST_F(SaveFolderTest, TextThatIsNotASaveObjectIsUnreadable) {
    writePlain("not an object");
    EXPECT_THROW(store().keyExists("x"), game::SaveUnreadableError);
}

TEST_F(SaveFolderTest, LeftoverTemporaryFileIsNeverRead) {
    // The leftover is a complete save text with a wallet, so keyExists would answer true if the
    // store ever looked at it.
    writePlain("{\"wallet\":{\"value\":99}}", kFile + ".tmp");
    EXPECT_FALSE(store().keyExists("wallet"));
    store().save("other", 1);
    EXPECT_FALSE(store().keyExists("wallet"));
    EXPECT_FALSE(exists(kFile + ".tmp"));  // the next save wrote over it and renamed it into place
}

TEST_F(SaveFolderTest, BackupHoldsThePreviousFile) {
    auto s = store();
    s.save("wallet", 1);
    // The first save has no earlier file to keep, so there is no backup yet.
    EXPECT_FALSE(exists(s.backupName()));
    s.save("wallet", 2);
    // The backup is a full save file under the same password, so a store opened on its name can
    // read it.
    EXPECT_EQ(game::SaveStore(folder(), s.backupName(), save_test::kPassword).load<std::int32_t>("wallet"), 1);
    EXPECT_EQ(s.load<std::int32_t>("wallet"), 2);
}

TEST_F(SaveFolderTest, BatchWritesTheSameTextAsSingleSaves) {
    // Each save puts its key in front, so the file ends up as frontTrackWidth_Data, wallet with
    // 24000, generalVolume, purchased_cars, current_car, itsFirstStart. The stored current_car is
    // replaced and itsFirstStart is carried over.
    const game::SaveEntries entries = {
        {"wallet", std::int32_t{25000}},
        {"current_car", std::string("hachiroku")},
        {"purchased_cars", OrderedMap<bool>{}},
        {"generalVolume", 1.0f},
        {"wallet", std::int32_t{24000}},  // a key twice: the later save decides value and place
        {"frontTrackWidth_Data", OrderedMap<engine::Vector3>{}},
    };
    writePlain("{\"itsFirstStart\":{\"__type\":\"bool\",\"value\":false},\"current_car\":{\"value\":\"s13\"}}");
    auto s = store();
    for (const auto& [key, value] : entries) s.save(key, value);
    std::string single = plainText();

    // The batch starts from the same text as the single saves. The plain texts are compared,
    // because the sealed bytes differ on every save.
    writePlain("{\"itsFirstStart\":{\"__type\":\"bool\",\"value\":false},\"current_car\":{\"value\":\"s13\"}}");
    s.saveAll(entries);
    EXPECT_EQ(plainText(), single);
    EXPECT_EQ(s.load<std::int32_t>("wallet"), 24000);
}

TEST_F(SaveFolderTest, GameStoreUsesThePersistentFolderAndTheBuildPassword) {
    // The root is set before persistent() is called, so that the store lands in the test folder.
    engine::DataFolder::setPersistentRoot(root / "data");
    auto s = game::SaveStore::persistent(kFile);
    s.save("wallet", 25000);
    EXPECT_EQ(s.path(), root / "data" / kFile);
    EXPECT_EQ(s.load<std::int32_t>("wallet"), 25000);
    // The same file cannot be opened with the test password, which shows that persistent() uses a
    // different one.
    EXPECT_THROW(game::SaveStore(engine::DataFolder(root / "data"), kFile, save_test::kPassword).keyExists("wallet"),
                 game::SaveUnreadableError);
}

TEST_F(SaveFolderTest, RefusesNamesOutsideTheFolder) {
    // The constructor itself throws, so no store for such a name ever exists.
    EXPECT_THROW(game::SaveStore(folder(), "../save.kx3", save_test::kPassword), std::invalid_argument);
}

}  // namespace
