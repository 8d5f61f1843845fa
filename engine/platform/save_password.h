// The password of the encrypted save file. It is a build setting (SLIPANGLE_SAVE_PASSWORD), never a
// literal in the code, and it must never be written to a log, a file or the screen.
#pragma once
#include <string_view>

namespace engine {

/// The build's save password (32 characters); the same for every read and write of a run.
std::string_view savePassword();

}  // namespace engine
