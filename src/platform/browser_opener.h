#pragma once
// Opens a web address in the desktop's browser by starting the system opener
// with the address as its single argument (no shell is involved, so nothing in
// the address is ever read as a command).
#include <string>

namespace platform {

// Only http and https addresses without spaces or control characters are opened.
bool isWebAddress(const std::string& address);

// Starts the opener; false with a reason when the address is refused or the opener cannot start.
bool openInBrowser(const std::string& address, std::string& why);

// Collects the openers that have finished, so none lingers.
void reapOpeners();

}  // namespace platform
