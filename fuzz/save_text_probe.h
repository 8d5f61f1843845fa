// The checks every save-reader fuzz target runs on a decrypted save text. Besides never crashing,
// the reader must keep three promises: a text it accepts, written back by the store, reads to the
// same members (less those that did not read, which are never written back); a table read entry
// by entry is whole exactly when its strict read succeeds; and a value it reads as an exact type
// (integers, booleans, texts and tables of them) is written and read back unchanged. A broken promise aborts, which the fuzzer reports.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/save_document.h"
#include "game/state/save_format.h"
#include "game/state/save_reader.h"

namespace save_probe {

inline void check(bool ok) {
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
// succeeds, and then with as many entries.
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

/// Parses `text` as a save text and, when it reads, checks every member against the promises above.
inline void probeText(std::string_view text) {
    game::SaveDocument doc;
    try {
        doc = game::SaveDocument::parse(text);
    } catch (const game::SaveUnreadableError&) {
        return;
    }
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

}  // namespace save_probe
