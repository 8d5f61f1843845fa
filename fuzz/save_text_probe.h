// The checks every save-reader fuzz target runs on a decrypted save text. Besides never crashing,
// the reader must keep two promises: a text it accepts, written back by the store, reads to the
// same members; and a value it reads as an exact type (integers, booleans, texts and tables of
// them) is written and read back unchanged. A broken promise aborts, which the fuzzer reports.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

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

/// Parses `text` as a save text and, when it reads, checks every member against the promises above.
inline void probeText(std::string_view text) {
    game::SaveDocument doc;
    try {
        doc = game::SaveDocument::parse(text);
    } catch (const game::SaveUnreadableError&) {
        return;
    }
    auto again = game::readSaveMembers(doc.text());
    check(again.size() == doc.members().size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        const auto& a = again[i];
        const auto& b = doc.members()[i];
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
    }
}

}  // namespace save_probe
