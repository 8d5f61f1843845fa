#include "game/state/save_document.h"

#include <algorithm>

#include "game/state/save_format.h"

namespace game {

SaveDocument SaveDocument::parse(std::string_view text) {
    SaveDocument doc;
    doc.members_ = readSaveMembers(text);
    return doc;
}

const SaveMember* SaveDocument::find(std::string_view key) const {
    auto it = std::find_if(members_.begin(), members_.end(), [&](const SaveMember& m) { return m.key == key; });
    return it == members_.end() ? nullptr : &*it;
}

void SaveDocument::put(const std::string& key, const SaveValue& value) {
    std::erase_if(members_, [&](const SaveMember& m) { return m.key == key; });
    members_.insert(members_.begin(), SaveMember{key, saveTypeTag(value), formatSaveValue(value)});
}

std::string SaveDocument::text() const {
    std::string out = "{";
    for (std::size_t i = 0; i < members_.size(); ++i) {
        const SaveMember& m = members_[i];
        if (i > 0) out += ',';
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
