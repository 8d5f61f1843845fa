// Fuzz target of the save reader on the plain text, without the cipher: every input is a decrypted
// save text and goes through the checks of save_text_probe.h. Its seeds (tests/data/savetext_corpus)
// are texts the store wrote.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/save_text_probe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    save_probe::probeText(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
