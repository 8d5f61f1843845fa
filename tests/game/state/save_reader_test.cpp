// What the reader accepts and what it refuses: the tolerance the format allows (whitespace, entries
// without a tag) and every fault reported as its typed failure rather than a wrong value.
#include <gtest/gtest.h>

#include <string>

#include "game/state/save_document.h"
#include "game/state/save_reader.h"

using game::OrderedMap;
using game::readSaveMembers;
using game::readSaveValue;

namespace {

TEST(SaveReader, MembersInFileOrderWithRawValueText) {
    auto members = readSaveMembers(
        "{\"b\":{\"__type\":\"float\",\"value\":1.35},\"a\":{\"__type\":\"t\",\"value\":{\"k\":{\"x\":1,\"y\":2,\"z\":3}}}}");
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].key, "b");
    EXPECT_EQ(members[0].typeTag, "float");
    EXPECT_EQ(members[0].valueText, "1.35");
    EXPECT_EQ(members[1].key, "a");
    EXPECT_EQ(members[1].valueText, "{\"k\":{\"x\":1,\"y\":2,\"z\":3}}");
}

TEST(SaveReader, AcceptsIndentedTextAndEntriesWithoutTag) {
    auto members = readSaveMembers(" \n{\n  \"wallet\" : { \"value\" : 25000 } ,\r\n\t\"on\":{\"value\":TRUE}\n}\n");
    ASSERT_EQ(members.size(), 2u);
    EXPECT_FALSE(members[0].typeTag.has_value());
    EXPECT_EQ(readSaveValue<std::int32_t>(members[0].valueText), 25000);
    EXPECT_TRUE(readSaveValue<bool>(members[1].valueText));
    EXPECT_TRUE(readSaveMembers("{}").empty());
}

TEST(SaveReader, RepeatedKeyKeepsTheFirstMember) {
    auto members = readSaveMembers("{\"a\":{\"value\":1},\"b\":{\"value\":2},\"a\":{\"value\":3}}");
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].valueText, "1");
}

TEST(SaveReader, RefusesTextThatIsNotASaveObject) {
    // Faults of the layout: no member's end can be found, so nothing of the text reads.
    const char* cases[] = {
        "",
        "   ",
        "[]",
        "\xEF\xBB\xBF{}",                                   // byte-order mark
        "{",
        "{\"a\":{\"value\":1}",                             // unclosed
        "{\"a\":{\"value\":1}}x",                           // text after the object
        "{\"a\":{\"value\":\"open}}",                       // unterminated string
        "{\"a\":{\"value\":}}",                             // no value
        "{\"a\":{\"value\":{\"k\":}}}",                     // nested member without value
        "{\"a\":{\"value\":1},}",                           // trailing comma
        "{a:{\"value\":1}}",                                // unquoted key
    };
    for (const char* text : cases) EXPECT_THROW(readSaveMembers(text), game::SaveUnreadableError) << text;
}

TEST(SaveReader, AMemberThatDoesNotReadFailsAloneAndIsNeverWrittenBack) {
    // Faults inside one member's key or entry object: that member is listed with its problem, the
    // members around it read, and the text written back leaves it out.
    const char* cases[] = {
        "{\"a\":1}",                                        // member without an entry object
        "{\"a\":{\"val\":1}}",                              // other name in the entry
        "{\"a\":{\"__type\":\"int\",\"note\":1,\"value\":1}}",  // extra name beside the value
        "{\"a\":{\"value\":1,\"__type\":\"int\"}}",         // tag after the value
        "{\"a\":{\"__type\":\"int\"}}",                     // tag without value
        "{\"a\":{\"__type\":3,\"value\":1}}",               // tag not a string
        "{\"a\":{\"__type\":\"in\xFFt\",\"value\":1}}",      // tag not UTF-8
        "{\"a\xC0\xAF\":{\"value\":1}}",                      // key not UTF-8 (an overlong '/')
        "{\"\\q\":{\"value\":1}}",                          // key with an unknown escape
    };
    for (const char* inner : cases) {
        std::string text = inner;
        text = "{\"before\":{\"value\":1}," + text.substr(1, text.size() - 2) + ",\"after\":{\"value\":2}}";
        auto members = readSaveMembers(text);
        ASSERT_EQ(members.size(), 3u) << text;
        EXPECT_EQ(members[0].valueText, "1");
        EXPECT_FALSE(members[1].problem.empty()) << text;
        EXPECT_EQ(members[2].valueText, "2");
        game::SaveDocument doc = game::SaveDocument::parse(text);
        EXPECT_EQ(doc.unreadableCount(), 1u);
        EXPECT_EQ(doc.text(), "{\"before\":{\"value\":1},\"after\":{\"value\":2}}");
    }
}

