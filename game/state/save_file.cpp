/*
 * Reads and rewrites the encrypted save file as a whole. Reads go through readFile, which decrypts
 * and parses; a save reads the document, puts its entries in and hands it to write, which seals
 * it, links the backup and replaces the file. noteFallback and write share keepBackup_: once it is
 * set, write leaves the backup alone.
 */
#include "game/state/save_file.h"

#include "engine/platform/save_password.h"
#include "game/state/save_cipher.h"

namespace game {

SaveStore::SaveStore(engine::DataFolder folder, std::string fileName, std::string password, SaveStoreOptions options)
    : folder_(std::move(folder)), fileName_(std::move(fileName)), password_(std::move(password)), options_(options) {
    folder_.pathOf(fileName_);  // refuses a name that is not a plain file name
}

SaveStore SaveStore::persistent(const std::string& fileName) {
    try {
        return SaveStore(engine::DataFolder::persistent(), fileName, std::string(engine::savePassword()));
    } catch (const engine::FileError& e) {
        throw SaveIoError(e.what());
    }
}

bool SaveStore::readFile(const std::string& name, engine::Bytes& bytes, SaveDocument& doc) const {
    try {
        bytes = folder_.read(name);
    } catch (const engine::FileError& e) {
        // Only a missing file gives false. saveAll takes false as leave to start from an empty
        // document, so any other failure must throw, or the save would replace a file whose
        // members were never read.
        if (e.notFound()) return false;
        throw SaveIoError(e.what());
    }
    try {
        doc = SaveDocument::parse(openSaveBytes(bytes, password_));
    } catch (const SaveUnreadableError& e) {
        throw SaveUnreadableError("'" + folder_.pathOf(name).string() + "': " + e.what());
    }
    return true;
}

bool SaveStore::readDocument(SaveDocument& doc, SaveCopy copy) const {
    engine::Bytes bytes;
    return readFile(nameOf(copy), bytes, doc);
}

// Returns a copy, because the document that holds the member ends with this call.
SaveMember SaveStore::findMember(const std::string& key, SaveCopy copy) const {
    SaveDocument doc;
    if (!readDocument(doc, copy)) throw SaveFileMissingError("save file '" + path(copy).string() + "' not found");
    const SaveMember* member = doc.find(key);
    if (!member) throw SaveKeyMissingError("key '" + key + "' not found in '" + path(copy).string() + "'");
    if (!member->problem.empty())
        throw SaveValueError("member '" + key + "' in '" + path(copy).string() + "' does not read: " + member->problem);
    return *member;
}

bool SaveStore::keyExists(const std::string& key, SaveCopy copy) const {
    SaveDocument doc;
    return readDocument(doc, copy) && doc.find(key) != nullptr;
}

std::string SaveStore::noteFallback() {
    // Set before the copy is tried: if copying throws, the backup is still kept, and the next call
    // tries the copy again because copiedAsideAs_ is still empty.
    keepBackup_ = true;
    if (!copiedAsideAs_.empty()) return {};
    try {
        if (!folder_.exists(fileName_)) return {};
    } catch (const engine::FileError& e) {
        throw SaveIoError(e.what());
    }
    copiedAsideAs_ = copyAside("unparsed");
    return copiedAsideAs_;
}

std::string SaveStore::copyAside(const std::string& tag) {
    try {
        engine::Bytes bytes = folder_.read(fileName_);
        // The first copy carries no number and the second gets 2, so the tag "unparsed" gives
        // "<name>.unparsed", then "<name>.unparsed-2", then "<name>.unparsed-3". Names already
        // taken are skipped, which keeps earlier copies.
        for (int n = 1;; ++n) {
            std::string name = fileName_ + "." + tag;
            if (n != 1) name.append("-").append(std::to_string(n));
            if (folder_.exists(name)) continue;
            folder_.writeDurable(name, bytes, options_.syncToDisk);
            return name;
        }
    } catch (const engine::FileError& e) {
        throw SaveIoError(e.what());
    }
}

void SaveStore::save(const std::string& key, const SaveValue& value) { saveAll({{key, value}}); }

void SaveStore::saveAll(const SaveEntries& entries) {
    // Reading first means an unreadable file stops the save before anything is written over it.
    SaveDocument doc;
    bool hadFile = readDocument(doc);
    // Each put goes to the front, so entries a, b over a stored c come out as b, a, c, and a key
    // given twice keeps its later value.
    for (const auto& [key, value] : entries) doc.put(key, value);
    write(doc, hadFile);
}

void SaveStore::write(const SaveDocument& doc, bool hadFile) {
    // Sealing comes before any file is touched, so a failure here leaves both the file and the
    // backup as they were.
    engine::Bytes bytes = sealSaveText(doc.text(), password_);
    try {
        // The file just read, and it read whole at the start-up or this process wrote it, so the
        // backup is always a good file. Taken before the rename, it keeps the previous content
        // under its own name; the rename's folder sync covers it.
        if (hadFile && !keepBackup_) folder_.linkBackup(fileName_, backupName());
        folder_.writeDurable(fileName_, bytes, options_.syncToDisk);
    } catch (const engine::FileError& e) {
        throw SaveIoError(e.what());
    }
}

}  // namespace game
