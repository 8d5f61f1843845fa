// The save file's text held as its list of members, in file order. A save puts its member first
// and carries every other member over unchanged, value text and type tag included. A member whose
// key or entry object does not read is listed (with its problem) but never written back: the
// start-up copies such a file aside before the first save.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/state/save_reader.h"
#include "game/state/save_value.h"

namespace game {

/// The members of one save text.
class SaveDocument {
public:
    /// An empty object, as before the first save.
    SaveDocument() = default;
    /// Reads a decrypted text; throws SaveUnreadableError when it is not a save object.
    static SaveDocument parse(std::string_view text);

    /// The member under `key` (it may be one that does not read), or nullptr.
    const SaveMember* find(std::string_view key) const;
    /// How many members do not read.
    std::size_t unreadableCount() const;
    /// Writes `value` under `key` as the first member; an older member of that key goes, the
    /// others keep their order.
    void put(const std::string& key, const SaveValue& value);
    /// The compact text: no whitespace, members in order, those that do not read left out.
    std::string text() const;
    /// The members in file order.
    const std::vector<SaveMember>& members() const { return members_; }

private:
    std::vector<SaveMember> members_;
};

}  // namespace game
