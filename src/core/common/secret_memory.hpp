#pragma once
// The proxy and mail passwords in the clear: kept out of core dumps, and wiped from the
// buffers that held them once those are done with.

#include <string>

namespace tavrisk {

// Called whenever a password is about to be held in the clear (revealed from the settings,
// given to the process, typed to be protected): from then on the process is not dumpable —
// a crash leaves no core file, and other processes of the user cannot read its memory. It
// stays so until the process ends, as copies the program cannot wipe (the network library's
// own) remain in its memory.
void KeepSecretsOutOfCoreDumps();
// False once the process was made not dumpable.
[[nodiscard]] bool ProcessDumpable();

// Overwrites the text's whole buffer with zeros, then empties it.
void WipeSecret(std::string& text);

}  // namespace tavrisk
