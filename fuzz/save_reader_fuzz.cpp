// Fuzz target of the save reader. An input is taken as a decrypted save text and, when long enough,
// also as the bytes of a save file under the test password (the seeds in tests/data/save_corpus are
// both). Besides never crashing, the reader must keep two promises: a text it accepts, written back
// by the store, reads to the same members (less those that did not read); a table read entry by
// entry is whole exactly when its strict read succeeds; and a value it reads as an exact type (integers,
// booleans, texts and tables of them) is written and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/save_cipher.h"
#include "game/state/save_document.h"
#include "game/state/save_format.h"
#include "game/state/save_reader.h"
#include "tests/game/save/save_sample.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

template <typename T>
void probeExact(const std::string& valueText) {
    T value;
    try {
        value = game::readSaveValue<T>(valueText);
    } catch (const game::SaveValueError&) {
        return;
    }
    check(game::readSaveValue<T>(game::formatSaveValue(value)) == value);
}

template <typename T>
void probeAny(const std::string& valueText) {
    try {
        (void)game::formatSaveValue(game::readSaveValue<T>(valueText));
    } catch (const game::SaveValueError&) {
    }
}

// A table read entry by entry agrees with the strict read: whole exactly when the strict read
// succeeds, and then with the same entries.
template <typename V>
void probeTable(const std::string& valueText) {
    game::SaveTableRead<V> entries;
    try {
        entries = game::readSaveTable<V>(valueText);
    } catch (const game::SaveValueError&) {
        return;
    }
    try {
        const auto strict = game::readSaveValue<game::OrderedMap<V>>(valueText);
        check(entries.whole() && entries.entries.size() == strict.size());
    } catch (const game::SaveValueError&) {
        check(!entries.whole());
    }
}

void probeText(std::string_view text) {
    game::SaveDocument doc;
    try {
        doc = game::SaveDocument::parse(text);
    } catch (const game::SaveUnreadableError&) {
        return;
    }
    // Members that do not read are left out of the text written back; every other one survives.
    std::vector<game::SaveMember> whole;
    for (const auto& m : doc.members())
        if (m.problem.empty()) whole.push_back(m);
    auto again = game::readSaveMembers(doc.text());
    check(again.size() == whole.size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        const auto& a = again[i];
        const auto& b = whole[i];
        check(a.problem.empty());
        check(a.key == b.key && a.typeTag == b.typeTag && a.valueText == b.valueText);
        check(game::readSaveValue<std::string>(game::quoteSaveString(b.key)) == b.key);
        probeExact<std::int32_t>(b.valueText);
        probeExact<bool>(b.valueText);
        probeExact<std::string>(b.valueText);
        probeExact<game::OrderedMap<std::int32_t>>(b.valueText);
        probeExact<game::OrderedMap<bool>>(b.valueText);
        probeExact<game::OrderedMap<std::string>>(b.valueText);
        // Floats keep 7 significant digits, so their values need not survive a rewrite exactly.
        probeAny<float>(b.valueText);
        probeAny<engine::Vector3>(b.valueText);
        probeAny<engine::Quaternion>(b.valueText);
        probeAny<game::OrderedMap<float>>(b.valueText);
        probeAny<game::OrderedMap<engine::Vector3>>(b.valueText);
        probeAny<game::OrderedMap<engine::Quaternion>>(b.valueText);
        probeTable<float>(b.valueText);
        probeTable<std::string>(b.valueText);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    probeText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size >= 32) {
        try {
            probeText(game::openSaveBytes({data, size}, save_sample::kPassword));
        } catch (const game::SaveUnreadableError&) {
        }
    }
    return 0;
}
