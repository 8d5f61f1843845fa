// Fuzz target of the save reader behind the cipher. An input is taken as a decrypted save text and,
// when long enough, also as the bytes of a save file under the test password (the seeds in
// tests/data/save_corpus are both); both go through the checks of save_text_probe.h. The key
// derivation holds this target to about a thousand inputs a second; savetext_reader_fuzz runs the
// text checks alone, far faster.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/save_text_probe.h"
#include "game/state/save_cipher.h"
#include "tests/support/game/save_sample.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    save_probe::probeText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size >= 32) {
        try {
            save_probe::probeText(game::openSaveBytes({data, size}, save_sample::kPassword));
        } catch (const game::SaveUnreadableError&) {
        }
    }
    return 0;
}