TEST(SaveReader, StringsMustBeUtf8) {
    EXPECT_EQ(readSaveValue<std::string>("\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""), "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80");
    EXPECT_EQ(readSaveValue<std::string>("\"tab\there\x01\""), "tab\there\x01");  // raw control characters stay
    const char* bad[] = {
        "\"\xFF\"",                  // never a UTF-8 byte
        "\"\x80\"",                  // stray continuation byte
        "\"\xC3\"",                  // cut short at the end
        "\"\xC3\\n\"",              // cut short by an escape
        "\"\xC0\xAF\"",              // overlong
        "\"\xED\xA0\x80\"",          // an encoded surrogate
        "\"\xF4\x90\x80\x80\"",      // beyond U+10FFFF
    };
    for (const char* text : bad) EXPECT_THROW(readSaveValue<std::string>(text), game::SaveValueError) << text;
    // Inside a table the bad string fails its entry only.
    auto table = game::readSaveTable<std::string>("{\"a\":\"x\",\"b\":\"\xFF\",\"c\":\"z\"}");
    EXPECT_EQ(table.entries.keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(table.failed, std::vector<std::string>{"b"});
}

TEST(SaveReader, TablesReadEntryByEntry) {
    auto table = game::readSaveTable<float>("{\"a\":1,\"b\":oops,\"c\":3,\"\xFF\":4,\"a\":5,\"d\":\"6\"}");
    EXPECT_EQ(table.entries.keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(table.entries.at("a"), 1.0f);  // a repeated key keeps its first value
    EXPECT_EQ(table.failed, (std::vector<std::string>{"b", "a", "d"}));
    EXPECT_EQ(table.lostKeys, 1);
    EXPECT_FALSE(table.whole());
    EXPECT_TRUE(game::readSaveTable<bool>("{}").whole());
    EXPECT_THROW(game::readSaveTable<bool>("true"), game::SaveValueError);
    EXPECT_THROW(game::readSaveTable<bool>("{\"a\":true"), game::SaveValueError);
}

TEST(SaveReader, RefusesHostileNestingWithoutCrashing) {
    std::string deep = "{\"a\":{\"value\":" + std::string(100000, '{');
    EXPECT_THROW(readSaveMembers(deep), game::SaveUnreadableError);
}

TEST(SaveReader, ValuesReadAsTheTypeAsked) {
    EXPECT_EQ(readSaveValue<std::int32_t>("+17"), 17);
    EXPECT_EQ(readSaveValue<std::int32_t>("-2147483648"), -2147483647 - 1);
    EXPECT_FALSE(readSaveValue<bool>("False"));
    EXPECT_EQ(readSaveValue<float>("1.234568E+07"), 12345680.0f);
    EXPECT_EQ(readSaveValue<float>("-0.5e1"), -5.0f);
    EXPECT_EQ(readSaveValue<std::string>("\"\\u00e9\\ud83d\\ude00\""), "\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(readSaveValue<engine::Vector3>("{\"z\":3,\"x\":1,\"y\":2}"), (engine::Vector3{1, 2, 3}));
    auto table = readSaveValue<OrderedMap<float>>("{ \"b\" : 2 , \"a\" : 1 }");
    EXPECT_EQ(table.keys(), (std::vector<std::string>{"b", "a"}));
}

TEST(SaveReader, ValueThatDoesNotParseAsTheTypeFails) {
    auto fails = [](auto read, const char* text) { EXPECT_THROW(read(text), game::SaveValueError) << text; };
    auto asInt = [](const char* t) { return readSaveValue<std::int32_t>(t); };
    auto asBool = [](const char* t) { return readSaveValue<bool>(t); };
    auto asFloat = [](const char* t) { return readSaveValue<float>(t); };
    auto asText = [](const char* t) { return readSaveValue<std::string>(t); };
    auto asVector = [](const char* t) { return readSaveValue<engine::Vector3>(t); };
    auto asTable = [](const char* t) { return readSaveValue<OrderedMap<bool>>(t); };
    fails(asInt, "1.5");
    fails(asInt, "2147483648");
    fails(asInt, "+-1");
    fails(asInt, "\"5\"");
    fails(asInt, "0x10");
    fails(asBool, "yes");
    fails(asBool, "1");
    fails(asFloat, "abc");
    fails(asFloat, "1,5");
    fails(asFloat, "1e60");
    fails(asFloat, "\"1\"");
    fails(asText, "hello");
    fails(asVector, "{\"x\":1,\"y\":2}");
    fails(asVector, "{\"x\":1,\"y\":2,\"z\":3,\"w\":4}");
    fails(asVector, "{\"x\":1,\"x\":2,\"z\":3}");
    fails(asTable, "{\"a\":true,\"a\":false}");
    fails(asTable, "{\"a\":1}");
    fails(asTable, "true");
}

}  // namespace
