// Edits of a save file from outside the game, as damage or another program would leave it: the
// file is decrypted under the build's password, its members changed, and the text sealed again in
// the game's own layout. Shared by the state tests and the damaged start-ups.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/data_folder.h"
#include "engine/platform/save_password.h"
#include "game/state/save_cipher.h"
#include "game/state/save_document.h"
#include "game/state/save_format.h"

namespace save_patch {

/// The decrypted text of `name` in `folder`.
inline std::string plainText(const std::filesystem::path& folder, const std::string& name = "save.kx3") {
    return game::openSaveBytes(engine::DataFolder(folder).read(name), std::string(engine::savePassword()));
}

/// Writes `text` encrypted under the build's password as `name` in `folder`.
inline void writePlain(const std::filesystem::path& folder, const std::string& text, const std::string& name = "save.kx3") {
    engine::DataFolder(folder).write(name, game::sealSaveText(text, std::string(engine::savePassword())));
}

/// Rewrites `name` after `edit` changed its members (in file order).
inline void patchFile(const std::filesystem::path& folder, const std::function<void(std::vector<game::SaveMember>&)>& edit,
                      const std::string& name = "save.kx3") {
    std::vector<game::SaveMember> members = game::SaveDocument::parse(plainText(folder, name)).members();
    edit(members);
    std::string text = "{";
    for (const auto& m : members) {
        if (text.size() > 1) text += ',';
        text += game::quoteSaveString(m.key) + ":{";
        if (m.typeTag) text += "\"__type\":" + game::quoteSaveString(*m.typeTag) + ",";
        text += "\"value\":" + m.valueText + "}";
    }
    writePlain(folder, text + "}", name);
}

/// Rewrites `name` with `key`'s value text replaced by `valueText`.
inline void setValueText(const std::filesystem::path& folder, const std::string& key, const std::string& valueText,
                         const std::string& name = "save.kx3") {
    patchFile(folder, [&](std::vector<game::SaveMember>& members) {
        for (auto& m : members)
            if (m.key == key) m.valueText = valueText;
    }, name);
}

/// Rewrites `name` without `key`.
inline void dropKey(const std::filesystem::path& folder, const std::string& key, const std::string& name = "save.kx3") {
    patchFile(folder, [&](std::vector<game::SaveMember>& members) {
        std::erase_if(members, [&](const game::SaveMember& m) { return m.key == key; });
    }, name);
}

}  // namespace save_patch
