// Opening a web address in the system's browser. Only http and https addresses are handed on, and
// the opener program ("xdg-open" unless set otherwise) is started directly with the address as its
// single argument: no shell ever sees the address, so nothing in it can become a command.
#pragma once
#include <string>
#include <string_view>

namespace engine {

/// True for an address the browser may be given: "http://" or "https://" (any letter case),
/// a host of letters, digits, '.', '-', ':' and brackets, and only printable ASCII characters
/// without spaces, at most 2048 of them.
bool isOpenableUrl(std::string_view url);

/// Sets the program that opens addresses (a path, or a name looked up on PATH); tests point it at
/// a stand-in. The default is "xdg-open".
void setUrlOpenerProgram(std::string program);
/// The program that opens addresses.
const std::string& urlOpenerProgram();

/// Opens `url` with the opener program without waiting for it to finish. Returns false, with a
/// developer log line, when the address is refused or the program could not be started.
bool openUrl(const std::string& url);

}  // namespace engine
