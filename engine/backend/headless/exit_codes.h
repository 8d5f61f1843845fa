// Exit codes of the game's process, one per way a run can end. The README's command-line section
// lists them for players and scripts; keep the two together.
#pragma once

namespace engine {

/// How the process ended.
enum ExitCode : int {
    kExitOk = 0,                  ///< the run ended normally and its progress is saved
    kExitBadCommandLine = 2,      ///< an unknown or malformed option, or a log file that cannot be opened
    kExitScriptFailed = 3,        ///< the input script cannot be read or does not parse, or one of its commands fails
    kExitNoWindow = 4,            ///< no window could be opened
    kExitScreenshotFailed = 5,    ///< a screenshot asked for could not be written
    kExitDataFolderUnusable = 6,  ///< the data folder cannot be created or written
    kExitDataFolderInUse = 7,     ///< another game is using the data folder
    kExitNotSaved = 8,            ///< the save at quitting failed: this session's progress is not kept
};

/// Exit code of a run ended by a quit signal (SIGINT, SIGTERM) after its quit save.
constexpr int exitCodeForSignal(int signal) { return 128 + signal; }

}  // namespace engine
