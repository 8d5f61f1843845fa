// The start-up check of the save file. A file that cannot be opened, decrypted or parsed is never
// written over or deleted: the backup (the last file that read whole) takes its place when it
// reads, and otherwise both are renamed aside so that the player's data stays on disk for a later
// rescue while the game starts as on a first start. Anything that stands in the file's place and
// cannot be read as a file (a folder, a file without read permission) counts as damaged. A file
// that parses but holds members that do not read is copied aside and kept: the start-up load
// takes those members from the backup.
#include "game/state/save_file.h"

namespace game {
namespace {

enum class FileState { Missing, Good, Damaged };

struct Inspection {
    FileState state = FileState::Missing;
    engine::Bytes bytes;          // the content when Good
    std::string problem;          // the reason when Damaged
    std::size_t unreadable = 0;   // members that do not read, when Good
};

// Renames `name` to the first free "<name>.damaged-<n>"; never replaces an existing file.
std::string moveAside(const engine::DataFolder& folder, const std::string& name) {
    for (int n = 1;; ++n) {
        std::string target = name + ".damaged-" + std::to_string(n);
        if (folder.renameNoReplace(name, target)) return target;
    }
}

void appendProblem(std::string& to, const std::string& problem) {
    if (problem.empty()) return;
    if (!to.empty()) to += "; ";
    to += problem;
}

}  // namespace

std::string SaveRecoveryReport::describe() const {
    std::string line;
    switch (action) {
        case SaveRecoveryAction::Ready: line = "save file reads whole"; break;
        case SaveRecoveryAction::FirstStart: line = "no save file yet: first start"; break;
        case SaveRecoveryAction::RestoredFromBackup: line = "save file restored from its backup"; break;
        case SaveRecoveryAction::StartedAfresh: line = "save file and backup unreadable: starting afresh"; break;
    }
    for (const auto& name : movedAside) line += "; kept damaged file as '" + name + "'";
    if (!copiedAside.empty()) line += "; copied the file aside as '" + copiedAside + "'";
    if (!problem.empty()) line += " (" + problem + ")";
    return line;
}

SaveRecoveryReport SaveStore::recover() {
    SaveRecoveryReport report;
    try {
        auto inspect = [this](const std::string& name) {
            Inspection result;
            SaveDocument doc;
            try {
                if (readFile(name, result.bytes, doc)) result.state = FileState::Good;
                result.unreadable = doc.unreadableCount();
            } catch (const SaveUnreadableError& e) {
                result = Inspection{FileState::Damaged, {}, e.what()};
            } catch (const SaveIoError& e) {
                result = Inspection{FileState::Damaged, {}, e.what()};
            }
            return result;
        };
        Inspection main = inspect(fileName_);
        Inspection backup = inspect(backupName());
        appendProblem(report.problem, main.problem);
        appendProblem(report.problem, backup.problem);
        // A damaged backup would be replaced by the next save's link; it goes aside too.
        if (backup.state == FileState::Damaged) report.movedAside.push_back(moveAside(folder_, backupName()));

        if (main.state == FileState::Good) {
            report.action = SaveRecoveryAction::Ready;
            if (main.unreadable > 0) {
                appendProblem(report.problem, std::to_string(main.unreadable) + " member(s) of '" + path().string() +
                                                  "' do not read");
                report.copiedAside = noteFallback();
            }
        } else if (backup.state == FileState::Good) {
            if (main.state == FileState::Damaged) report.movedAside.push_back(moveAside(folder_, fileName_));
            folder_.writeDurable(fileName_, backup.bytes, options_.syncToDisk);
            report.action = SaveRecoveryAction::RestoredFromBackup;
        } else if (main.state == FileState::Missing && backup.state == FileState::Missing) {
            report.action = SaveRecoveryAction::FirstStart;
        } else {
            if (main.state == FileState::Damaged) report.movedAside.push_back(moveAside(folder_, fileName_));
            report.action = SaveRecoveryAction::StartedAfresh;
        }
        if (!report.movedAside.empty() && options_.syncToDisk) folder_.syncFolder();
    } catch (const engine::FileError& e) {
        throw SaveIoError(e.what());
    }
    return report;
}

}  // namespace game
