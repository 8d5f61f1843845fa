/*
 * Keeps a save text as an ordered member list that parse fills, put edits and text writes out
 * again. Values stay as text, so carrying a member over needs no knowledge of its type.
 */
#include "game/state/save_document.h"

#include <algorithm>

#include "game/state/save_format.h"

namespace game {

SaveDocument SaveDocument::parse(std::string_view text) {
    SaveDocument doc;
    doc.members_ = readSaveMembers(text);
    return doc;
}

// The pointer goes into the member list, so a later put can leave it dangling.
const SaveMember* SaveDocument::find(std::string_view key) const {
    auto it = std::find_if(members_.begin(), members_.end(), [&](const SaveMember& m) { return m.key == key; });
    return it == members_.end() ? nullptr : &*it;
}

std::size_t SaveDocument::unreadableCount() const {
    return static_cast<std::size_t>(std::count_if(members_.begin(), members_.end(), [](const SaveMember& m) { return !m.problem.empty(); }));
}

void SaveDocument::put(const std::string& key, const SaveValue& value) {
    // Removes every member of this key, duplicates and unreadable ones too, so that find then
    // meets the new one.
    std::erase_if(members_, [&](const SaveMember& m) { return m.key == key; });
    members_.insert(members_.begin(), SaveMember{key, saveTypeTag(value), formatSaveValue(value)});
}

std::string SaveDocument::text() const {
    std::string out = "{";
    bool first = true;
    for (const SaveMember& m : members_) {
        if (!m.problem.empty()) continue;
        if (!first) out += ',';
        // Cleared only once a member is written, so skipped ones at the front leave no stray
        // comma.
        first = false;
        out += quoteSaveString(m.key);
        out += ":{";
        if (m.typeTag) {
            out += "\"__type\":";
            out += quoteSaveString(*m.typeTag);
            out += ',';
        }
        out += "\"value\":";
        out += m.valueText;
        out += '}';
    }
    out += '}';
    return out;
}

}  // namespace game
