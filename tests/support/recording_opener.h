// A stand-in for the program that opens web addresses: it writes its arguments to a file, so a
// test sees what would have been opened and no browser ever starts.
#pragma once
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/platform/open_url.h"
#include "support/temp_dir.h"

namespace testing_support {

struct RecordingOpener {
    TempDir folder{"slipangle-link"};            ///< holds the stand-in and what it writes, removed with it
    std::filesystem::path dir = folder.path();     ///< its path
    std::filesystem::path out = dir / "args.txt";  ///< the arguments of the last call, one a line
    /// Installs the stand-in as the opener program.
    RecordingOpener() {
        std::filesystem::path script = dir / "opener";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << (dir / "t").string() << "\"\nmv \""
                              << (dir / "t").string() << "\" \"" << out.string() << "\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        engine::setUrlOpenerProgram(script.string());
    }
    /// Puts the usual opener back (the folder goes with the members).
    ~RecordingOpener() { engine::setUrlOpenerProgram("xdg-open"); }
    /// The arguments written, waiting up to 2 s for the stand-in to run (empty when it never did).
    std::string wait() const {
        for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(out);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

}  // namespace testing_support
